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
    // Empty only while the singleton is being created, before its holder reports.
    readonly property var values: theme.transition.value ?? ({})

    readonly property color zunoBeige: theme.values.zunoBeige ?? "transparent"
    readonly property color zunoNavy: theme.values.zunoNavy ?? "transparent"
    readonly property color zunoBlack: theme.values.zunoBlack ?? "transparent"
    readonly property color zunoGrey: theme.values.zunoGrey ?? "transparent"
    readonly property color prescriptions: theme.values.prescriptions ?? "transparent"
    readonly property color prescriptionsLight: theme.values.prescriptionsLight ?? "transparent"
    readonly property color assessments: theme.values.assessments ?? "transparent"
    readonly property color assessmentsLight: theme.values.assessmentsLight ?? "transparent"
    readonly property color session: theme.values.session ?? "transparent"
    readonly property color sessionLight: theme.values.sessionLight ?? "transparent"
    readonly property color iconsColor: theme.values.iconsColor ?? "transparent"
    readonly property bool hideDropShadow: theme.values.hideDropShadow ?? false
    readonly property bool showAssessmentPreviewCloseIcon: theme.values.showAssessmentPreviewCloseIcon ?? false
    readonly property color dashboard: theme.values.dashboard ?? "transparent"
    readonly property color dashboardLight: theme.values.dashboardLight ?? "transparent"
    readonly property color healthScore: theme.values.healthScore ?? "transparent"
    readonly property color healthScoreLight: theme.values.healthScoreLight ?? "transparent"
    readonly property color successState: theme.values.successState ?? "transparent"
    readonly property var healthScoreBackground: theme.values.healthScoreBackground ?? null
    readonly property var prescriptionsBackground: theme.values.prescriptionsBackground ?? null
    readonly property var dashboardBackground: theme.values.dashboardBackground ?? null
    readonly property var dashboardItemsBackground: theme.values.dashboardItemsBackground ?? null
    readonly property var dashboardIconsColor: theme.values.dashboardIconsColor ?? null
    readonly property var sliderInputColor: theme.values.sliderInputColor ?? null
    readonly property var sliderInputBackgroundColor: theme.values.sliderInputBackgroundColor ?? null
    readonly property var sliderInputIconColor: theme.values.sliderInputIconColor ?? null
    readonly property var ctaButtonRadius: theme.values.ctaButtonRadius ?? null
    readonly property var ctaButtonDeactivated: theme.values.ctaButtonDeactivated ?? null
    readonly property var ctaButtonActivated: theme.values.ctaButtonActivated ?? null
    readonly property var assessmentsItemsBackground: theme.values.assessmentsItemsBackground ?? null
    readonly property var assessmentsBackground: theme.values.assessmentsBackground ?? null
    readonly property var assessmentInputButtonActivated: theme.values.assessmentInputButtonActivated ?? null
    readonly property var assessmentInputButtonDeactivated: theme.values.assessmentInputButtonDeactivated ?? null
    readonly property var assessmentInputDropdownActivated: theme.values.assessmentInputDropdownActivated ?? null
    readonly property var assessmentInputDropdownDeactivated: theme.values.assessmentInputDropdownDeactivated ?? null
    readonly property var assessmentCompleteBackground: theme.values.assessmentCompleteBackground ?? null
    readonly property var assessmentLabelMedium: theme.values.assessmentLabelMedium ?? null
    readonly property var sessionsBackground: theme.values.sessionsBackground ?? null
    readonly property var sessionsItemsBackground: theme.values.sessionsItemsBackground ?? null
    readonly property var sessionPreviewInfoBoxBackground: theme.values.sessionPreviewInfoBoxBackground ?? null
    readonly property var sessionWorkoutBackground: theme.values.sessionWorkoutBackground ?? null
    readonly property var sessionWorkoutCountdown: theme.values.sessionWorkoutCountdown ?? null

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
