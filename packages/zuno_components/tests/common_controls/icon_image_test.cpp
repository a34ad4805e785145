#include "common_controls/icon_image.h"
#include "common_controls/icon_image_provider.h"
#include "common_controls/view_images.h"

#include "support/qt_printers.h"

#include <QColor>

#include <gtest/gtest.h>

using namespace zuno;

namespace {

const QString kClose = QStringLiteral("assets/icon_close.svg");

} // namespace

// Recoloured, every pixel keeps the shape's alpha and takes the colour; the rest stays clear.
TEST(IconImage, ARedIconIsRedWhereTheStrokesAreAndClearElsewhere)
{
    // The untinted picture is the reference. Both are rendered at the same size, so their pixels
    // can be compared one to one.
    const QImage own = renderIcon(assetResourcePath(kClose), QSize(48, 48), std::nullopt);
    const QImage red = renderIcon(assetResourcePath(kClose), QSize(48, 48), 0xFFFF0000);
    ASSERT_FALSE(own.isNull());
    ASSERT_EQ(red.size(), QSize(48, 48));
    int strokes = 0, clear = 0;
    for (int y = 0; y < red.height(); ++y) {
        for (int x = 0; x < red.width(); ++x) {
            const QRgb o = own.pixel(x, y), r = red.pixel(x, y);
            ASSERT_EQ(qAlpha(r), qAlpha(o)) << x << "," << y;
            // Partly covered edge pixels, with an alpha from 1 to 254, match neither branch and
            // are checked for their alpha alone.
            if (qAlpha(r) == 0) {
                ++clear;
                EXPECT_EQ(r, 0u);
            } else if (qAlpha(r) == 255) {
                ++strokes;
                EXPECT_EQ(QColor::fromRgba(r), QColor(Qt::red)) << x << "," << y;
                // The asset's own colour is navy.
                EXPECT_EQ(QColor::fromRgba(o), QColor(0x17, 0x29, 0x57)) << x << "," << y;
            }
        }
    }
    // Without these counts a blank picture would pass the loop, as its stroke checks would never
    // run. More than half of the 2304 pixels must be clear, which also rules out a filled square.
    EXPECT_GT(strokes, 50);
    EXPECT_GT(clear, 48 * 48 / 2);
    // The cross passes through the middle; the corners are empty.
    EXPECT_EQ(qAlpha(red.pixel(24, 24)), 255);
    EXPECT_EQ(qAlpha(red.pixel(1, 46)), 0);
}

TEST(IconImage, TintMixesByTheColoursAlphaAsAnOverlayDoes)
{
    QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
    image.setPixel(0, 0, qRgba(0, 0, 128, 128)); // blue at half alpha, premultiplied
    // In this format pixel() gives the stored, premultiplied value, so full red at alpha 128 reads
    // as 128 and not 255. A colour with alpha 0 leaves the pixel as it was.
    EXPECT_EQ(tinted(image, 0xFFFF0000).pixel(0, 0), qRgba(128, 0, 0, 128));
    EXPECT_EQ(tinted(image, 0x00FF0000).pixel(0, 0), qRgba(0, 0, 128, 128));
    // Half alpha mixes evenly: red becomes about 128 × 128 / 255 = 64 and blue keeps about 128 ×
    // 127 / 255 = 64. The tolerance of 1 allows for rounding, while the shape's own alpha must not
    // move.
    const QRgb half = tinted(image, 0x80FF0000).pixel(0, 0);
    EXPECT_EQ(qAlpha(half), 128);
    EXPECT_NEAR(qRed(half), 64, 1);
    EXPECT_NEAR(qBlue(half), 64, 1);
}

TEST(IconImage, RendersToFitTheRequestedSizeKeepingItsAspect)
{
    const QString svg = assetResourcePath(kClose);
    // The icon is square with an own size of 24. A 48 by 24 box is limited by its smaller side, an
    // unset size gives the own size, and a side of -1 follows from the other, so 70 gives 70 by
    // 70.
    EXPECT_EQ(renderIcon(svg, QSize(48, 24), std::nullopt).size(), QSize(24, 24));
    EXPECT_EQ(renderIcon(svg, QSize(), std::nullopt).size(), QSize(24, 24));
    EXPECT_EQ(renderIcon(svg, QSize(70, -1), std::nullopt).size(), QSize(70, 70));
    EXPECT_TRUE(renderIcon(assetResourcePath("assets/no_such_icon.svg"), QSize(24, 24), std::nullopt).isNull());
}

TEST(IconImage, IdsNameModuleAssetsOnly)
{
    struct Case
    {
        const char *id;
        std::optional<IconRequest> expected;
    };
    // A colour is eight hexadecimal digits with alpha first. Six digits, other letters or an
    // unknown key refuse the whole id rather than just dropping the tint. A path has to stay below
    // assets/, so one that starts there and climbs out again is refused too.
    const std::vector<Case> cases = {
        {"assets/icon_close.svg", IconRequest{kClose, std::nullopt}},
        {"assets/icon_close.svg?color=ffff0000", IconRequest{kClose, 0xFFFF0000}},
        {"assets/icon_close.svg?color=80172957", IconRequest{kClose, 0x80172957}},
        {"assets/icon_close.svg?color=ff0000", std::nullopt},
        {"assets/icon_close.svg?color=zzzzzzzz", std::nullopt},
        {"assets/icon_close.svg?size=2", std::nullopt},
        {"../secret.svg", std::nullopt},
        {"assets/../../secret.svg", std::nullopt},
        {"/etc/passwd", std::nullopt},
        {"qrc:/other/icon.svg", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(parseIconImageId(QString::fromLatin1(c.id)), c.expected) << c.id;
    EXPECT_EQ(iconImageId({kClose, 0xFF172957}), "assets/icon_close.svg?color=ff172957");
    // Each byte of this colour starts with a zero digit, so the round trip fails if the id is not
    // padded to eight digits.
    EXPECT_EQ(parseIconImageId(iconImageId({kClose, 0x01020304})), (IconRequest{kClose, 0x01020304}));
}

TEST(IconImage, TintedIconSourcesGoThroughTheProviderOnlyWithAColour)
{
    const IconImages images;
    const QUrl asset(QStringLiteral("qrc:/qt/qml/Zuno/assets/icon_close.svg"));
    // An invalid variant and one holding a null pointer both mean no tint, and the URL comes back
    // unchanged.
    EXPECT_EQ(images.source(asset, QVariant()), asset);
    EXPECT_EQ(images.source(asset, QVariant::fromValue(nullptr)), asset);
    EXPECT_EQ(images.source(asset, QColor(Qt::white)), QUrl("image://zunoicon/assets/icon_close.svg?color=ffffffff"));
    EXPECT_EQ(images.source(asset, QStringLiteral("white")),
              QUrl("image://zunoicon/assets/icon_close.svg?color=ffffffff"));
    // A relative asset path leads to the same kind of URL as a qrc one; an opaque QColor gets ff
    // as its alpha.
    EXPECT_EQ(images.source(QUrl(kClose), QColor(0x17, 0x29, 0x57)),
              QUrl("image://zunoicon/assets/icon_close.svg?color=ff172957"));
    // Not a module asset: it cannot be recoloured and is shown as it is.
    const QUrl other(QStringLiteral("file:///tmp/icon.svg"));
    EXPECT_EQ(images.source(other, QColor(Qt::white)), other);
}

TEST(IconImageProvider, RendersAtTheRequestedSizeOnceAndRefusesOtherIds)
{
    IconImageProvider provider;
    QSize size;
    const QString id = iconImageId({kClose, 0xFFFF0000});
    const QImage first = provider.requestImage(id, &size, QSize(40, 40));
    ASSERT_EQ(first.size(), QSize(40, 40));
    EXPECT_EQ(size, QSize(40, 40));
    EXPECT_EQ(qAlpha(first.pixel(20, 20)), 255);
    EXPECT_EQ(QColor::fromRgba(first.pixel(20, 20)), QColor(Qt::red));
    // Copies of one QImage share their cacheKey, so an equal key shows that the kept picture was
    // handed out again. The different keys below show that size and colour both tell pictures
    // apart.
    EXPECT_EQ(provider.requestImage(id, &size, QSize(40, 40)).cacheKey(), first.cacheKey());
    EXPECT_NE(provider.requestImage(id, &size, QSize(20, 20)).cacheKey(), first.cacheKey());
    EXPECT_NE(provider.requestImage(iconImageId({kClose, 0xFF0000FF}), &size, QSize(40, 40)).cacheKey(),
              first.cacheKey());
    EXPECT_TRUE(provider.requestImage(QStringLiteral("../icon_close.svg"), &size, QSize(40, 40)).isNull());
    EXPECT_TRUE(provider.requestImage(QStringLiteral("assets/none.svg"), &size, QSize(40, 40)).isNull());
}
