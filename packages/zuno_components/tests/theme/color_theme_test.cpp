/*
 * Checks how JSON colour entries become a ColorTheme, how that record reaches QML, and that the
 * checked-in QML singleton matches the text generated from it. Two tables pair entry keys with
 * pointers to members: one for colours that have a default, one for colours that may stay unset.
 * Loops over these tables cover the defaults and the mapping of key to field, while separate cases
 * cover nulls, unknown keys and wrong types. A colour added to the record needs a row in the
 * matching table to be covered by the loops, and it changes the field count expected on the QML
 * side.
 */
#include "theme/color_theme.h"
#include "theme/color_theme_qml.h"
#include "theme/theme_json.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QVariantMap>

using namespace zuno;
using rec::Json;

namespace {

using ColorMember = QColor ColorTheme::*;
using OptionalColorMember = std::optional<QColor> ColorTheme::*;

// One row for a colour that has a value even when its entry is missing. The member pointer lets a
// single loop read or set the field that belongs to the key.
struct DefaultedColour
{
    const char *key;
    ColorMember member;
    QRgb fallback;
};

// The entry keys and defaults of every colour that has one.
const DefaultedColour kDefaulted[] = {
    {"zuno_beige", &ColorTheme::zunoBeige, 0xFFF9F7F4},
    {"zuno_navy", &ColorTheme::zunoNavy, 0xFF172957},
    {"zuno_black", &ColorTheme::zunoBlack, 0xFF4F4F4F},
    {"zuno_grey", &ColorTheme::zunoGrey, 0xFF4F4F4F},
    {"prescriptions", &ColorTheme::prescriptions, 0xFF38BFA7},
    {"prescriptions_light", &ColorTheme::prescriptionsLight, 0xFFEAF9F6},
    {"assessments", &ColorTheme::assessments, 0xFF3E66B9},
    {"assessments_light", &ColorTheme::assessmentsLight, 0xFFE7EBF4},
    {"session_builder", &ColorTheme::session, 0xFFF58E65},
    {"session_builder_light", &ColorTheme::sessionLight, 0xFFFEF3EF},
    {"icons_color", &ColorTheme::iconsColor, 0xFF172957},
    {"dashboard", &ColorTheme::dashboard, 0xFFF1EBE3},
    {"dashboard_light", &ColorTheme::dashboardLight, 0xFFF5F1EB},
    {"health_score", &ColorTheme::healthScore, 0xFF172957},
    {"health_score_light", &ColorTheme::healthScoreLight, 0xFFE7E9EE},
    {"success_state", &ColorTheme::successState, 0xFF43BE4D},
};

// One row for a colour with no default: a missing entry leaves the optional empty, so the row has
// no fallback to compare with.
struct OptionalColour
{
    const char *key;
    OptionalColorMember member;
};

// The field type here is std::optional<QColor>, so these pointers to members cannot share a table
// with the plain QColor ones above.
const OptionalColour kOptional[] = {
    {"health_score_background", &ColorTheme::healthScoreBackground},
    {"prescriptions_background", &ColorTheme::prescriptionsBackground},
    {"dashboard_background", &ColorTheme::dashboardBackground},
    {"dashboard_items_background", &ColorTheme::dashboardItemsBackground},
    {"dashboard_icons_color", &ColorTheme::dashboardIconsColor},
    {"slider_input_color", &ColorTheme::sliderInputColor},
    {"slider_input_background_color", &ColorTheme::sliderInputBackgroundColor},
    {"slider_input_icon_color", &ColorTheme::sliderInputIconColor},
    {"cta_button_deactivated", &ColorTheme::ctaButtonDeactivated},
    {"cta_button_activated", &ColorTheme::ctaButtonActivated},
    {"assessments_items_background", &ColorTheme::assessmentsItemsBackground},
    {"assessments_background", &ColorTheme::assessmentsBackground},
    {"assessment_input_button_activated", &ColorTheme::assessmentInputButtonActivated},
    {"assessment_input_button_deactivated", &ColorTheme::assessmentInputButtonDeactivated},
    {"assessment_input_dropdown_activated", &ColorTheme::assessmentInputDropdownActivated},
    {"assessment_input_dropdown_deactivated", &ColorTheme::assessmentInputDropdownDeactivated},
    {"assessment_complete_background", &ColorTheme::assessmentCompleteBackground},
    {"assessment_label_medium", &ColorTheme::assessmentLabelMedium},
    {"sessions_background", &ColorTheme::sessionsBackground},
    {"sessions_items_background", &ColorTheme::sessionsItemsBackground},
    {"session_preview_info_box_background", &ColorTheme::sessionPreviewInfoBoxBackground},
    {"session_workout_background", &ColorTheme::sessionWorkoutBackground},
    {"session_workout_countdown", &ColorTheme::sessionWorkoutCountdown},
};

QColor argb(QRgb value)
{
    return QColor::fromRgba(value);
}

TEST(ColorTheme, EmptyOrUnsetColoursGiveTheDefaults)
{
    // No colours at all and an empty object must give the same result, so both run through the
    // same checks.
    for (const auto &colours : {std::optional<Json>(), std::optional<Json>(Json::object())}) {
        const ColorTheme theme = buildColorTheme(colours);
        for (const auto &d : kDefaulted)
            EXPECT_EQ(theme.*(d.member), argb(d.fallback)) << d.key;
        for (const auto &o : kOptional)
            EXPECT_FALSE((theme.*(o.member)).has_value()) << o.key;
        EXPECT_FALSE(theme.hideDropShadow);
        EXPECT_FALSE(theme.showAssessmentPreviewCloseIcon);
        EXPECT_FALSE(theme.ctaButtonRadius.has_value());
    }
}

TEST(ColorTheme, EachEntrySetsItsOwnFieldOnly)
{
    const ColorTheme defaults;
    for (const auto &d : kDefaulted) {
        // Comparing the whole record, not just the one field, also catches a key that writes to a
        // second field. With zuno_grey set, for example, zunoBlack must still hold its default.
        const ColorTheme theme = buildColorTheme(Json{{d.key, "#010203"}});
        ColorTheme expected = defaults;
        expected.*(d.member) = argb(0xFF010203);
        EXPECT_EQ(theme, expected) << d.key;
    }
    for (const auto &o : kOptional) {
        // Eight digits without a # cover the other accepted spelling: 80 is the alpha, followed by
        // red 01, green 02 and blue 03.
        const ColorTheme theme = buildColorTheme(Json{{o.key, "80010203"}});
        ColorTheme expected = defaults;
        expected.*(o.member) = argb(0x80010203);
        EXPECT_EQ(theme, expected) << o.key;
    }
}

TEST(ColorTheme, EntryEdgeCases)
{
    // Black for zunoBlack leaves zunoGrey at its own default.
    const ColorTheme black = buildColorTheme(Json{{"zuno_black", "#000000"}});
    EXPECT_EQ(black.zunoBlack, argb(0xFF000000));
    EXPECT_EQ(black.zunoGrey, argb(0xFF4F4F4F));

    // The radius may be a whole number or a fraction, and both are kept as a double. A null leaves
    // it unset, just like a missing entry.
    EXPECT_EQ(buildColorTheme(Json{{"cta_button_radius", 12}}).ctaButtonRadius, 12.0);
    EXPECT_EQ(buildColorTheme(Json{{"cta_button_radius", 12.5}}).ctaButtonRadius, 12.5);
    EXPECT_EQ(buildColorTheme(Json{{"cta_button_radius", nullptr}}).ctaButtonRadius, std::nullopt);

    EXPECT_FALSE(buildColorTheme(Json{{"hide_drop_shadow", nullptr}}).hideDropShadow);
    EXPECT_TRUE(buildColorTheme(Json{{"hide_drop_shadow", true}}).hideDropShadow);
    EXPECT_TRUE(buildColorTheme(Json{{"show_assessment_preview_close_icon", true}}).showAssessmentPreviewCloseIcon);

    // Null counts as missing for colours too.
    EXPECT_EQ(buildColorTheme(Json{{"zuno_navy", nullptr}, {"slider_input_color", nullptr}}), ColorTheme{});
    // The digits of a default give a colour equal to it.
    EXPECT_EQ(buildColorTheme(Json{{"prescriptions", "#38BFA7"}}), ColorTheme{});
    // Unknown entries are ignored.
    EXPECT_EQ(buildColorTheme(Json{{"zuno_purple", 7}}), ColorTheme{});
}

TEST(ColorTheme, PresentButBadEntryFailsNamingItsKey)
{
    // A key that is present must hold the right type, as nothing is converted: the string "true"
    // and the number 1 are not booleans, and "12" is not a radius. An empty string is a bad colour
    // too, unlike null, which counts as missing.
    const std::pair<const char *, Json> cases[] = {
        {"zuno_black", 5},
        {"zuno_navy", "#GGGGGG"},
        {"assessments", ""},
        {"slider_input_color", true},
        {"cta_button_activated", Json::array({"#000000"})},
        {"hide_drop_shadow", "true"},
        {"show_assessment_preview_close_icon", 1},
        {"cta_button_radius", "12"},
        {"cta_button_radius", false},
    };
    for (const auto &[key, value] : cases) {
        try {
            buildColorTheme(Json{{key, value}});
            // Reached only when nothing was thrown. Without it, a value that is wrongly accepted
            // would let the case pass unnoticed.
            ADD_FAILURE() << "accepted " << key << " = " << value.dump();
        } catch (const rec::JsonReadError &e) {
            // The path must be exactly the key, while the message only has to contain it, so its
            // wording may change freely.
            EXPECT_EQ(e.path(), key);
            EXPECT_NE(std::string(e.what()).find(key), std::string::npos) << e.what();
        }
    }
    // The colours as a whole must be an object; an array is refused even when it is empty.
    EXPECT_THROW(buildColorTheme(Json::array()), rec::JsonReadError);
}

TEST(ColorTheme, ReachesQmlAsColoursAndNulls)
{
    const QVariantMap map =
        rec::toVariant(buildColorTheme(Json{{"cta_button_radius", 8}, {"cta_button_activated", "#102030"}})).toMap();
    EXPECT_EQ(map.value(QStringLiteral("zunoNavy")).value<QColor>(), argb(0xFF172957));
    EXPECT_EQ(map.value(QStringLiteral("ctaButtonActivated")).value<QColor>(), argb(0xFF102030));
    EXPECT_TRUE(map.value(QStringLiteral("ctaButtonDeactivated")).isNull());
    EXPECT_EQ(map.value(QStringLiteral("ctaButtonRadius")).toDouble(), 8.0);
    EXPECT_EQ(map.value(QStringLiteral("hideDropShadow")).toBool(), false);
    // Counts the fields of the record: 16 colours with a default, 23 optional ones, two flags and
    // the button radius make 42. Unset fields are counted as well, because they are present as
    // nulls.
    EXPECT_EQ(map.size(), 42);
}

} // namespace

// ColorTheme.qml is generated from the record's field table; the file in the sources must be the
// generated text (ZUNO_WRITE_GENERATED=1 rewrites it).
TEST(ColorThemeQmlTest, TheSingletonIsGeneratedFromTheFieldTable)
{
    const QString path = QStringLiteral(QT_TESTCASE_SOURCEDIR "/src/theme/ColorTheme.qml");
    const QString generated = zuno::colorThemeQml();
    // Rewriting is opt-in through the environment, so a normal run leaves the source tree
    // untouched and only compares.
    if (qEnvironmentVariableIsSet("ZUNO_WRITE_GENERATED")) {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(generated.toUtf8());
    }
    // The writing QFile has gone out of scope by now, which flushes and closes it, so a rewriting
    // run reads back the complete new text and compares it as well.
    QFile in(path);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << path.toStdString();
    // The file is opened without text mode, so line endings are part of the comparison.
    EXPECT_EQ(QString::fromUtf8(in.readAll()), generated)
        << "ColorTheme.qml is out of step with the ColorTheme record: run the theme tests with ZUNO_WRITE_GENERATED=1";
}
