/*
 * Checks how JSON style entries and a configured font family become the fifteen text roles, and
 * how a single entry is read by getTextStyle. A table holds the key, field and default size and
 * weight of each role, and the tests loop over it. Two rules run through the cases: an entry
 * replaces the default of its role as a whole, and the configured family wins over a font named in
 * an entry. The remaining tests cover error paths, the family name Qt is given and the variant
 * maps that QML reads.
 */
#include "theme/font_family.h"
#include "theme/text_theme.h"
#include "theme/theme_json.h"

#include <gtest/gtest.h>

#include <QVariantMap>

using namespace zuno;
using rec::Json;

namespace {

// Families are stored with this package prefix; qtFontFamily removes it where Qt needs the plain
// name.
const QString kMontserrat = QStringLiteral("packages/zuno_components/Montserrat");

// One row per text role, with the size and weight it has when no entry is given. The member
// pointer lets the loops reach the field that belongs to the key.
struct Role
{
    const char *key;
    TextStyle TextTheme::*member;
    double size;
    int weight;
};

const Role kRoles[] = {
    {"display_large", &TextTheme::displayLarge, 45, 800},     {"display_medium", &TextTheme::displayMedium, 45, 700},
    {"display_small", &TextTheme::displaySmall, 24, 800},     {"headline_large", &TextTheme::headlineLarge, 28, 800},
    {"headline_medium", &TextTheme::headlineMedium, 24, 800}, {"headline_small", &TextTheme::headlineSmall, 18, 700},
    {"title_large", &TextTheme::titleLarge, 16, 700},         {"title_medium", &TextTheme::titleMedium, 12, 600},
    {"title_small", &TextTheme::titleSmall, 14, 800},         {"body_large", &TextTheme::bodyLarge, 14, 400},
    {"body_medium", &TextTheme::bodyMedium, 12, 400},         {"body_small", &TextTheme::bodySmall, 10, 400},
    {"label_large", &TextTheme::labelLarge, 14, 600},         {"label_medium", &TextTheme::labelMedium, 12, 600},
    {"label_small", &TextTheme::labelSmall, 10, 600},
};

TEST(TextTheme, EmptyOrUnsetStylesGiveTheDefaultsInMontserrat)
{
    // Unset styles and an empty object must give the same theme.
    for (const auto &styles : {std::optional<Json>(), std::optional<Json>(Json::object())}) {
        const TextTheme theme = buildTextTheme(styles, QStringLiteral("Montserrat"));
        for (const auto &r : kRoles) {
            const TextStyle &s = theme.*(r.member);
            EXPECT_EQ(s.family, kMontserrat) << r.key;
            EXPECT_EQ(s.size, r.size) << r.key;
            EXPECT_EQ(s.weight, r.weight) << r.key;
            EXPECT_TRUE(s.inherit) << r.key;
            // Styles are built without a colour; assembling the application theme fills it in
            // later.
            EXPECT_FALSE(s.color.has_value()) << r.key;
        }
    }
    // What the views draw before the holder has a theme (no JSON read).
    for (const QString &family : {QStringLiteral("Montserrat"), QStringLiteral("Lato")})
        EXPECT_EQ(defaultTextTheme(family), buildTextTheme(std::nullopt, family)) << family.toStdString();
}

TEST(TextTheme, AnEntryReplacesTheWholeDefaultOfItsRole)
{
    // Giving only a weight drops the default size of 16 instead of merging with it, so an entry
    // has to state everything it wants to keep. The null entry for body_small counts as no entry,
    // and that role keeps its full default.
    const TextTheme theme = buildTextTheme(Json{{"title_large", {{"weight", 400}}},
                                                {"label_small", {{"size", 11}, {"weight", 650}}},
                                                {"body_small", nullptr}},
                                           QStringLiteral("Montserrat"));
    EXPECT_EQ(theme.titleLarge.weight, 400);
    EXPECT_EQ(theme.titleLarge.size, std::nullopt) << "does not keep the default 16";
    EXPECT_EQ(theme.labelSmall.size, 11.0);
    // 650 is not one of the accepted weights, so it becomes 400, not a neighbouring one.
    EXPECT_EQ(theme.labelSmall.weight, 400);
    EXPECT_EQ(theme.bodySmall, TextTheme{}.bodySmall) << "null counts as missing";
    EXPECT_EQ(theme.titleMedium, TextTheme{}.titleMedium);
}

TEST(TextTheme, EachEntryKeyReachesItsRole)
{
    for (const auto &r : kRoles) {
        const TextTheme theme = buildTextTheme(Json{{r.key, {{"size", 99}}}}, QStringLiteral("Montserrat"));
        // Starts from the defaults and changes only the role under test, so a key that reaches a
        // wrong role fails. The weight turns into 400 because the entry leaves it out:
        // display_large, for example, goes from 45 and 800 to 99 and 400.
        TextTheme expected;
        (expected.*(r.member)).size = 99;
        (expected.*(r.member)).weight = 400;
        EXPECT_EQ(theme, expected) << r.key;
    }
}

TEST(TextTheme, TheConfiguredFamilyAppliesToAllFifteen)
{
    // The entry asks for Lato and still ends up in Roboto, because the configured family is
    // applied to every role. The empty object for body_large, which names no font, gets it too.
    const TextTheme theme = buildTextTheme(Json{{"title_large", {{"font", "Lato"}}}, {"body_large", Json::object()}},
                                           QStringLiteral("Roboto"));
    for (const auto &r : kRoles)
        EXPECT_EQ((theme.*(r.member)).family, QStringLiteral("packages/zuno_components/Roboto")) << r.key;
}

TEST(GetTextStyle, FamilyWeightAndSize)
{
    EXPECT_EQ(getTextStyle(Json{{"font", "Lato"}}).family, QStringLiteral("packages/zuno_components/Lato"));
    // Read on its own, an entry without a font gives the literal word null after the prefix.
    // Themes from buildTextTheme do not show this, since the configured family takes its place.
    EXPECT_EQ(getTextStyle(Json::object()).family, QStringLiteral("packages/zuno_components/null"));
    const TextStyle s = getTextStyle(Json{{"size", 14}, {"weight", 700}});
    EXPECT_EQ(s.size, 14.0);
    EXPECT_EQ(s.weight, 700);
    EXPECT_TRUE(s.inherit);
    EXPECT_FALSE(s.color.has_value());

    // Only the hundreds from 100 to 900 are kept, and other integers fall back to 400. There is no
    // rounding or clamping: 650 does not become 700, and 1000 does not become 900.
    const std::pair<int, int> weights[] = {{100, 100}, {200, 200}, {300, 300},  {400, 400}, {500, 500},
                                           {600, 600}, {700, 700}, {800, 800},  {900, 900}, {650, 400},
                                           {0, 400},   {50, 400},  {1000, 400}, {-100, 400}};
    for (const auto &[given, expected] : weights)
        EXPECT_EQ(getTextStyle(Json{{"weight", given}}).weight, expected) << given;
    EXPECT_EQ(getTextStyle(Json::object()).weight, 400);
    EXPECT_EQ(getTextStyle(Json{{"weight", nullptr}}).weight, 400);
}

TEST(TextTheme, BadEntriesFailNamingTheEntry)
{
    // A wrong entry is named by its key, a wrong field inside it by key and field joined with a
    // dot. Size and weight must be JSON integers, so 14.0 is refused although its value is whole.
    // An integer weight out of range is no error; only a wrong type is.
    const std::tuple<const char *, Json, const char *> cases[] = {
        {"title_large", 5, "title_large"},
        {"title_large", "bold", "title_large"},
        {"title_large", Json::array(), "title_large"},
        {"body_small", {{"font", 5}}, "body_small.font"},
        {"body_small", {{"weight", 400.0}}, "body_small.weight"},
        {"body_small", {{"weight", "400"}}, "body_small.weight"},
        {"label_large", {{"size", 14.0}}, "label_large.size"},
        {"label_large", {{"size", 14.5}}, "label_large.size"},
        {"label_large", {{"size", "14"}}, "label_large.size"},
    };
    for (const auto &[key, entry, path] : cases) {
        try {
            buildTextTheme(Json{{key, entry}}, QStringLiteral("Montserrat"));
            ADD_FAILURE() << "accepted " << key << " = " << entry.dump();
        } catch (const rec::JsonReadError &e) {
            EXPECT_EQ(e.path(), path);
        }
    }
}

TEST(TextTheme, QtFamilyOfABundledFamily)
{
    // The package prefix is cut off, and a name without it passes through unchanged.
    EXPECT_EQ(qtFontFamily(kMontserrat), QStringLiteral("Montserrat"));
    EXPECT_EQ(qtFontFamily(QStringLiteral("packages/zuno_components/null")), QStringLiteral("null"));
    EXPECT_EQ(qtFontFamily(QStringLiteral("Montserrat")), QStringLiteral("Montserrat"));
}

TEST(TextTheme, ReachesQmlAsMapsOfStyles)
{
    const TextTheme theme = buildTextTheme(Json{{"title_large", {{"weight", 400}}}}, QStringLiteral("Montserrat"));
    const QVariantMap map = rec::toVariant(theme).toMap();
    EXPECT_EQ(map.size(), 15);
    const QVariantMap title = map.value(QStringLiteral("titleLarge")).toMap();
    EXPECT_EQ(title.value(QStringLiteral("family")).toString(), kMontserrat);
    // The entry set only the weight, so the missing size reaches QML as null and not as the
    // default 16.
    EXPECT_TRUE(title.value(QStringLiteral("size")).isNull());
    EXPECT_EQ(title.value(QStringLiteral("weight")).toInt(), 400);
    EXPECT_TRUE(title.value(QStringLiteral("color")).isNull());
    EXPECT_EQ(map.value(QStringLiteral("displayLarge")).toMap().value(QStringLiteral("size")).toDouble(), 45.0);
}

} // namespace
