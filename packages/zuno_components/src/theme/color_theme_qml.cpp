#include "theme/color_theme_qml.h"

#include "theme/border_radius.h"
#include "theme/color_theme.h"

#include <QColor>

#include <optional>
#include <type_traits>

namespace zuno {

namespace {

template <class M>
QString propertyLine(const QString &name)
{
    // Colours and switches have a value from the start; optional entries are null while unset.
    // Typed reads (ThemeValues), so that the QML compiler compiles every one of these bindings.
    if constexpr (std::is_same_v<M, QColor>) {
        return QStringLiteral("    readonly property color %1: ThemeValues.color(theme.transition.value, \"%1\", "
                              "\"transparent\")\n")
            .arg(name);
    } else if constexpr (std::is_same_v<M, bool>) {
        return QStringLiteral(
                   "    readonly property bool %1: ThemeValues.flag(theme.transition.value, \"%1\", false)\n")
            .arg(name);
    } else if constexpr (!std::is_same_v<typename rec::OptionalValue<M>::type, M>) {
        return QStringLiteral("    readonly property var %1: ThemeValues.entry(theme.transition.value, \"%1\")\n")
            .arg(name);
    } else {
        static_assert(sizeof(M) == 0, "say how this kind of theme field reaches QML");
    }
}

const char *const kHead = R"(pragma Singleton
import QtQuick
import Zuno.Platform

// Generated from the ColorTheme record's field table (theme/color_theme_qml.h): do not edit.
//
// The colour theme every page draws with, rebuilt from its holder: a new configuration recolours
// the open pages in place. Optional colours are null while unset, so a view names its own
// fallback: ColorTheme.orElse(ColorTheme.dashboardBackground, "white"). In its failure the holder
// gives the defaults and the root shows the error screen.
QtObject {
    id: theme

    readonly property Holder holder: Holder {
        name: "viewColorThemeProvider"
    }
    // A new theme blends in with the application theme's animation (200 ms, linear).
    readonly property ThemeTransition transition: ThemeTransition {
        target: theme.holder.hasValue ? theme.holder.value : ({})
    }
    // Each value is read from the transition through ThemeValues (typed, so compiled); until the
    // holder reports, every one is its fallback.
)";

const char *const kTail = R"(
    // `value`, or `fallback` while it is unset: the fallback of an optional colour. (Not `??`:
    // Qt 6.4's compiled bindings take the right side of `??` for a colour held in a var.)
    function orElse(value, fallback) {
        return value === null || value === undefined ? fallback : value;
    }

    // Corner radii shared by the furniture and the pages (theme/border_radius.h).
    readonly property real kSmallBorderRadiusCircular: %1
    readonly property real kMediumBorderRadiusCircular: %2
    readonly property real kBigBorderRadiusCircular: %3
}
)";

} // namespace

QString colorThemeQml()
{
    QString out = QString::fromUtf8(kHead);
    std::apply(
        [&](const auto &...f) {
            ((out += propertyLine<std::remove_cvref_t<decltype(std::declval<ColorTheme>().*(f.member))>>(
                  QString::fromUtf8(f.name.data(), qsizetype(f.name.size())))),
             ...);
        },
        ColorTheme::fields());
    return out + QString::fromUtf8(kTail)
                     .arg(kSmallBorderRadiusCircular)
                     .arg(kMediumBorderRadiusCircular)
                     .arg(kBigBorderRadiusCircular);
}

} // namespace zuno
