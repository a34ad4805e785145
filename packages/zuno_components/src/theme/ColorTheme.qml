pragma Singleton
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
    readonly property color zunoBeige: ThemeValues.color(theme.transition.value, "zunoBeige", "transparent")
    readonly property color zunoNavy: ThemeValues.color(theme.transition.value, "zunoNavy", "transparent")
    readonly property color zunoBlack: ThemeValues.color(theme.transition.value, "zunoBlack", "transparent")
    readonly property color zunoGrey: ThemeValues.color(theme.transition.value, "zunoGrey", "transparent")
    readonly property color prescriptions: ThemeValues.color(theme.transition.value, "prescriptions", "transparent")
    readonly property color prescriptionsLight: ThemeValues.color(theme.transition.value, "prescriptionsLight", "transparent")
    readonly property color assessments: ThemeValues.color(theme.transition.value, "assessments", "transparent")
    readonly property color assessmentsLight: ThemeValues.color(theme.transition.value, "assessmentsLight", "transparent")
    readonly property color session: ThemeValues.color(theme.transition.value, "session", "transparent")
    readonly property color sessionLight: ThemeValues.color(theme.transition.value, "sessionLight", "transparent")
    readonly property color iconsColor: ThemeValues.color(theme.transition.value, "iconsColor", "transparent")
    readonly property bool hideDropShadow: ThemeValues.flag(theme.transition.value, "hideDropShadow", false)
    readonly property bool showAssessmentPreviewCloseIcon: ThemeValues.flag(theme.transition.value, "showAssessmentPreviewCloseIcon", false)
    readonly property color dashboard: ThemeValues.color(theme.transition.value, "dashboard", "transparent")
    readonly property color dashboardLight: ThemeValues.color(theme.transition.value, "dashboardLight", "transparent")
    readonly property color healthScore: ThemeValues.color(theme.transition.value, "healthScore", "transparent")
    readonly property color healthScoreLight: ThemeValues.color(theme.transition.value, "healthScoreLight", "transparent")
    readonly property color successState: ThemeValues.color(theme.transition.value, "successState", "transparent")
    readonly property var healthScoreBackground: ThemeValues.entry(theme.transition.value, "healthScoreBackground")
    readonly property var prescriptionsBackground: ThemeValues.entry(theme.transition.value, "prescriptionsBackground")
    readonly property var dashboardBackground: ThemeValues.entry(theme.transition.value, "dashboardBackground")
    readonly property var dashboardItemsBackground: ThemeValues.entry(theme.transition.value, "dashboardItemsBackground")
    readonly property var dashboardIconsColor: ThemeValues.entry(theme.transition.value, "dashboardIconsColor")
    readonly property var sliderInputColor: ThemeValues.entry(theme.transition.value, "sliderInputColor")
    readonly property var sliderInputBackgroundColor: ThemeValues.entry(theme.transition.value, "sliderInputBackgroundColor")
    readonly property var sliderInputIconColor: ThemeValues.entry(theme.transition.value, "sliderInputIconColor")
    readonly property var ctaButtonRadius: ThemeValues.entry(theme.transition.value, "ctaButtonRadius")
    readonly property var ctaButtonDeactivated: ThemeValues.entry(theme.transition.value, "ctaButtonDeactivated")
    readonly property var ctaButtonActivated: ThemeValues.entry(theme.transition.value, "ctaButtonActivated")
    readonly property var assessmentsItemsBackground: ThemeValues.entry(theme.transition.value, "assessmentsItemsBackground")
    readonly property var assessmentsBackground: ThemeValues.entry(theme.transition.value, "assessmentsBackground")
    readonly property var assessmentInputButtonActivated: ThemeValues.entry(theme.transition.value, "assessmentInputButtonActivated")
    readonly property var assessmentInputButtonDeactivated: ThemeValues.entry(theme.transition.value, "assessmentInputButtonDeactivated")
    readonly property var assessmentInputDropdownActivated: ThemeValues.entry(theme.transition.value, "assessmentInputDropdownActivated")
    readonly property var assessmentInputDropdownDeactivated: ThemeValues.entry(theme.transition.value, "assessmentInputDropdownDeactivated")
    readonly property var assessmentCompleteBackground: ThemeValues.entry(theme.transition.value, "assessmentCompleteBackground")
    readonly property var assessmentLabelMedium: ThemeValues.entry(theme.transition.value, "assessmentLabelMedium")
    readonly property var sessionsBackground: ThemeValues.entry(theme.transition.value, "sessionsBackground")
    readonly property var sessionsItemsBackground: ThemeValues.entry(theme.transition.value, "sessionsItemsBackground")
    readonly property var sessionPreviewInfoBoxBackground: ThemeValues.entry(theme.transition.value, "sessionPreviewInfoBoxBackground")
    readonly property var sessionWorkoutBackground: ThemeValues.entry(theme.transition.value, "sessionWorkoutBackground")
    readonly property var sessionWorkoutCountdown: ThemeValues.entry(theme.transition.value, "sessionWorkoutCountdown")

    // `value`, or `fallback` while it is unset: the fallback of an optional colour. (Not `??`:
    // Qt 6.4's compiled bindings take the right side of `??` for a colour held in a var.)
    function orElse(value, fallback) {
        return value === null || value === undefined ? fallback : value;
    }

    // Corner radii shared by the furniture and the pages (theme/border_radius.h).
    readonly property real kSmallBorderRadiusCircular: 10
    readonly property real kMediumBorderRadiusCircular: 20
    readonly property real kBigBorderRadiusCircular: 50
}
