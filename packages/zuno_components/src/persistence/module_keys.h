#pragma once

#include "records/json_value.h"
#include "records/record.h"
#include "state/state.h"

#include <QList>
#include <QString>

#include <optional>

namespace zuno {

// The module configuration the host supplies; defaults hold until its first message.
struct ModuleKeys
{
    QString apiKey;
    QString userId;
    std::optional<qint64> assessmentId;
    bool isAppBarTransparent = false;
    QString fontFamily = QStringLiteral("Montserrat");
    QString primaryColor = QStringLiteral("#3E66B9");
    QString startingPage = QStringLiteral("directory");
    QString apiBaseUrl;
    std::optional<rec::JsonValue> textTheme;         // object: text-style entries
    std::optional<rec::JsonValue> colorTheme;        // object: colour entries
    std::optional<rec::JsonValue> workoutCategories; // array of host categories (read where used)
    std::optional<qint64> reliefId;
    QList<QString> dashboardItems = defaultDashboardItems();
    // Only takes part in equality: the host's workout id goes to selectedWorkoutIdProvider.
    std::optional<qint64> workoutId;

    bool operator==(const ModuleKeys &) const = default;

    static QList<QString> defaultDashboardItems()
    {
        return {QStringLiteral("assessments"), QStringLiteral("prescriptions"), QStringLiteral("session-builder"),
                QStringLiteral("minis"), QStringLiteral("health-score")};
    }

    // What copy-with receives: an absent value keeps the current field.
    struct Changes
    {
        std::optional<QString> apiKey;
        std::optional<QString> userId;
        std::optional<qint64> assessmentId;
        std::optional<bool> isAppBarTransparent;
        std::optional<QString> fontFamily;
        std::optional<QString> primaryColor;
        std::optional<QString> startingPage;
        std::optional<QString> apiBaseUrl;
        std::optional<rec::JsonValue> textTheme;
        std::optional<rec::JsonValue> colorTheme;
        std::optional<rec::JsonValue> workoutCategories;
        std::optional<qint64> reliefId;
        std::optional<QList<QString>> dashboardItems;
    };
    ModuleKeys copyWith(const Changes &changes) const;

    // For QML and the text form. The API key is left out on purpose: it never reaches a view,
    // a log line or an error text.
    static const auto &fields()
    {
        using Self = ModuleKeys;
        static const auto f = std::tuple{
            ZUNO_FIELD("userId", userId, rec::required),
            ZUNO_FIELD("assessmentId", assessmentId, rec::nullable),
            ZUNO_FIELD("isAppBarTransparent", isAppBarTransparent, rec::required),
            ZUNO_FIELD("fontFamily", fontFamily, rec::required),
            ZUNO_FIELD("primaryColor", primaryColor, rec::required),
            ZUNO_FIELD("startingPage", startingPage, rec::required),
            ZUNO_FIELD("apiBaseUrl", apiBaseUrl, rec::required),
            ZUNO_FIELD("textTheme", textTheme, rec::nullable),
            ZUNO_FIELD("colorTheme", colorTheme, rec::nullable),
            ZUNO_FIELD("workoutCategories", workoutCategories, rec::nullable),
            ZUNO_FIELD("reliefId", reliefId, rec::nullable),
            ZUNO_FIELD("dashboardItems", dashboardItems, rec::required),
            ZUNO_FIELD("workoutId", workoutId, rec::nullable),
        };
        return f;
    }
    static constexpr std::string_view recordName = "ModuleKeys";
};

class ModuleKeysManager : public Notifier<ModuleKeys>
{
public:
    ModuleKeys build() override { return ModuleKeys{}; }
    // Replaces the configuration by a copy with the given changes.
    void replace(const ModuleKeys::Changes &changes) { setState(state().copyWith(changes)); }
};

inline const auto moduleKeysManagerProvider =
    NotifierProvider<ModuleKeysManager>::keepAlive("moduleKeysManagerProvider");

} // namespace zuno
