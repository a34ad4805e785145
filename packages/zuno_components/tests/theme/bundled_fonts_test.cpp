/*
 * Checks which weights a text theme needs from the bundled family, and that registering them adds
 * each face to Qt's font database once. withStyle() supplies themes that need one weight beyond
 * the defaults. The counts returned by registration depend on the calls made before.
 */
#include "theme/bundled_fonts.h"
#include "theme/font_family.h"

#include <QFontDatabase>

#include <gtest/gtest.h>

using namespace zuno;

namespace {

// The pointer to member picks the one role to change. The other roles keep their defaults, so the
// theme needs the default weights plus the given one.
TextTheme withStyle(TextStyle TextTheme::*member, const QString &family, int weight)
{
    TextTheme theme;
    (theme.*member).family = componentsFontFamily(family);
    (theme.*member).weight = weight;
    return theme;
}

TEST(BundledFonts, WeightsOfATheme)
{
    // The fifteen default roles share four weights, and the set drops the repeats.
    EXPECT_EQ(bundledWeightsOf(TextTheme{}, QStringLiteral("Montserrat")), (std::set<int>{400, 600, 700, 800}));
    EXPECT_EQ(bundledWeightsOf(withStyle(&TextTheme::bodySmall, QStringLiteral("Montserrat"), 300),
                               QStringLiteral("Montserrat")),
              (std::set<int>{300, 400, 600, 700, 800}));
    EXPECT_TRUE(bundledWeightsOf(defaultTextTheme(QStringLiteral("Roboto")), QStringLiteral("Montserrat")).empty())
        << "a theme in another family needs none of the bundled faces";
}

// One process-wide font database: the steps run in order.
TEST(BundledFonts, RegistersTheFacesAThemeAsksForOnceEach)
{
    const QString directory = QStringLiteral(ZUNO_FONTS_DIR);
    const auto styles = [] { return QFontDatabase::styles(QStringLiteral("Montserrat")); };

    EXPECT_EQ(registerBundledFonts(defaultTextTheme(QStringLiteral("Roboto")), directory), 0);
    EXPECT_EQ(registerBundledFonts(TextTheme{}, directory), 4);
    EXPECT_TRUE(styles().contains(QStringLiteral("SemiBold"))) << styles().join(u',').toStdString();
    EXPECT_FALSE(styles().contains(QStringLiteral("Light"))) << "not asked for yet";
    EXPECT_EQ(registerBundledFonts(TextTheme{}, directory), 0) << "each face once";

    EXPECT_EQ(registerBundledFonts(withStyle(&TextTheme::labelSmall, QStringLiteral("Montserrat"), 300), directory), 1);
    EXPECT_TRUE(styles().contains(QStringLiteral("Light")));
    // The four default weights are registered by now, so the count is 0 even with a directory that
    // does not exist.
    EXPECT_EQ(registerBundledFonts(TextTheme{}, QStringLiteral("/nonexistent")), 0);
}

} // namespace
