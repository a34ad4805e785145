#pragma once

#include <QMap>
#include <QString>
#include <QVariant>

namespace zuno::relief {

// Makes the relief pages' holders and operations known to the views.
void registerReliefHolders();

// The values object the assessment content hands over (assessment id → value), as text.
QMap<QString, QString> reliefValuesFromQml(const QVariant &values);

} // namespace zuno::relief
