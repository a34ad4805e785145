/*
 * Works out the configuration-dependent parts of the application theme from its arguments alone;
 * members it does not assign keep the initialisers of their records.
 */
#include "theme/app_theme.h"

#include "theme/border_radius.h"
#include "theme/hex_color.h"

namespace zuno {

AppTheme assembleAppTheme(const QString &primaryColor, bool isAppBarTransparent, const QString &fontFamily,
                          const ColorTheme &colors, const TextTheme &textTheme)
{
    const QColor primary = QColor::fromRgba(fromHex(primaryColor));
    const QColor white = QColor::fromRgba(0xFFFFFFFF);
    // One radius serves all three button kinds: 50 when ctaButtonRadius is unset, while a
    // configured 0 is kept as 0.
    const double radius = colors.ctaButtonRadius.value_or(kBigBorderRadiusCircular);

    AppTheme theme;
    theme.colorScheme.primary = primary;
    // The zunoBlack recolouring goes into this copy only; the app bar and button styles below
    // start from the textTheme argument, so they do not pick it up.
    theme.textTheme = textTheme.map([&](const TextStyle &s) { return s.withColor(colors.zunoBlack); });

    const QColor barForeground = isAppBarTransparent ? primary : white;
    theme.appBar.backgroundColor = isAppBarTransparent ? QColor::fromRgba(0x00000000) : primary;
    theme.appBar.iconColor = barForeground;
    theme.appBar.titleStyle =
        textTheme.labelMedium.withColor(barForeground).withFamily(componentsFontFamily(fontFamily));

    theme.filledButton.radius = radius;
    theme.filledButton.elevation = colors.hideDropShadow ? 0 : 6;
    theme.filledButton.textStyle = textTheme.labelLarge;
    theme.filledButton.backgroundColor = colors.ctaButtonActivated;
    theme.filledButton.disabledBackgroundColor = colors.ctaButtonDeactivated;

    theme.outlinedButton.radius = radius;
    theme.outlinedButton.borderColor = primary;

    theme.textButton.radius = radius;
    theme.textButton.textStyle = textTheme.labelLarge;
    return theme;
}

} // namespace zuno
