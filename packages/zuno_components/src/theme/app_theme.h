/*
 * Holds the application theme as plain value records, gathered with the texts in one AppTheme.
 * Each record lists its members in a fields() table of entry key, member pointer and rule, so
 * generic record code can walk a theme without knowing its type. assembleAppTheme builds the whole
 * from the configuration's primary colour, font family and app bar switch plus a ColorTheme and a
 * TextTheme. appThemeProvider watches those five inputs, calls it and hands out the result by
 * value.
 */
#pragma once

#include "records/record.h"
#include "theme/color_theme.h"
#include "theme/text_theme.h"

#include <QColor>
#include <QString>

#include <optional>

namespace zuno {

// Only named as a template argument here, so a declaration is enough. Code that calls its read or
// write needs the full definition from that header.
struct ColorEntryCodec; // theme/color_entry_codec.h

// Colours in pairs: each "on" colour is meant for what is drawn on top of its partner. The pairs
// are independent values, so changing one side does not adjust the other.
struct AppColorScheme
{
    // The one colour here without a default: until it is assigned it is an invalid QColor, which
    // does not compare equal to any valid colour, black included.
    QColor primary;
    QColor onPrimary = QColor::fromRgba(0xFFFFFFFF);
    // The value reads as alpha, red, green, blue: 0xFF03DAC6 is alpha 255, red 3, green 218, blue
    // 198. fromRgba keeps the alpha byte, so a value written without the leading FF would be fully
    // transparent.
    QColor secondary = QColor::fromRgba(0xFF03DAC6);
    QColor onSecondary = QColor::fromRgba(0xFF000000);
    QColor error = QColor::fromRgba(0xFFB00020);
    QColor onError = QColor::fromRgba(0xFFFFFFFF);
    QColor background = QColor::fromRgba(0xFFFFFFFF);
    QColor onBackground = QColor::fromRgba(0xFF000000);
    QColor surface = QColor::fromRgba(0xFFFFFFFF);
    QColor onSurface = QColor::fromRgba(0xFF000000);

    // Compares member by member, so a new member takes part without further work, provided its
    // type has == too. The fields() table does not follow by itself and needs its own line.
    bool operator==(const AppColorScheme &) const = default;

    static const auto &fields()
    {
        using Self = AppColorScheme;
        // Built on the first call and shared by later ones, hence the return by reference. The
        // member defaults above are not repeated in the table: they serve default-constructed
        // objects, while rec::required names no fallback. The colours name ColorEntryCodec, which
        // reads hexadecimal text and writes it with the alpha first.
        static const auto f = std::tuple{
            ZUNO_FIELD("primary", primary, rec::required, rec::codecOf<ColorEntryCodec>),
            ZUNO_FIELD("onPrimary", onPrimary, rec::required, rec::codecOf<ColorEntryCodec>),
            ZUNO_FIELD("secondary", secondary, rec::required, rec::codecOf<ColorEntryCodec>),
            ZUNO_FIELD("onSecondary", onSecondary, rec::required, rec::codecOf<ColorEntryCodec>),
            ZUNO_FIELD("error", error, rec::required, rec::codecOf<ColorEntryCodec>),
            ZUNO_FIELD("onError", onError, rec::required, rec::codecOf<ColorEntryCodec>),
            ZUNO_FIELD("background", background, rec::required, rec::codecOf<ColorEntryCodec>),
            ZUNO_FIELD("onBackground", onBackground, rec::required, rec::codecOf<ColorEntryCodec>),
            ZUNO_FIELD("surface", surface, rec::required, rec::codecOf<ColorEntryCodec>),
            ZUNO_FIELD("onSurface", onSurface, rec::required, rec::codecOf<ColorEntryCodec>),
        };
        return f;
    }
    static constexpr std::string_view recordName = "AppColorScheme";
};

struct AppBarTheme
{
    bool centerTitle = true;
    // This and iconColor start as invalid colours, so a default-constructed app bar is not ready
    // to draw with until both are assigned.
    QColor backgroundColor;
    QColor iconColor;
    TextStyle titleStyle; // carries the title colour

    bool operator==(const AppBarTheme &) const = default;

    static const auto &fields()
    {
        using Self = AppBarTheme;
        // Only the colours name a codec. The switch and the nested text style go without one.
        static const auto f = std::tuple{
            ZUNO_FIELD("centerTitle", centerTitle, rec::required),
            ZUNO_FIELD("backgroundColor", backgroundColor, rec::required, rec::codecOf<ColorEntryCodec>),
            ZUNO_FIELD("iconColor", iconColor, rec::required, rec::codecOf<ColorEntryCodec>),
            ZUNO_FIELD("titleStyle", titleStyle, rec::required),
        };
        return f;
    }
    static constexpr std::string_view recordName = "AppBarTheme";
};

// Filled (elevated) button. An unset background keeps the style's own default.
struct FilledButtonTheme
{
    double width = 300;
    double height = 50;
    // A radius of 0 gives square corners.
    double radius = 0;
    double elevation = 6;
    TextStyle textStyle;
    QColor foregroundColor = QColor::fromRgba(0xFFFFFFFF);
    // Empty is a state of its own, different from a transparent colour, which would count as set.
    // The disabled background is a separate optional: setting this one leaves that one empty.
    std::optional<QColor> backgroundColor;
    QColor disabledForegroundColor = QColor::fromRgba(0xFFFFFFFF);
    std::optional<QColor> disabledBackgroundColor;

    bool operator==(const FilledButtonTheme &) const = default;

    static const auto &fields()
    {
        using Self = FilledButtonTheme;
        // The two optional backgrounds use rec::nullable, the other entries rec::required.
        // ColorEntryCodec::read throws on anything but a string, so a null has to be dealt with by
        // the rule before the codec sees it.
        static const auto f = std::tuple{
            ZUNO_FIELD("width", width, rec::required),
            ZUNO_FIELD("height", height, rec::required),
            ZUNO_FIELD("radius", radius, rec::required),
            ZUNO_FIELD("elevation", elevation, rec::required),
            ZUNO_FIELD("textStyle", textStyle, rec::required),
            ZUNO_FIELD("foregroundColor", foregroundColor, rec::required, rec::codecOf<ColorEntryCodec>),
            ZUNO_FIELD("backgroundColor", backgroundColor, rec::nullable, rec::codecOf<ColorEntryCodec>),
            ZUNO_FIELD("disabledForegroundColor", disabledForegroundColor, rec::required,
                       rec::codecOf<ColorEntryCodec>),
            ZUNO_FIELD("disabledBackgroundColor", disabledBackgroundColor, rec::nullable,
                       rec::codecOf<ColorEntryCodec>),
        };
        return f;
    }
    static constexpr std::string_view recordName = "FilledButtonTheme";
};

// Outlined button: the border is drawn inside the shape.
struct OutlinedButtonTheme
{
    double width = 300;
    double height = 50;
    double radius = 0;
    double borderWidth = 1;
    // Has no default, unlike the sizes above: it is an invalid colour until assigned.
    QColor borderColor;

    bool operator==(const OutlinedButtonTheme &) const = default;

    static const auto &fields()
    {
        using Self = OutlinedButtonTheme;
        static const auto f = std::tuple{
            ZUNO_FIELD("width", width, rec::required),
            ZUNO_FIELD("height", height, rec::required),
            ZUNO_FIELD("radius", radius, rec::required),
            ZUNO_FIELD("borderWidth", borderWidth, rec::required),
            ZUNO_FIELD("borderColor", borderColor, rec::required, rec::codecOf<ColorEntryCodec>),
        };
        return f;
    }
    static constexpr std::string_view recordName = "OutlinedButtonTheme";
};

// Carries a size and a text style but no colour members of its own, unlike the filled button,
// which keeps its foreground colours beside the style.
struct TextButtonTheme
{
    double width = 300;
    double height = 50;
    double radius = 0;
    TextStyle textStyle;

    bool operator==(const TextButtonTheme &) const = default;

    static const auto &fields()
    {
        using Self = TextButtonTheme;
        static const auto f = std::tuple{
            ZUNO_FIELD("width", width, rec::required),
            ZUNO_FIELD("height", height, rec::required),
            ZUNO_FIELD("radius", radius, rec::required),
            ZUNO_FIELD("textStyle", textStyle, rec::required),
        };
        return f;
    }
    static constexpr std::string_view recordName = "TextButtonTheme";
};

// What the application root hands to the views: colour scheme, texts, app bar and buttons.
struct AppTheme
{
    // Separate from colorScheme.background: both start opaque white, but changing one leaves the
    // other as it was.
    QColor scaffoldBackgroundColor = QColor::fromRgba(0xFFFFFFFF);
    AppColorScheme colorScheme;
    TextTheme textTheme; // every style in zunoBlack
    AppBarTheme appBar;
    FilledButtonTheme filledButton;
    OutlinedButtonTheme outlinedButton;
    TextButtonTheme textButton;
    // The generated QML colour theme describes its own blend as 200 ms, linear, to go with this
    // animation. Keep this value, the curve below and that text in step.
    int themeAnimationDurationMs = 200;
    QString themeAnimationCurve = QStringLiteral("linear");

    // Reaches down through the nested records, so a difference in a single button colour or text
    // style makes two themes unequal.
    bool operator==(const AppTheme &) const = default;

    static const auto &fields()
    {
        using Self = AppTheme;
        // The nested records appear here as single entries without a codec. Each brings its own
        // fields() table, so an added button colour belongs in that record's table and not in this
        // one.
        static const auto f = std::tuple{
            ZUNO_FIELD("scaffoldBackgroundColor", scaffoldBackgroundColor, rec::required,
                       rec::codecOf<ColorEntryCodec>),
            ZUNO_FIELD("colorScheme", colorScheme, rec::required),
            ZUNO_FIELD("textTheme", textTheme, rec::required),
            ZUNO_FIELD("appBar", appBar, rec::required),
            ZUNO_FIELD("filledButton", filledButton, rec::required),
            ZUNO_FIELD("outlinedButton", outlinedButton, rec::required),
            ZUNO_FIELD("textButton", textButton, rec::required),
            ZUNO_FIELD("themeAnimationDurationMs", themeAnimationDurationMs, rec::required),
            ZUNO_FIELD("themeAnimationCurve", themeAnimationCurve, rec::required),
        };
        return f;
    }
    static constexpr std::string_view recordName = "AppTheme";
};

// Assembles the application theme. A primaryColor that is not hexadecimal throws HexColorError:
// there is no fallback colour.
AppTheme assembleAppTheme(const QString &primaryColor, bool isAppBarTransparent, const QString &fontFamily,
                          const ColorTheme &colors, const TextTheme &textTheme);

} // namespace zuno
