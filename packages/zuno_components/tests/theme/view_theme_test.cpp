/*
 * Checks the last step before drawing: text styles become QFont objects, and the view providers
 * supply a theme that can be drawn even when the configuration is bad. The font tests convert
 * styles directly. The fixture tests feed good and bad configurations to a container and compare
 * the view providers, which fall back to defaults, with the application theme provider, which
 * throws.
 */
#include "theme/qt_font.h"
#include "theme/view_theme.h"

#include "records/codecs.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace zuno;
using rec::Json;

namespace {

TEST(QtFontTest, StylesBecomeTheFontsTheyDrawWith)
{
    // A style together with the family, pixel size and weight its font must have.
    struct Case
    {
        TextStyle style;
        QString family;
        int pixelSize;
        QFont::Weight weight;
    };
    TextStyle noSize;
    // Has a weight but no size, so the font must take its pixel size from kDefaultTextPixelSize.
    noSize.weight = 700;
    TextStyle unknownFamily = TextTheme::defaultStyle(11, 100);
    // The family becomes the word null behind the package prefix, and the font is expected to
    // carry that plain name without an error.
    unknownFamily.family = componentsFontFamily("null");
    const std::vector<Case> cases = {
        {TextTheme{}.displayLarge, "Montserrat", 45, QFont::ExtraBold},
        {TextTheme{}.titleMedium, "Montserrat", 12, QFont::DemiBold},
        {TextTheme{}.bodySmall, "Montserrat", 10, QFont::Normal},
        {noSize, "Montserrat", kDefaultTextPixelSize, QFont::Bold},
        {unknownFamily, "null", 11, QFont::Thin},
    };
    for (const auto &c : cases) {
        const QFont font = qtFont(c.style);
        EXPECT_EQ(font.family(), c.family);
        EXPECT_EQ(font.pixelSize(), c.pixelSize) << c.family.toStdString();
        EXPECT_EQ(font.weight(), c.weight) << c.pixelSize;
    }
}

TEST(QtFontTest, EveryRoleByItsName)
{
    const QVariantMap fonts = qtFonts(TextTheme{});
    EXPECT_EQ(fonts.size(), 15);
    // Fonts are looked up by the field name of the role, headlineMedium, and not by the JSON key
    // headline_medium.
    EXPECT_EQ(fonts.value("headlineMedium").value<QFont>().pixelSize(), 24);
    EXPECT_EQ(fonts.value("labelSmall").value<QFont>().weight(), QFont::DemiBold);
}

class ViewThemeTest : public ::testing::Test
{
protected:
    // An argument left out is passed on as unset and keeps the value configured before, so a test
    // can spoil one part and leave the others good.
    void configure(std::optional<Json> colours, std::optional<Json> styles = {},
                   std::optional<QString> primaryColor = {})
    {
        ModuleKeys::Changes c;
        c.colorTheme = rec::jsonValue(std::move(colours));
        c.textTheme = rec::jsonValue(std::move(styles));
        c.primaryColor = std::move(primaryColor);
        container.read(moduleKeysManagerProvider.notifier())->replace(c);
        container.flush();
    }
    // Catches everything because the failure may be a JSON error or a bad hex colour, and the
    // tests only ask whether there was one.
    bool appThemeFails()
    {
        try {
            container.read(appThemeProvider);
            return false;
        } catch (...) {
            return true;
        }
    }

    Container container;
};

// A failing theme is drawn with the defaults while the application theme carries the failure
// (the root shows the error screen); a good theme afterwards is drawn again.
TEST_F(ViewThemeTest, AFailingThemeIsDrawnWithTheDefaultsUntilAGoodOneArrives)
{
    configure(Json{{"zuno_navy", "#FF0000"}}, Json{{"body_large", {{"size", 20}}}});
    EXPECT_EQ(container.read(viewColorThemeProvider).zunoNavy, QColor::fromRgba(0xFFFF0000));
    EXPECT_EQ(container.read(viewTextThemeProvider).value("bodyLarge").value<QFont>().pixelSize(), 20);
    EXPECT_FALSE(appThemeFails());

    struct Case
    {
        const char *what;
        std::optional<Json> colours;
        std::optional<Json> styles;
        std::optional<QString> primaryColor;
    };
    const std::vector<Case> cases = {
        {"bad colour", Json{{"zuno_navy", "navy"}}, {}, {}},
        {"bad style", {}, Json{{"body_large", {{"size", 14.0}}}}, {}},
        {"bad primary colour", {}, {}, QStringLiteral("blue")},
    };
    for (const auto &c : cases) {
        // Each round starts again from a good configuration, so a failure left by the previous
        // case cannot be taken for this one. The next call then spoils a single part.
        configure(Json{{"zuno_navy", "#FF0000"}}, Json{{"body_large", {{"size", 20}}}}, QStringLiteral("#3E66B9"));
        configure(c.colours, c.styles, c.primaryColor);
        EXPECT_TRUE(appThemeFails()) << c.what;
        const bool colourFails = c.colours.has_value();
        const bool styleFails = c.styles.has_value();
        // Only the part that failed falls back. A bad style must leave the configured red navy
        // alone, and a bad colour must leave the body size at 20.
        EXPECT_EQ(container.read(viewColorThemeProvider).zunoNavy,
                  colourFails ? ColorTheme{}.zunoNavy : QColor::fromRgba(0xFFFF0000))
            << c.what;
        EXPECT_EQ(container.read(viewTextThemeProvider).value("bodyLarge").value<QFont>().pixelSize(),
                  styleFails ? 14 : 20)
            << c.what;
        // The configured primary colour equals the default one, so the same value is expected
        // whether or not the fallback is in use.
        EXPECT_EQ(container.read(viewAppThemeProvider).colorScheme.primary, QColor::fromRgba(0xFF3E66B9)) << c.what;
    }

    // The last case left a bad primary colour behind, so a good one has to be given for the theme
    // to recover. Black differs from the default, which proves that the configured theme is drawn
    // again and not the fallback.
    configure(Json{{"zuno_navy", "#00FF00"}}, Json::object(), QStringLiteral("#000000"));
    EXPECT_FALSE(appThemeFails());
    EXPECT_EQ(container.read(viewColorThemeProvider).zunoNavy, QColor::fromRgba(0xFF00FF00));
    EXPECT_EQ(container.read(viewAppThemeProvider).colorScheme.primary, QColor::fromRgba(0xFF000000));
}

} // namespace
