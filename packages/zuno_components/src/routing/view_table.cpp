/*
 * Keeps one process-wide map from view type to owning module and builds file addresses from it.
 * Modules fill it through add(); the navigator's resolver reads it through urlOf().
 */
#include "routing/view_table.h"

namespace zuno {

namespace {
QString folderOf(const QString &uri)
{
    // Replaces in a copy, since replace() changes its string: "Zuno.Relief" gives
    // "qrc:/qt/qml/Zuno/Relief".
    return QStringLiteral("qrc:/qt/qml/") + QString(uri).replace(QLatin1Char('.'), QLatin1Char('/'));
}
} // namespace

ViewTable &ViewTable::instance()
{
    static ViewTable table;
    return table;
}

bool ViewTable::add(const QString &uri, const QStringList &types)
{
    // The whole list is checked before the first insert, so a refused call leaves the table as it
    // was. A type already held by the same uri passes, which makes adding a module twice harmless.
    for (const QString &type : types) {
        const auto owner = moduleOfType_.constFind(type);
        if (owner != moduleOfType_.constEnd() && *owner != uri)
            return false;
    }
    for (const QString &type : types)
        moduleOfType_.insert(type, uri);
    if (!modules_.contains(uri))
        modules_.append(uri);
    return true;
}

QUrl ViewTable::urlOf(const QString &type) const
{
    const auto owner = moduleOfType_.constFind(type);
    if (owner == moduleOfType_.constEnd())
        return {};
    return QUrl(folderOf(*owner) + QLatin1Char('/') + type + QStringLiteral(".qml"));
}

QString ViewTable::moduleOf(const QString &type) const
{
    return moduleOfType_.value(type);
}

QStringList ViewTable::typesOf(const QString &uri) const
{
    QStringList out;
    for (auto it = moduleOfType_.constBegin(); it != moduleOfType_.constEnd(); ++it)
        if (it.value() == uri)
            out.append(it.key());
    // QHash has no fixed iteration order; sorting makes the result repeatable.
    out.sort();
    return out;
}

Navigator::PageResolver viewResolver()
{
    // Looks the page up at each call, so modules added after the resolver was made are found too.
    return [](const QString &page) { return ViewTable::instance().urlOf(page); };
}

} // namespace zuno
