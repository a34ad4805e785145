/*
 * Checks box shadows as plain data, without a window: the layers that a name or an elevation
 * gives, the kinds of shadow that hideDropShadow removes, and the patch handed to QML. Some tests
 * pin the numbers of namedShadow, blurSigma and elevationShadow; others use those functions to
 * build their expected values, so they test the choice of a shadow rather than its numbers. The
 * tests share only the helper for expected layers and can run in any order.
 */
#include "common_controls/box_shadow.h"
#include "common_controls/view_images.h"

#include "support/qt_printers.h"

#include <QVariantMap>

#include <gtest/gtest.h>

using namespace zuno;

namespace {

// Takes the blur as a view states it and stores its sigma: a blur of 6 becomes 6 * 0.57735 + 0.5 =
// 3.9641. The elevation test writes its layers out instead, because its blur values are sigmas
// already and one has a last field other than 0.
ShadowLayer layer(QRgb color, qreal dx, qreal dy, qreal blur)
{
    return ShadowLayer{color, dx, dy, blurSigma(blur), 0};
}

} // namespace

TEST(BoxShadow, TheModulesShadowsByName)
{
    // Names match by exact case, so "Card" finds nothing, just like the empty name.
    const std::vector<std::pair<QString, std::optional<ShadowLayer>>> cases = {
        {"card", layer(0x29000000, 0, 3, 6)},
        {"container", layer(0x29000000, 2, 3, 6)},
        {"button", layer(0x14000000, 0, 3, 6)},
        {"indicator", layer(0x29000000, 0, 2, 4)},
        {"Card", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto &[name, expected] : cases) {
        const std::optional<BoxShadow> shadow = namedShadow(name);
        // Stops the test on a mismatch, since the next step dereferences the optional.
        ASSERT_EQ(shadow.has_value(), expected.has_value()) << name.toStdString();
        if (expected) {
            EXPECT_EQ(shadow->layers, std::vector<ShadowLayer>{*expected}) << name.toStdString();
        }
    }
    EXPECT_DOUBLE_EQ(blurSigma(6), 6 * 0.57735 + 0.5);
    // Zero is a case of its own: the formula alone would give 0.5 and blur a hard edge.
    EXPECT_EQ(blurSigma(0), 0);
}

// hideDropShadow hides the named shadows only; a view's own shadow and an elevation stay.
TEST(BoxShadow, WhichKindDrawsWhatUnderHideDropShadow)
{
    const QVariantMap own{{"color", "#40FF0000"}, {"x", 1}, {"y", 4}, {"blur", 8}};
    const QVariantMap ownTransparent{{"color", "transparent"}, {"x", 0}, {"y", 0}, {"blur", 0}};
    struct Case
    {
        QVariant kind;
        bool hide;
        std::optional<BoxShadow> expected;
    };
    // Elevation 0 must come out as no shadow at all, although elevationShadow(0) itself returns a
    // BoxShadow with an empty layer list.
    const std::vector<Case> cases = {
        {"card", false, namedShadow("card")},
        {"card", true, std::nullopt},
        {"unknown", false, std::nullopt},
        {own, false, BoxShadow{{layer(0x40FF0000, 1, 4, 8)}}},
        {own, true, BoxShadow{{layer(0x40FF0000, 1, 4, 8)}}},
        {ownTransparent, false, std::nullopt},
        {QVariantMap{{"elevation", 3}}, true, elevationShadow(3)},
        {QVariantMap{{"elevation", 0}}, false, std::nullopt},
        {QVariant(), false, std::nullopt},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(shadowForKind(c.kind, c.hide), c.expected) << c.kind.toString().toStdString() << " " << c.hide;
        // Only a kind given as a string counts as hidden by the theme; maps do not, even with the
        // flag set.
        EXPECT_EQ(ShadowImages().hiddenByTheme(c.kind, c.hide), c.hide && c.kind.typeId() == QMetaType::QString);
    }
}

TEST(BoxShadow, HideDropShadowFlattensBarsElseTheirOwnElevation)
{
    struct Case
    {
        int own;
        bool hideDropShadow;
        int expected;
    };
    // A negative elevation is raised to 0.
    const Case cases[] = {{3, false, 3}, {3, true, 0}, {1, false, 1}, {1, true, 0}, {0, false, 0}, {-2, false, 0}};
    for (const Case &c : cases)
        EXPECT_EQ(themedElevation(c.own, c.hideDropShadow), c.expected) << c.own << " " << c.hideDropShadow;
}

TEST(BoxShadow, ElevationsAreUmbraPenumbraAndAmbient)
{
    const BoxShadow three = elevationShadow(3);
    ASSERT_EQ(three.layers.size(), 3u);
    EXPECT_EQ(three.layers[0], (ShadowLayer{qRgba(0, 0, 0, 51), 0, 1, 4, 0}));
    EXPECT_EQ(three.layers[1], (ShadowLayer{qRgba(0, 0, 0, 36), 0, 3, 2, 0}));
    EXPECT_EQ(three.layers[2], (ShadowLayer{qRgba(0, 0, 0, 31), 0, 3, 1.5, -2}));
    EXPECT_TRUE(elevationShadow(0).layers.empty());
    EXPECT_TRUE(elevationShadow(-1).layers.empty());
    // Elevations above 24 are capped there.
    EXPECT_EQ(elevationShadow(99), elevationShadow(24));
}

TEST(BoxShadow, APatchForQmlSaysWhatToDraw)
{
    const ShadowImages images;
    const ShadowNinePatch card = images.patch("card", false, 260, 220, 10, 1);
    EXPECT_TRUE(card.visible);
    EXPECT_EQ(card.source.scheme(), "image");
    EXPECT_EQ(card.source.host(), "zunoshadow");
    // The card shadow reaches below the card more than above it (offset 0, 3).
    EXPECT_GT(card.bottom, card.top);
    EXPECT_EQ(card.left, card.right);
    EXPECT_GT(card.borderLeft, 0);

    // Three separate reasons for an empty patch: hidden by the flag, no size, unknown name.
    for (const ShadowNinePatch &none :
         {images.patch("card", true, 260, 220, 10, 1), images.patch("card", false, 0, 0, 0, 1),
          images.patch("unknown", false, 10, 10, 0, 1)})
        EXPECT_EQ(none, ShadowNinePatch{}) << "nothing to draw";
}
