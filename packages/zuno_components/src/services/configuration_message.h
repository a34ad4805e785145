#pragma once

#include "records/json.h"

#include <QList>
#include <QString>

#include <optional>

namespace zuno {

// The configuration message of "getResult", decoded and type-checked. An absent (or null) key
// is an empty optional, except where the message has its own default.
struct ConfigurationMessage
{
    // Present when the message carries "theme": its two objects, each optional (absent keeps
    // the current value).
    struct Theme
    {
        std::optional<rec::Json> textStyles;
        std::optional<rec::Json> colors;
    };
    std::optional<Theme> theme;

    std::optional<QString> apiKey; // the configuration takes "" when absent
    std::optional<QString> userId; // likewise
    std::optional<qint64> assessmentId;
    std::optional<QString> primaryColor;
    std::optional<bool> isAppBarTransparent;
    std::optional<QString> fontFamily;
    std::optional<QString> startingPage;
    std::optional<QString> apiBaseUrl;
    rec::Json workoutCategories = rec::Json::array(); // absent: an empty list
    std::optional<qint64> reliefId;
    std::optional<QList<QString>> dashboardItems;
    std::optional<qint64> workoutId;
};

// Decodes the message text; throws a failure naming the key on a wrong type, on text that is
// not JSON and on JSON that is not an object. A message without "theme" must carry "apiKey" and
// "apiBaseUrl": the theme is fetched with them.
ConfigurationMessage parseConfigurationMessage(const QString &text);

} // namespace zuno
