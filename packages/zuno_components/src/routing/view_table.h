#pragma once

#include "navigation/navigator.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace zuno {

// Which QML module's file shows a view type: every view module adds its types when it registers
// (its generated registration function), so a route names a type ("AssessmentPage") and the
// navigator finds its file in the module that owns it. The build refuses two modules' files of
// one name; the table refuses them too, for a module added by hand.
class ViewTable
{
public:
    static ViewTable &instance();

    // Adds `types`, the files of module `uri` (qrc:/qt/qml/<uri as a path>/<type>.qml). False, and
    // nothing added, when one of them is already another module's.
    bool add(const QString &uri, const QStringList &types);

    // The file of `type`; empty when no module has it.
    QUrl urlOf(const QString &type) const;
    // The module that owns `type`; empty when none does.
    QString moduleOf(const QString &type) const;
    QStringList modules() const { return modules_; }
    QStringList typesOf(const QString &uri) const;

private:
    QHash<QString, QString> moduleOfType_;
    QStringList modules_;
};

// The navigator's page resolver over the table.
Navigator::PageResolver viewResolver();

} // namespace zuno
