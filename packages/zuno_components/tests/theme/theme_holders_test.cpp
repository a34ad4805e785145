/*
 * Checks that the providers for the colour, text and application themes follow the module
 * configuration held in a container. Each test changes the configuration through the fixture,
 * which replaces the changed keys and flushes the container, and then reads the providers again.
 * Generation counters show whether a provider was rebuilt, and a listener shows which application
 * themes were delivered. Bad entries must surface as exceptions on reading and go away once the
 * configuration is mended.
 */
#include "theme/app_theme_provider.h"
#include "theme/color_theme_notifier.h"
#include "theme/hex_color.h"
#include "theme/text_theme_notifier.h"
#include "theme/theme_json.h"

#include <gtest/gtest.h>

using namespace zuno;
using rec::Json;

namespace {

// GoogleTest makes a new fixture for each test, so each one starts with its own container and the
// default configuration.
class ThemeHolders : public ::testing::Test
{
protected:
    // Fields left unset in the changes keep their earlier values, so successive calls add up. The
    // flush comes before any check, so that pending updates have been carried out by then.
    void configure(const ModuleKeys::Changes &changes)
    {
        container.read(moduleKeysManagerProvider.notifier())->replace(changes);
        container.flush();
    }
    void setColours(Json colours)
    {
        ModuleKeys::Changes c;
        c.colorTheme = rec::jsonValue(std::move(colours));
        configure(c);
    }
    template <class P>
    std::uint64_t builds(const P &provider)
    {
        // The generation grows when the provider is built again, so an equal value before and
        // after a change means that no rebuild took place.
        return container.existing(provider)->generation();
    }

    Container container;
};

TEST_F(ThemeHolders, StartWithTheDefaults)
{
    EXPECT_EQ(container.read(colorThemeNotifierProvider), ColorTheme{});
    EXPECT_EQ(container.read(textThemeNotifierProvider), buildTextTheme({}, QStringLiteral("Montserrat")));
    EXPECT_EQ(container.read(appThemeProvider).colorScheme.primary, QColor::fromRgba(0xFF3E66B9));
}

TEST_F(ThemeHolders, ColourThemeRebuildsOnlyForANewColoursObject)
{
    // Both providers are read first so that they exist and have been built before their
    // generations are recorded.
    container.read(colorThemeNotifierProvider);
    container.read(textThemeNotifierProvider);
    const auto colourBuilds = builds(colorThemeNotifierProvider);
    const auto textBuilds = builds(textThemeNotifierProvider);

    ModuleKeys::Changes unrelated;
    unrelated.userId = QStringLiteral("u2");
    // The primary colour belongs to the application theme, so changing it must not rebuild the
    // colour theme, even though it is a colour.
    unrelated.primaryColor = QStringLiteral("#000000");
    configure(unrelated);
    container.read(colorThemeNotifierProvider);
    container.read(textThemeNotifierProvider);
    EXPECT_EQ(builds(colorThemeNotifierProvider), colourBuilds);
    EXPECT_EQ(builds(textThemeNotifierProvider), textBuilds);

    setColours(Json{{"zuno_navy", "#000000"}});
    EXPECT_EQ(container.read(colorThemeNotifierProvider).zunoNavy, QColor::fromRgba(0xFF000000));
    EXPECT_GT(builds(colorThemeNotifierProvider), colourBuilds);
    container.read(textThemeNotifierProvider);
    EXPECT_EQ(builds(textThemeNotifierProvider), textBuilds) << "colours do not touch the text theme";
}

TEST_F(ThemeHolders, TextThemeFollowsStylesAndFamily)
{
    ModuleKeys::Changes c;
    c.textTheme = rec::jsonValue(Json{{"title_large", {{"size", 20}}}});
    configure(c);
    EXPECT_EQ(container.read(textThemeNotifierProvider).titleLarge.size, 20.0);

    ModuleKeys::Changes family;
    family.fontFamily = QStringLiteral("Roboto");
    // Only the family changes here. The size of 20 from the first change must survive, which shows
    // that the styles were kept and built again with the new family.
    configure(family);
    const TextTheme theme = container.read(textThemeNotifierProvider);
    EXPECT_EQ(theme.titleLarge.size, 20.0);
    EXPECT_EQ(theme.bodySmall.family, QStringLiteral("packages/zuno_components/Roboto"));
    EXPECT_EQ(container.read(appThemeProvider).textTheme.bodySmall.family,
              QStringLiteral("packages/zuno_components/Roboto"));
}

TEST_F(ThemeHolders, BadEntryPutsTheHoldersInTheirFailureUntilMended)
{
    setColours(Json{{"zuno_black", 5}});
    try {
        container.read(colorThemeNotifierProvider);
        ADD_FAILURE() << "the colour theme built";
    } catch (const rec::JsonReadError &e) {
        EXPECT_EQ(e.path(), "zuno_black");
    }
    // The application theme is assembled from the colour theme, so reading it raises the same
    // error.
    EXPECT_THROW(container.read(appThemeProvider), rec::JsonReadError);

    setColours(Json{{"zuno_black", "#000000"}});
    EXPECT_EQ(container.read(colorThemeNotifierProvider).zunoBlack, QColor::fromRgba(0xFF000000));
    EXPECT_EQ(container.read(appThemeProvider).textTheme.labelLarge.color, QColor::fromRgba(0xFF000000));

    ModuleKeys::Changes styles;
    // The colours are good again at this point, so the failure that follows can only come from the
    // text styles: a size of 14.0 is not a JSON integer.
    styles.textTheme = rec::jsonValue(Json{{"label_large", {{"size", 14.0}}}});
    configure(styles);
    EXPECT_THROW(container.read(textThemeNotifierProvider), rec::JsonReadError);
    EXPECT_THROW(container.read(appThemeProvider), rec::JsonReadError);
}

TEST_F(ThemeHolders, AppThemeFollowsTheConfiguration)
{
    std::vector<AppTheme> seen;
    // Registering does not report the theme that is already there, so the first change brings the
    // count to one. Each later flush with a changed theme adds one more.
    auto subscription = container.listen(appThemeProvider, [&](const AppTheme &theme) { seen.push_back(theme); });

    ModuleKeys::Changes transparent;
    transparent.isAppBarTransparent = true;
    configure(transparent);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen.back().appBar.backgroundColor.alpha(), 0);

    setColours(Json{{"cta_button_radius", 8}});
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen.back().outlinedButton.radius, 8);

    // The failure is checked by reading, since the listener takes only finished themes.
    ModuleKeys::Changes bad;
    bad.primaryColor = QStringLiteral("blue");
    configure(bad);
    EXPECT_THROW(container.read(appThemeProvider), HexColorError);

    ModuleKeys::Changes mended;
    // Six digits without a # are accepted and give an opaque colour, here pure blue.
    mended.primaryColor = QStringLiteral("0000FF");
    configure(mended);
    EXPECT_EQ(container.read(appThemeProvider).colorScheme.primary, QColor::fromRgba(0xFF0000FF));
}

} // namespace
