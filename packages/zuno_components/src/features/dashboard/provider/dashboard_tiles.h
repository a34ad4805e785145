#pragma once

#include "navigation/route.h"
#include "persistence/module_keys.h"
#include "records/record.h"
#include "state/state.h"

#include <QList>
#include <QString>

#include <optional>
#include <vector>

namespace zuno {

class Container;

// One feature tile of the movement health dashboard.
struct DashboardTile
{
    QString itemKey; // the configuration's dashboard item that shows it
    QString icon;    // asset path
    QString title;
    QString text;

    bool operator==(const DashboardTile &) const = default;

    static const auto &fields()
    {
        using Self = DashboardTile;
        static const auto f = std::tuple{
            ZUNO_FIELD("itemKey", itemKey, rec::required),
            ZUNO_FIELD("icon", icon, rec::required),
            ZUNO_FIELD("title", title, rec::required),
            ZUNO_FIELD("text", text, rec::required),
        };
        return f;
    }
    static constexpr std::string_view recordName = "DashboardTile";
    static constexpr std::string_view rowKey = "itemKey";
};

// Every tile, in its fixed order of appearance.
const std::vector<DashboardTile> &dashboardTileTable();

// The tiles whose item key the configured list contains (exact text), in the table's order: the
// list's order, duplicates and keys outside the table change nothing.
std::vector<DashboardTile> selectDashboardTiles(const QList<QString> &dashboardItems);

// The page a landing tile opens, by item key ("assessments" ... "health-score"; the directory's
// two tiles use the first two); none for a key outside the table.
std::optional<Route> landingTileRoute(const QString &itemKey);

// Pushes the tile's page onto the navigator; a key outside the table opens nothing.
void openLandingTile(Container &container, const QString &itemKey);

inline const auto dashboardTilesProvider =
    Provider<std::vector<DashboardTile>>::autoDispose("dashboardTilesProvider", [](Ref ref) {
        return selectDashboardTiles(ref.watch(moduleKeysManagerProvider.select(&ModuleKeys::dashboardItems)));
    });

} // namespace zuno
