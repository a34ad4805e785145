/*
 * Tests the pictures behind stretched shadows: shadowPatch picks a box, margins and radius for a
 * target, renderShadow draws them, and an id carries the patch as text to the provider, which
 * renders it once. Small targets get a box of their own size, while large ones share a smaller box
 * that is stretched. drawNinePatch repeats that stretching here, so the outcome can be compared
 * with a shadow rendered at full size.
 */
#include "common_controls/shadow_image.h"
#include "common_controls/shadow_image_provider.h"

#include "support/qt_printers.h"

#include <QPainter>

#include <gtest/gtest.h>

using namespace zuno;

namespace {

// Dereferenced during static initialisation, before a test runs, so "card" must stay a known name.
const BoxShadow kCard = *namedShadow("card");

ShadowPatch patchFor(const BoxShadow &shadow, qreal radius, QSizeF target, qreal dpr = 1)
{
    // An ASSERT cannot be used in a function that returns a value. The EXPECT only records the
    // failure, and value_or then gives the caller an empty patch instead of reading an empty
    // optional.
    const std::optional<ShadowPatch> patch = shadowPatch(shadow, radius, target, dpr);
    EXPECT_TRUE(patch.has_value());
    return patch.value_or(ShadowPatch{});
}

// The patch drawn as a BorderImage draws it: corners as they are, edges and middle stretched.
QImage drawNinePatch(const QImage &image, QMargins borders, QSize size)
{
    QImage out(size, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter painter(&out);
    // Source mode copies pixels with their alpha as it is instead of blending them with the
    // canvas.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // Four cuts on each axis bound three bands. The outer bands are equally wide in picture and
    // target, so only the middle one changes size.
    const int sx[] = {0, borders.left(), image.width() - borders.right(), image.width()};
    const int sy[] = {0, borders.top(), image.height() - borders.bottom(), image.height()};
    const int dx[] = {0, borders.left(), size.width() - borders.right(), size.width()};
    const int dy[] = {0, borders.top(), size.height() - borders.bottom(), size.height()};
    // A QRect made from two points includes both of them, hence the minus 1: cuts at 0 and 20
    // cover pixels 0 to 19. Without it neighbouring bands would overlap by a pixel.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            painter.drawImage(QRect(QPoint(dx[i], dy[j]), QPoint(dx[i + 1] - 1, dy[j + 1] - 1)), image,
                              QRect(QPoint(sx[i], sy[j]), QPoint(sx[i + 1] - 1, sy[j + 1] - 1)));
    painter.end();
    return out;
}

int alphaAt(const QImage &image, int x, int y)
{
    return qAlpha(image.pixel(x, y));
}

} // namespace

// Away from the box the shadow fades out; under the box it is as dark as its colour.
TEST(ShadowImage, AlphaFallsOffWithTheBlur)
{
    const ShadowPatch patch = patchFor(kCard, 10, QSizeF(260, 220));
    const QImage image = renderShadow(patch);
    ASSERT_EQ(image.size(), patch.imageSize());
    const int midX = image.width() / 2;
    // The picture is the box with its margins around it, and at a pixel ratio of 1 these units are
    // pixel rows.
    const int boxBottom = patch.margins.top() + patch.box.height();
    // 256 is above the largest alpha, so the first row passes. The walk starts four rows inside
    // the box, and from there no row may be darker than the one above it.
    int previous = 256;
    for (int y = boxBottom - 4; y < image.height(); ++y) {
        const int a = alphaAt(image, midX, y);
        EXPECT_LE(a, previous) << "row " << y;
        previous = a;
    }
    // Deep under the box the blur no longer lightens the shadow, so its alpha is the colour's own,
    // 0x29 or 41. At the outer edge it must have reached 0, or the shadow would end in a visible
    // line.
    EXPECT_NEAR(alphaAt(image, midX, image.height() / 2), 0x29, 1);
    EXPECT_EQ(alphaAt(image, midX, image.height() - 1), 0);
    EXPECT_EQ(alphaAt(image, 0, 0), 0);
    // Offset 0, 3: just outside the bottom edge is darker than just outside the top one, and
    // both are lighter than the colour.
    const int below = alphaAt(image, midX, boxBottom + 1), above = alphaAt(image, midX, patch.margins.top() - 2);
    EXPECT_GT(below, above);
    EXPECT_GT(above, 0);
    EXPECT_LT(below, 0x29);
    // Black, premultiplied.
    EXPECT_EQ(qRed(image.pixel(midX, boxBottom + 1)), 0);
}

// A large target's shadow is the shared patch stretched; drawn so, it equals the shadow
// rendered at the target's own size.
TEST(ShadowImage, TheStretchedPatchDrawsTheLargeShadowExactly)
{
    struct Case
    {
        BoxShadow shadow;
        qreal radius;
        QSize target;
    };
    const std::vector<Case> cases = {
        {kCard, 10, {260, 220}},
        {*namedShadow("container"), 20, {327, 120}},
        {elevationShadow(3), 0, {375, 56}},
        {elevationShadow(6), 4, {300, 50}},
    };
    for (const Case &c : cases) {
        const ShadowPatch patch = patchFor(c.shadow, c.radius, c.target);
        // Ensures that the case really stretches something; with a box as wide as the target, the
        // comparison would say little about the middle band.
        ASSERT_LT(patch.box.width(), c.target.width());
        // The reference keeps the patch's layers, radius and margins and changes only the box, so
        // a difference can come from the stretching alone.
        ShadowPatch full = patch;
        full.box = c.target;
        const QImage expected = renderShadow(full);
        const QImage drawn = drawNinePatch(renderShadow(patch), patch.borders(), expected.size());
        int worst = 0;
        for (int y = 0; y < expected.height(); ++y)
            for (int x = 0; x < expected.width(); ++x)
                worst = std::max(worst, std::abs(alphaAt(expected, x, y) - alphaAt(drawn, x, y)));
        // One step of alpha is allowed for rounding; more would mean that the shared box is too
        // small for the blur or the corners.
        EXPECT_LE(worst, 1) << c.target.width() << "x" << c.target.height();
    }
}

TEST(ShadowImage, SmallTargetsHaveTheirOwnSizeLargeOnesShareOnePatch)
{
    const ShadowPatch circle = patchFor(kCard, 25, QSizeF(50, 50));
    EXPECT_EQ(circle.box, QSize(50, 50));
    EXPECT_EQ(circle.radius, 25);
    // A radius larger than the target allows is the target's half side.
    EXPECT_EQ(patchFor(kCard, 40, QSizeF(35, 35)).radius, 17.5);

    // Both targets are large for radius 10, so they share one id and with it one rendered picture.
    // Another radius changes the corners and needs an id of its own.
    EXPECT_EQ(shadowImageId(patchFor(kCard, 10, QSizeF(260, 220))),
              shadowImageId(patchFor(kCard, 10, QSizeF(300, 400))));
    EXPECT_NE(shadowImageId(patchFor(kCard, 10, QSizeF(260, 220))),
              shadowImageId(patchFor(kCard, 20, QSizeF(260, 220))));

    // A target with an empty side and a shadow without layers give no patch.
    EXPECT_FALSE(shadowPatch(kCard, 10, QSizeF(0, 220), 1));
    EXPECT_FALSE(shadowPatch(BoxShadow{}, 10, QSizeF(260, 220), 1));
    // A blur that would need an image of thousands of pixels is refused.
    EXPECT_FALSE(shadowPatch(BoxShadow{{ShadowLayer{0x29000000, 0, 0, 400, 0}}}, 10, QSizeF(260, 220), 3));
}

TEST(ShadowImage, ADevicePixelRatioRendersMorePixelsForTheSamePatch)
{
    const ShadowPatch patch = patchFor(kCard, 10, QSizeF(50, 50), 2);
    const QImage image = renderShadow(patch);
    // imageSize() does not include the pixel ratio, so a ratio of 2 doubles both sides. The
    // picture carries the ratio too, which lets it be drawn at the patch's size.
    EXPECT_EQ(image.size(), patch.imageSize() * 2);
    EXPECT_EQ(image.devicePixelRatio(), 2);
}

TEST(ShadowImage, IdsRoundTripAndBadIdsAreRefused)
{
    // This patch puts the id format under strain: a fractional ratio, three layers, a blur of 1.5
    // and a negative last value. The ids are compared as texts, then margins and box on their own.
    const ShadowPatch patch = patchFor(elevationShadow(3), 4, QSizeF(300, 50), 2.5);
    const std::optional<ShadowPatch> back = parseShadowImageId(shadowImageId(patch));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(shadowImageId(*back), shadowImageId(patch));
    EXPECT_EQ(back->margins, patch.margins);
    EXPECT_EQ(back->box, patch.box);

    // After the incomplete texts, each one is a full id with a single spoiled part: a zero or huge
    // box side, a zero ratio, a negative radius, a colour that is not hexadecimal, a huge blur or
    // an unknown key.
    for (const char *bad :
         {"", "radius=10", "radius=10&box=20x20&dpr=1", "radius=10&box=20x20&dpr=1&layer=29000000,0,3,4",
          "radius=10&box=0x20&dpr=1&layer=29000000,0,3,4,0", "radius=10&box=100000x20&dpr=1&layer=29000000,0,3,4,0",
          "radius=10&box=20x20&dpr=0&layer=29000000,0,3,4,0", "radius=-1&box=20x20&dpr=1&layer=29000000,0,3,4,0",
          "radius=10&box=20x20&dpr=1&layer=290000zz,0,3,4,0", "radius=10&box=20x20&dpr=1&layer=29000000,0,3,1e9,0",
          "radius=10&box=20x20&dpr=1&layer=29000000,0,3,4,0&other=1"})
        EXPECT_FALSE(parseShadowImageId(QString::fromLatin1(bad))) << bad;
}

TEST(ShadowImageProvider, RendersEachShadowOnceAndRefusesOtherIds)
{
    ShadowImageProvider provider;
    const QString id = shadowImageId(patchFor(kCard, 10, QSizeF(260, 220)));
    QSize size;
    const QImage first = provider.requestImage(id, &size, {});
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(size, first.size());
    // An equal cacheKey shows that the second request got the kept picture and not a new
    // rendering.
    EXPECT_EQ(provider.requestImage(id, &size, {}).cacheKey(), first.cacheKey());
    // A shadow's name is not an id: the name has to be resolved to a patch before an id can be
    // made.
    EXPECT_TRUE(provider.requestImage(QStringLiteral("card"), &size, {}).isNull());
}
