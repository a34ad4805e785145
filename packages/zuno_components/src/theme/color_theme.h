/*
 * Defines the record of colours and look switches that the pages draw with, together with the
 * table that maps configuration entries to its members. The member initialisers hold the defaults,
 * and fields() reads the colour defaults back from a default-constructed instance.
 * ColorThemeNotifier builds the record from the configuration's colours object, assembleAppTheme
 * takes it as input, and colorThemeQml walks the same table to generate the QML properties. A
 * change to the table therefore reaches both the configuration format and the QML side.
 */
#pragma once

#include "records/record.h"

#include <QColor>

#include <optional>

namespace zuno {

// A declaration is enough for naming it in the table. Code that reads or writes the colours needs
// the definition from that header.
struct ColorEntryCodec; // theme/color_entry_codec.h

// The colours and look switches every page reads. Built from the colours object of the
// configuration: a missing (absent or null) entry takes its default or stays unset; a present
// entry of the wrong kind fails the build, naming its key.
struct ColorTheme
{
    // The leading FF is the alpha byte, so this colour is opaque. ColorEntryCodec would write it
    // as "#fff9f7f4", alpha first.
    QColor zunoBeige = QColor::fromRgba(0xFFF9F7F4);
    QColor zunoNavy = QColor::fromRgba(0xFF172957);
    // Not pure black: 0x4F is 79 in each channel, which makes a dark grey.
    QColor zunoBlack = QColor::fromRgba(0xFF4F4F4F);
    QColor zunoGrey = QColor::fromRgba(0xFF4F4F4F); // its own default: a new zunoBlack leaves it
    QColor prescriptions = QColor::fromRgba(0xFF38BFA7);
    // A value of its own, not computed from prescriptions: a configuration that sets only
    // "prescriptions" keeps this default. The same holds for the other light colours below.
    QColor prescriptionsLight = QColor::fromRgba(0xFFEAF9F6);
    QColor assessments = QColor::fromRgba(0xFF3E66B9);
    QColor assessmentsLight = QColor::fromRgba(0xFFE7EBF4);
    QColor session = QColor::fromRgba(0xFFF58E65);
    QColor sessionLight = QColor::fromRgba(0xFFFEF3EF);
    // Starts equal to zunoNavy but does not follow it: a configuration with a new "zuno_navy" and
    // no "icons_color" keeps 0xFF172957 here. healthScore starts from the same value and is just
    // as independent.
    QColor iconsColor = QColor::fromRgba(0xFF172957);
    // The table spells out false for this switch and the next instead of reading it from the
    // default instance, so a changed default has to be changed in both places.
    bool hideDropShadow = false;
    bool showAssessmentPreviewCloseIcon = false;
    QColor dashboard = QColor::fromRgba(0xFFF1EBE3);
    QColor dashboardLight = QColor::fromRgba(0xFFF5F1EB);
    QColor healthScore = QColor::fromRgba(0xFF172957);
    QColor healthScoreLight = QColor::fromRgba(0xFFE7E9EE);
    QColor successState = QColor::fromRgba(0xFF43BE4D);
    // From here on the members are optional, because there is no single default to give: empty
    // means the entry was absent or null. They reach QML as null, and each view picks its own
    // fallback through orElse, so an empty dashboardBackground with the fallback "white" gives
    // white.
    std::optional<QColor> healthScoreBackground;
    std::optional<QColor> prescriptionsBackground;
    std::optional<QColor> dashboardBackground;
    std::optional<QColor> dashboardItemsBackground;
    std::optional<QColor> dashboardIconsColor;
    std::optional<QColor> sliderInputColor;
    std::optional<QColor> sliderInputBackgroundColor;
    std::optional<QColor> sliderInputIconColor;
    // The only number among the optional entries. A radius of 0 is a set value, distinct from
    // empty, so test for presence and not for zero. A plain double would not do: the QML generator
    // handles colours, switches and optionals, and stops the build on other kinds.
    std::optional<double> ctaButtonRadius;
    std::optional<QColor> ctaButtonDeactivated;
    // Independent of ctaButtonDeactivated: a configuration may set either one alone, so readers
    // have to check each for presence.
    std::optional<QColor> ctaButtonActivated;
    std::optional<QColor> assessmentsItemsBackground;
    std::optional<QColor> assessmentsBackground;
    std::optional<QColor> assessmentInputButtonActivated;
    std::optional<QColor> assessmentInputButtonDeactivated;
    std::optional<QColor> assessmentInputDropdownActivated;
    std::optional<QColor> assessmentInputDropdownDeactivated;
    std::optional<QColor> assessmentCompleteBackground;
    std::optional<QColor> assessmentLabelMedium;
    std::optional<QColor> sessionsBackground;
    std::optional<QColor> sessionsItemsBackground;
    std::optional<QColor> sessionPreviewInfoBoxBackground;
    std::optional<QColor> sessionWorkoutBackground;
    std::optional<QColor> sessionWorkoutCountdown;

    // Two empty optionals are equal, and an empty one differs from any set colour. Clearing an
    // entry therefore counts as a change even where a view's fallback looks the same.
    bool operator==(const ColorTheme &) const = default;

    // Entry key, member, rule: the build, the colours-object writer and the QML map in one list.
    static const auto &fields()
    {
        using Self = ColorTheme;
        // A default-constructed theme supplies the colour defaults, so they are written once, at
        // the members. It has to come before the table, which reads from it. A missing "zuno_grey"
        // thus gives 0xFF4F4F4F even when "zuno_black" names another colour.
        static const ColorTheme d{};
        // The key is the configuration's spelling and need not match the member: "session_builder"
        // fills session. Renaming a member is a matter for the code and its QML readers, while
        // renaming a key makes existing configurations lose that entry. An optional member takes
        // rec::nullable, a plain one rec::defaultsTo. The radius and the switches name no codec,
        // since ColorEntryCodec accepts only strings.
        static const auto f = std::tuple{
            ZUNO_FIELD("zuno_beige", zunoBeige, rec::defaultsTo(d.zunoBeige), rec::codecOf<ColorEntryCodec>),
            ZUNO_FIELD("zuno_navy", zunoNavy, rec::defaultsTo(d.zunoNavy), rec::codecOf<ColorEntryCodec>),
            ZUNO_FIELD("zuno_black", zunoBlack, rec::defaultsTo(d.zunoBlack), rec::codecOf<ColorEntryCodec>),
            ZUNO_FIELD("zuno_grey", zunoGrey, rec::defaultsTo(d.zunoGrey), rec::codecOf<ColorEntryCodec>),
            ZUNO_FIELD("prescriptions", prescriptions, rec::defaultsTo(d.prescriptions), rec::codecOf<ColorEntryCodec>),
            ZUNO_FIELD("prescriptions_light", prescriptionsLight, rec::defaultsTo(d.prescriptionsLight),
                       rec::codecOf<ColorEntryCodec>),
            ZUNO_FIELD("assessments", assessments, rec::defaultsTo(d.assessments), rec::codecOf<ColorEntryCodec>),
            ZUNO_FIELD("assessments_light", assessmentsLight, rec::defaultsTo(d.assessmentsLight),
                       rec::codecOf<ColorEntryCodec>),
            ZUNO_FIELD("session_builder", session, rec::defaultsTo(d.session), rec::codecOf<ColorEntryCodec>),
            ZUNO_FIELD("session_builder_light", sessionLight, rec::defaultsTo(d.sessionLight),
                       rec::codecOf<ColorEntryCodec>),
            ZUNO_FIELD("icons_color", iconsColor, rec::defaultsTo(d.iconsColor), rec::codecOf<ColorEntryCodec>),
            ZUNO_FIELD("hide_drop_shadow", hideDropShadow, rec::defaultsTo(false)),
            ZUNO_FIELD("show_assessment_preview_close_icon", showAssessmentPreviewCloseIcon, rec::defaultsTo(false)),
            ZUNO_FIELD("dashboard", dashboard, rec::defaultsTo(d.dashboard), rec::codecOf<ColorEntryCodec>),
            ZUNO_FIELD("dashboard_light", dashboardLight, rec::defaultsTo(d.dashboardLight),
                       rec::codecOf<ColorEntryCodec>),
            ZUNO_FIELD("health_score", healthScore, rec::defaultsTo(d.healthScore), rec::codecOf<ColorEntryCodec>),
            ZUNO_FIELD("health_score_light", healthScoreLight, rec::defaultsTo(d.healthScoreLight),
                       rec::codecOf<ColorEntryCodec>),
            ZUNO_FIELD("success_state", successState, rec::defaultsTo(d.successState), rec::codecOf<ColorEntryCodec>),
            ZUNO_FIELD("health_score_background", healthScoreBackground, rec::nullable, rec::codecOf<ColorEntryCodec>),
            ZUNO_FIELD("prescriptions_background", prescriptionsBackground, rec::nullable,
                       rec::codecOf<ColorEntryCodec>),
            ZUNO_FIELD("dashboard_background", dashboardBackground, rec::nullable, rec::codecOf<ColorEntryCodec>),
            ZUNO_FIELD("dashboard_items_background", dashboardItemsBackground, rec::nullable,
                       rec::codecOf<ColorEntryCodec>),
            ZUNO_FIELD("dashboard_icons_color", dashboardIconsColor, rec::nullable, rec::codecOf<ColorEntryCodec>),
            ZUNO_FIELD("slider_input_color", sliderInputColor, rec::nullable, rec::codecOf<ColorEntryCodec>),
            ZUNO_FIELD("slider_input_background_color", sliderInputBackgroundColor, rec::nullable,
                       rec::codecOf<ColorEntryCodec>),
            ZUNO_FIELD("slider_input_icon_color", sliderInputIconColor, rec::nullable, rec::codecOf<ColorEntryCodec>),
            ZUNO_FIELD("cta_button_radius", ctaButtonRadius, rec::nullable),
            ZUNO_FIELD("cta_button_deactivated", ctaButtonDeactivated, rec::nullable, rec::codecOf<ColorEntryCodec>),
            ZUNO_FIELD("cta_button_activated", ctaButtonActivated, rec::nullable, rec::codecOf<ColorEntryCodec>),
            ZUNO_FIELD("assessments_items_background", assessmentsItemsBackground, rec::nullable,
                       rec::codecOf<ColorEntryCodec>),
            ZUNO_FIELD("assessments_background", assessmentsBackground, rec::nullable, rec::codecOf<ColorEntryCodec>),
            ZUNO_FIELD("assessment_input_button_activated", assessmentInputButtonActivated, rec::nullable,
                       rec::codecOf<ColorEntryCodec>),
            ZUNO_FIELD("assessment_input_button_deactivated", assessmentInputButtonDeactivated, rec::nullable,
                       rec::codecOf<ColorEntryCodec>),
            ZUNO_FIELD("assessment_input_dropdown_activated", assessmentInputDropdownActivated, rec::nullable,
                       rec::codecOf<ColorEntryCodec>),
            ZUNO_FIELD("assessment_input_dropdown_deactivated", assessmentInputDropdownDeactivated, rec::nullable,
                       rec::codecOf<ColorEntryCodec>),
            ZUNO_FIELD("assessment_complete_background", assessmentCompleteBackground, rec::nullable,
                       rec::codecOf<ColorEntryCodec>),
            ZUNO_FIELD("assessment_label_medium", assessmentLabelMedium, rec::nullable, rec::codecOf<ColorEntryCodec>),
            ZUNO_FIELD("sessions_background", sessionsBackground, rec::nullable, rec::codecOf<ColorEntryCodec>),
            ZUNO_FIELD("sessions_items_background", sessionsItemsBackground, rec::nullable,
                       rec::codecOf<ColorEntryCodec>),
            ZUNO_FIELD("session_preview_info_box_background", sessionPreviewInfoBoxBackground, rec::nullable,
                       rec::codecOf<ColorEntryCodec>),
            ZUNO_FIELD("session_workout_background", sessionWorkoutBackground, rec::nullable,
                       rec::codecOf<ColorEntryCodec>),
            ZUNO_FIELD("session_workout_countdown", sessionWorkoutCountdown, rec::nullable,
                       rec::codecOf<ColorEntryCodec>),
        };
        // A reference to the one table, which lives until the process ends, so callers may keep
        // pointers into it.
        return f;
    }
    static constexpr std::string_view recordName = "ColorTheme";
};

} // namespace zuno
