#include "common_controls/text_shadow_image.h"

#include <QFont>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace zuno;

namespace {

TextShadowParams heading(qreal blur, qreal dpr = 1)
{
    TextShadowParams params;
    params.text = QStringLiteral("Your Sessions");
    params.font.setPixelSize(32);
    params.font.setWeight(QFont::Bold);
    params.width = 300;
    params.alignment = Qt::AlignHCenter;
    params.color = qRgba(0, 0, 0, 255); // opaque, so every step of the fall-off shows
    params.blurRadius = blur;
    params.devicePixelRatio = dpr;
    return params;
}

// The largest change of alpha between two neighbouring pixels, as a share of full alpha.
double steepestStep(const QImage &image)
{
    int steepest = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int a = qAlpha(image.pixel(x, y));
            if (x + 1 < image.width())
                steepest = std::max(steepest, std::abs(a - qAlpha(image.pixel(x + 1, y))));
            if (y + 1 < image.height())
                steepest = std::max(steepest, std::abs(a - qAlpha(image.pixel(x, y + 1))));
        }
    return steepest / 255.0;
}

int maxAlphaInRing(const QImage &image, int from, int to)
{
    int most = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int edge = std::min({x, y, image.width() - 1 - x, image.height() - 1 - y});
            if (edge >= from && edge < to)
                most = std::max(most, qAlpha(image.pixel(x, y)));
        }
    return most;
}

} // namespace

// A shadow without blur is a hard copy of the glyphs (edges that jump from clear to dark, the
// "doubled" heading); with the module's blurs of 2 and 6 the edges fall off softly, the softer
// the larger the blur, at any pixel ratio.
TEST(TextShadow, TheBlurSoftensEveryEdge)
{
    struct Case
    {
        qreal blur;
        qreal dpr;
        double atLeast; // of the steepest step
        double atMost;
    };
    for (const Case &c : {Case{0, 1, 0.6, 1.0}, Case{2, 1, 0, 0.35}, Case{6, 1, 0, 0.15}, Case{6, 2, 0, 0.08}}) {
        SCOPED_TRACE(testing::Message() << "blur " << c.blur << " at " << c.dpr);
        const QImage image = renderTextShadow(heading(c.blur, c.dpr));
        ASSERT_FALSE(image.isNull());
        const double step = steepestStep(image);
        EXPECT_GE(step, c.atLeast);
        EXPECT_LE(step, c.atMost);
    }
}

// The image leaves room for the whole blur: the shadow reaches into that room and has faded out
// before its outer edge, so nothing of it is cut off. As wide as its text, the glyphs touch the
// text's sides.
TEST(TextShadow, TheBlurFitsInsideTheImage)
{
    for (const qreal blur : {2.0, 6.0}) {
        SCOPED_TRACE(blur);
        TextShadowParams params = heading(blur);
        params.width = 0;
        const QImage image = renderTextShadow(params);
        const int reach = textShadowReach(blur);
        const QSizeF text = textShadowTextSize(params);
        EXPECT_EQ(image.size(), QSize(static_cast<int>(std::ceil(text.width())) + 2 * reach,
                                      static_cast<int>(std::ceil(text.height())) + 2 * reach));
        EXPECT_GT(maxAlphaInRing(image, reach / 2, reach), 0) << "the blur spreads past the glyphs";
        EXPECT_LE(maxAlphaInRing(image, 0, 1), 1) << "and has faded out at the image's edge";
    }
    EXPECT_EQ(textShadowReach(0), 0);
}

// Wrapping as the text wraps: a narrower width breaks the heading into more lines.
TEST(TextShadow, LinesBreakAtTheTextsWidth)
{
    TextShadowParams params = heading(6);
    params.text = QStringLiteral("building your session");
    params.wrapMode = 1; // WordWrap
    params.width = 1000;
    const qreal oneLine = textShadowTextSize(params).height();
    params.width = 120;
    EXPECT_GE(textShadowTextSize(params).height(), 2.5 * oneLine);
    params.wrapMode = 0; // NoWrap
    EXPECT_EQ(textShadowTextSize(params).height(), oneLine);
    params.text = QStringLiteral("Movement\nHealth Dashboard");
    EXPECT_EQ(textShadowTextSize(params).height(), 2 * oneLine) << "a line break is a line";
}

TEST(TextShadow, WhatCannotBeDrawnGivesNoImage)
{
    const auto imageOf = [](auto change) {
        TextShadowParams params = heading(6);
        change(params);
        return renderTextShadow(params);
    };
    EXPECT_TRUE(imageOf([](TextShadowParams &s) { s.text.clear(); }).isNull());
    EXPECT_TRUE(imageOf([](TextShadowParams &s) { s.width = 1e7; }).isNull()) << "larger than 4096 pixels";
    EXPECT_TRUE(imageOf([](TextShadowParams &s) { s.devicePixelRatio = 0; }).isNull());
    EXPECT_TRUE(imageOf([](TextShadowParams &s) { s.blurRadius = std::numeric_limits<qreal>::quiet_NaN(); }).isNull());
    EXPECT_TRUE(imageOf([](TextShadowParams &s) { s.width = std::numeric_limits<qreal>::infinity(); }).isNull());
    // A blur so large that its room alone passes the bound.
    EXPECT_TRUE(imageOf([](TextShadowParams &s) { s.blurRadius = 1e6; }).isNull());
}
