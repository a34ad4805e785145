/*
 * Pins down the reading of colour texts by fromHex and the ten-step swatch that toMaterialColor
 * derives from one colour. The parsing tests run tables of accepted and refused texts, the refused
 * ones ending in a HexColorError that keeps the input. The swatch tests compare exact shades for a
 * normal colour, for black and white, where rounding shows, and for a translucent colour.
 */
#include "theme/hex_color.h"
#include "theme/material_color.h"

#include <gtest/gtest.h>

#include <array>

using namespace zuno;

namespace {

struct HexCase
{
    const char *text;
    QRgb expected;
};

TEST(FromHex, ParsesColourTexts)
{
    // Six digits are made opaque by adding FF; eight bring their own alpha. Other lengths stand
    // for the number they spell, so FFFFF has alpha 0.
    const HexCase cases[] = {
        {"#3E66B9", 0xFF3E66B9},
        {"3E66B9", 0xFF3E66B9},
        {"#3e66b9", 0xFF3E66B9},
        {"#803E66B9", 0x803E66B9},
        {"FF3E66B9", 0xFF3E66B9},
        {"803E66B9", 0x803E66B9},
        {"#FFF", 0x00000FFF},               // short forms are not expanded
        {"FFFFF", 0x000FFFFF},              // five characters: no opacity added
        {"12#3456", 0xFF123456},            // the first "#" goes wherever it is
        {"#123456789", 0x23456789},         // nine digits: the low 32 bits
        {"1234567890ABCDEF12", 0xABCDEF12}, // long runs too
        {"#00000000", 0x00000000},
    };
    for (const auto &c : cases)
        EXPECT_EQ(fromHex(QString::fromLatin1(c.text)), c.expected) << c.text;
}

TEST(FromHex, RejectsTextsThatAreNotHexadecimal)
{
    // A sign, a leading blank or a 0x prefix would pass number parsers such as strtoul, so they
    // are listed here as refused.
    const char *cases[] = {
        "",         "#", "#GGGGGG", "3E66BZ", " #3E66B9", "0x3E66B9", "+3E66B9", "-1",
        "##3E66B9", // one "#" removed, the second stays and is no digit
        "#1#2345",
    };
    for (const char *text : cases) {
        try {
            fromHex(QString::fromLatin1(text));
            ADD_FAILURE() << "accepted " << text;
        } catch (const HexColorError &e) {
            // The error holds the text as it was given, with any "#" still in it.
            EXPECT_EQ(e.input(), QString::fromLatin1(text));
            EXPECT_TRUE(e.text().contains(QString::fromLatin1(text))) << e.text().toStdString();
        }
    }
}

// Drops the keys so that a whole swatch compares with one array of colours. The swatch must hold
// at least ten shades.
std::array<QRgb, 10> shadesOf(const SwatchColor &swatch)
{
    std::array<QRgb, 10> out{};
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = swatch.shades[i].color;
    return out;
}

TEST(ToMaterialColor, ShadesKeyedFiftyToNineHundred)
{
    const auto swatch = toMaterialColor(0xFF3E66B9);
    EXPECT_EQ(swatch.value, 0xFF3E66B9u);
    const int keys[] = {50, 100, 200, 300, 400, 500, 600, 700, 800, 900};
    for (std::size_t i = 0; i < 10; ++i)
        EXPECT_EQ(swatch.shades[i].key, keys[i]);
    // Red is 0x3E = 62. Shade 50 moves it 45% of the way to 255: 62 + 0.45 * 193 = 148.85, so 149
    // = 0x95. Shade 900 takes 40% off: 62 - 24.8 = 37.2, so 37 = 0x25.
    EXPECT_EQ(shadesOf(swatch), (std::array<QRgb, 10>{0xFF95ABD9, 0xFF8BA3D5, 0xFF7894CE, 0xFF6585C7, 0xFF5175C0,
                                                      0xFF3E66B9, 0xFF385CA6, 0xFF325294, 0xFF2B4781, 0xFF253D6F}));
    EXPECT_EQ(swatch.shade(700), 0xFF325294u);
    // Keys must match exactly; 450 is not blended from 400 and 500.
    EXPECT_EQ(swatch.shade(450), std::nullopt);
}

TEST(ToMaterialColor, ExtremesRoundHalvesAwayFromZero)
{
    // Black 200 is exactly 76.5 above 0 and white 600 exactly 25.5 below 255 (in double
    // arithmetic): both round away from zero. Black 400 sits just below 25.5 and stays 25.
    EXPECT_EQ(shadesOf(toMaterialColor(0xFF000000)),
              (std::array<QRgb, 10>{0xFF737373, 0xFF666666, 0xFF4D4D4D, 0xFF333333, 0xFF191919, 0xFF000000, 0xFF000000,
                                    0xFF000000, 0xFF000000, 0xFF000000}));
    // The offset is rounded, not the result: 25.5 becomes 26 and 255 - 26 = 229 = 0xE5, where
    // rounding 229.5 would give 0xE6.
    EXPECT_EQ(shadesOf(toMaterialColor(0xFFFFFFFF)),
              (std::array<QRgb, 10>{0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFE5E5E5,
                                    0xFFCCCCCC, 0xFFB2B2B2, 0xFF999999}));
}

TEST(ToMaterialColor, KeepsTheValueAlphaButShadesAreOpaque)
{
    const auto translucent = toMaterialColor(0x803E66B9);
    EXPECT_EQ(translucent.value, 0x803E66B9u);
    EXPECT_EQ(translucent.shades, toMaterialColor(0xFF3E66B9).shades);
    // For a translucent colour, shade 500 therefore differs from the swatch value in its alpha.
    EXPECT_EQ(translucent.shade(500), 0xFF3E66B9u);
}

} // namespace
