#include "cache/cached_image_provider.h"
#include "cache/rounded_crop.h"

#include <QColor>
#include <QImage>

#include <cmath>

#include <gtest/gtest.h>

using namespace zuno;

namespace {

// A picture whose left and right thirds are red and whose middle third is blue.
QImage stripes(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::red);
    for (int y = 0; y < height; ++y)
        for (int x = width / 3; x < 2 * width / 3; ++x)
            image.setPixelColor(x, y, Qt::blue);
    return image;
}

int alphaAt(const QImage &image, int x, int y)
{
    return image.pixelColor(x, y).alpha();
}

// A wide picture in a square box keeps its middle (what a cropping fill shows), at the box's
// size; its corners are cut, its edges' middles and its centre are not.
TEST(RoundedCropTest, CropsToTheBoxAndCutsTheCorners)
{
    const QImage out = roundedCrop(stripes(300, 100), QSize(50, 50), 10);
    ASSERT_EQ(out.size(), QSize(50, 50));
    EXPECT_EQ(out.pixelColor(25, 25).rgb(), QColor(Qt::blue).rgb()) << "the middle third fills the box";
    EXPECT_EQ(out.pixelColor(1, 25).rgb(), QColor(Qt::blue).rgb());
    for (const auto &[x, y] : {std::pair{0, 0}, {49, 0}, {0, 49}, {49, 49}})
        EXPECT_EQ(alphaAt(out, x, y), 0) << x << "," << y;
    for (const auto &[x, y] : {std::pair{25, 0}, {0, 25}, {49, 25}, {25, 49}, {25, 25}})
        EXPECT_EQ(alphaAt(out, x, y), 255) << x << "," << y;
}

// A picture smaller than its box is not scaled up: it keeps its own pixels, the box's aspect and
// a radius that shrinks with it.
TEST(RoundedCropTest, ASmallPictureKeepsItsPixels)
{
    const QImage out = roundedCrop(stripes(40, 40), QSize(200, 100), 40);
    ASSERT_EQ(out.size(), QSize(40, 20));
    EXPECT_EQ(alphaAt(out, 0, 0), 0);
    EXPECT_EQ(alphaAt(out, 20, 10), 255);
    EXPECT_EQ(alphaAt(out, 8, 0), 255) << "radius 40 in a 200 box is 8 in a 40 one";
}

TEST(RoundedCropTest, WithoutABoxOrARadiusThePictureIsAsItIs)
{
    const QImage picture = stripes(30, 20);
    for (const auto &[box, radius] : {std::pair{QSize(0, 10), 4.0}, {QSize(10, 0), 4.0}, {QSize(10, 10), 0.0},
                                      {QSize(10, 10), -3.0}, {QSize(10, 10), std::nan("")}})
        EXPECT_EQ(roundedCrop(picture, box, radius), picture) << box.width() << "x" << box.height() << " " << radius;
    EXPECT_TRUE(roundedCrop(QImage(), QSize(10, 10), 4).isNull());
}

// The id's options come after the first literal '?': the address's own are percent-encoded. A
// radius that is not a positive number is none; a huge one is bounded.
TEST(ImageIdTest, TheAddressAndItsRadius)
{
    const QString address = QStringLiteral("https%3A%2F%2Fcdn.example%2Fa.png%3Fv%3D2");
    struct Case
    {
        QString options;
        double radius;
    };
    const Case cases[] = {
        {"", 0},           {"?radius=24", 24},   {"?radius=2.5", 2.5}, {"?radius=-4", 0}, {"?radius=nan", 0},
        {"?radius=x", 0},  {"?radius=", 0},      {"?size=9", 0},       {"?radius=1e9", 4096},
    };
    for (const Case &c : cases) {
        const ImageRequest request = parseImageId(address + c.options);
        EXPECT_EQ(request.url, QUrl(QStringLiteral("https://cdn.example/a.png?v=2"))) << c.options.toStdString();
        EXPECT_DOUBLE_EQ(request.radius, c.radius) << c.options.toStdString();
    }
}

} // namespace
