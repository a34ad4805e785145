#pragma once

#include "navigation/navigator.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace zuno {

// Makes the C++ Navigator a QML type (for typed properties such as NavigatorView.navigator);
// QML never creates one.
struct NavigatorForeign
{
    Q_GADGET
    QML_FOREIGN(zuno::Navigator)
    QML_NAMED_ELEMENT(Navigator)
    QML_UNCREATABLE("the embedding creates the navigator")
};

} // namespace zuno
