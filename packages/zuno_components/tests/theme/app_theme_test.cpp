/*
 * Checks how the application theme is put together from a primary colour, a transparency flag, a
 * font family, a colour theme and a text theme. Most tests go through assemble(), which turns
 * small JSON colour entries into a colour theme and hands it to assembleAppTheme together with the
 * default texts. Expected text styles mostly come from buildTextTheme, so the checks pin which
 * role a widget uses and leave the role's numbers to the text theme. At the end the record is
 * converted to variants, the form in which QML reads it.
 */
#include "theme/app_theme.h"
#include "theme/hex_color.h"
#include "theme/theme_json.h"

#include <gtest/gtest.h>

#include <QVariantMap>

using namespace zuno;
using rec::Json;

namespace {

// Takes 0xAARRGGBB and keeps the alpha byte. The QColor constructor that accepts a QRgb would make
// the colour opaque, and 0x80102030 would then compare equal to 0xFF102030.
QColor argb(QRgb value)
{
    return QColor::fromRgba(value);
}

const QColor kPrimary = argb(0xFF3E66B9);
const QColor kWhite = argb(0xFFFFFFFF);

// The defaults stand for a plain configuration, so a test passes only what it varies. One family
// goes to both the text theme and the assembly, which is why a test that needs two different
// families calls assembleAppTheme itself.
AppTheme assemble(const Json &colours = Json::object(), bool transparent = false,
                  const QString &primary = QStringLiteral("#3E66B9"))
{
    const QString family = QStringLiteral("Montserrat");
    return assembleAppTheme(primary, transparent, family, buildColorTheme(colours), buildTextTheme({}, family));
}

TEST(AppTheme, DefaultsOfTheApplication)
{
    const AppTheme theme = assemble();
    // Same inputs as inside assemble(), but taken before assembly, so these styles carry no
    // colour. The bar title is therefore compared after adding white, while the button styles are
    // compared as they are.
    const TextTheme texts = buildTextTheme({}, QStringLiteral("Montserrat"));

    EXPECT_EQ(theme.scaffoldBackgroundColor, kWhite);
    const AppColorScheme &scheme = theme.colorScheme;
    EXPECT_EQ(scheme.primary, kPrimary);
    EXPECT_EQ(scheme.onPrimary, kWhite);
    EXPECT_EQ(scheme.secondary, argb(0xFF03DAC6));
    EXPECT_EQ(scheme.onSecondary, argb(0xFF000000));
    EXPECT_EQ(scheme.error, argb(0xFFB00020));
    EXPECT_EQ(scheme.onError, kWhite);
    EXPECT_EQ(scheme.background, kWhite);
    EXPECT_EQ(scheme.surface, kWhite);
    EXPECT_EQ(scheme.onBackground, argb(0xFF000000));
    EXPECT_EQ(scheme.onSurface, argb(0xFF000000));

    EXPECT_TRUE(theme.appBar.centerTitle);
    EXPECT_EQ(theme.appBar.backgroundColor, kPrimary);
    EXPECT_EQ(theme.appBar.iconColor, kWhite);
    EXPECT_EQ(theme.appBar.titleStyle, texts.labelMedium.withColor(kWhite));

    const FilledButtonTheme &filled = theme.filledButton;
    EXPECT_EQ(filled.width, 300);
    EXPECT_EQ(filled.height, 50);
    EXPECT_EQ(filled.radius, 50);
    EXPECT_EQ(filled.elevation, 6);
    EXPECT_EQ(filled.textStyle, texts.labelLarge);
    EXPECT_EQ(filled.foregroundColor, kWhite);
    EXPECT_EQ(filled.disabledForegroundColor, kWhite);
    EXPECT_EQ(filled.backgroundColor, std::nullopt) << "unset keeps the style's default";
    EXPECT_EQ(filled.disabledBackgroundColor, std::nullopt);

    EXPECT_EQ(theme.outlinedButton.width, 300);
    EXPECT_EQ(theme.outlinedButton.height, 50);
    EXPECT_EQ(theme.outlinedButton.radius, 50);
    EXPECT_EQ(theme.outlinedButton.borderWidth, 1);
    EXPECT_EQ(theme.outlinedButton.borderColor, kPrimary);

    EXPECT_EQ(theme.textButton.width, 300);
    EXPECT_EQ(theme.textButton.height, 50);
    EXPECT_EQ(theme.textButton.radius, 50);
    EXPECT_EQ(theme.textButton.textStyle, texts.labelLarge);

    EXPECT_EQ(theme.themeAnimationDurationMs, 200);
    EXPECT_EQ(theme.themeAnimationCurve, QStringLiteral("linear"));
}

TEST(AppTheme, TextsTakeZunoBlack)
{
    const AppTheme theme = assemble(Json{{"zuno_black", "#112233"}});
    const TextTheme texts = buildTextTheme({}, QStringLiteral("Montserrat"));
    // Assembly changes only the colour of the styles; family, size and weight must come through as
    // built, so the expected theme is the plain one with the colour mapped over it.
    EXPECT_EQ(theme.textTheme, texts.map([](const TextStyle &s) { return s.withColor(argb(0xFF112233)); }));
}

TEST(AppTheme, ButtonRadiusShadowAndColoursFollowTheColourTheme)
{
    // One radius entry drives all three kinds of button, replacing 50 with 8. Hiding the shadow
    // shows up as elevation 0 in place of 6.
    const AppTheme theme = assemble(Json{{"cta_button_radius", 8},
                                         {"hide_drop_shadow", true},
                                         {"cta_button_activated", "#00FF00"},
                                         {"cta_button_deactivated", "#CCCCCC"}});
    EXPECT_EQ(theme.filledButton.radius, 8);
    EXPECT_EQ(theme.outlinedButton.radius, 8);
    EXPECT_EQ(theme.textButton.radius, 8);
    EXPECT_EQ(theme.filledButton.elevation, 0);
    EXPECT_EQ(theme.filledButton.backgroundColor, argb(0xFF00FF00));
    EXPECT_EQ(theme.filledButton.disabledBackgroundColor, argb(0xFFCCCCCC));
    EXPECT_EQ(assemble(Json{{"hide_drop_shadow", false}}).filledButton.elevation, 6);
}

TEST(AppTheme, TransparentAppBarUsesThePrimaryColourForIconsAndTitle)
{
    const AppTheme theme = assemble(Json::object(), true);
    EXPECT_EQ(theme.appBar.backgroundColor.alpha(), 0);
    // With no fill behind them, icons and title change from white to the primary colour.
    EXPECT_EQ(theme.appBar.iconColor, kPrimary);
    EXPECT_EQ(theme.appBar.titleStyle.color, kPrimary);
}

TEST(AppTheme, TitleUsesTheConfiguredFamily)
{
    const TextTheme texts = buildTextTheme({}, QStringLiteral("Montserrat"));
    // The texts are in Montserrat but the assembly is given Lato, so the sources can be told
    // apart: the title takes size 12 and weight 600 from labelMedium and its family from the
    // argument.
    const AppTheme theme =
        assembleAppTheme(QStringLiteral("#3E66B9"), false, QStringLiteral("Lato"), ColorTheme{}, texts);
    EXPECT_EQ(theme.appBar.titleStyle.family, QStringLiteral("packages/zuno_components/Lato"));
    EXPECT_EQ(theme.appBar.titleStyle.size, 12.0);
    EXPECT_EQ(theme.appBar.titleStyle.weight, 600);
}

TEST(AppTheme, PrimaryColourIsParsedWithoutFallback)
{
    // The leading # is optional. With eight digits the first pair is alpha, so #80102030 gives
    // alpha 0x80, red 0x10, green 0x20 and blue 0x30. Non-hex digits and a null string both throw,
    // since no default colour steps in.
    EXPECT_EQ(assemble(Json::object(), false, QStringLiteral("3E66B9")), assemble());
    EXPECT_EQ(assemble(Json::object(), false, QStringLiteral("#80102030")).colorScheme.primary, argb(0x80102030));
    EXPECT_THROW(assemble(Json::object(), false, QStringLiteral("#GGGGGG")), HexColorError);
    EXPECT_THROW(assemble(Json::object(), false, QString()), HexColorError);
}

TEST(AppTheme, ReachesQmlAsNestedMaps)
{
    const QVariantMap map = rec::toVariant(assemble()).toMap();
    const QVariantMap filled = map.value(QStringLiteral("filledButton")).toMap();
    EXPECT_EQ(filled.value(QStringLiteral("elevation")).toDouble(), 6.0);
    // An unset optional colour arrives as a null variant, not as some default colour.
    EXPECT_TRUE(filled.value(QStringLiteral("backgroundColor")).isNull());
    EXPECT_EQ(map.value(QStringLiteral("colorScheme")).toMap().value(QStringLiteral("primary")).value<QColor>(),
              kPrimary);
    EXPECT_EQ(map.value(QStringLiteral("appBar"))
                  .toMap()
                  .value(QStringLiteral("titleStyle"))
                  .toMap()
                  .value(QStringLiteral("color"))
                  .value<QColor>(),
              kWhite);
}

} // namespace
