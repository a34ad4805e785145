#include "common_controls/video/video_frame_item.h"
#include "common_controls/video/video_sink.h"
#include "media/qt/qt_media_player.h"
#include "media/qt/video_frame_image.h"

#include "support/async.h"
#include "support/ui_harness.h"

#include <QVideoFrame>
#include <QVideoFrameFormat>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

using namespace zuno;
using namespace zuno::qtmedia;
using zuno::test::processEvents;

namespace {

struct Yuv
{
    uchar y, u, v;
};
// BT.601, video range.
constexpr Yuv kRed{81, 90, 240};
constexpr Yuv kBlue{41, 240, 110};

// A frame of `format` whose left half is `left` and right half `right`.
QVideoFrame yuvFrame(QVideoFrameFormat::PixelFormat format, QSize size, Yuv left, Yuv right)
{
    QVideoFrame frame(QVideoFrameFormat(size, format));
    if (!frame.map(QVideoFrame::WriteOnly))
        return {};
    const auto half = [&](int x) { return x < size.width() / 2 ? left : right; };
    for (int row = 0; row < size.height(); ++row)
        for (int x = 0; x < size.width(); ++x)
            frame.bits(0)[row * frame.bytesPerLine(0) + x] = half(x).y;
    // As the frame lays its chroma out (an odd size may round it down).
    const bool planar = format == QVideoFrameFormat::Format_YUV420P || format == QVideoFrameFormat::Format_YV12;
    const int chromaWidth = std::min((size.width() + 1) / 2, frame.bytesPerLine(1) / (planar ? 1 : 2));
    const int chromaHeight = std::min((size.height() + 1) / 2, frame.mappedBytes(1) / frame.bytesPerLine(1));
    for (int row = 0; row < chromaHeight; ++row) {
        for (int x = 0; x < chromaWidth; ++x) {
            const Yuv c = half(x * 2);
            switch (format) {
            case QVideoFrameFormat::Format_YUV420P:
                frame.bits(1)[row * frame.bytesPerLine(1) + x] = c.u;
                frame.bits(2)[row * frame.bytesPerLine(2) + x] = c.v;
                break;
            case QVideoFrameFormat::Format_YV12:
                frame.bits(1)[row * frame.bytesPerLine(1) + x] = c.v;
                frame.bits(2)[row * frame.bytesPerLine(2) + x] = c.u;
                break;
            case QVideoFrameFormat::Format_NV12:
                frame.bits(1)[row * frame.bytesPerLine(1) + 2 * x] = c.u;
                frame.bits(1)[row * frame.bytesPerLine(1) + 2 * x + 1] = c.v;
                break;
            case QVideoFrameFormat::Format_NV21:
                frame.bits(1)[row * frame.bytesPerLine(1) + 2 * x] = c.v;
                frame.bits(1)[row * frame.bytesPerLine(1) + 2 * x + 1] = c.u;
                break;
            default:
                break;
            }
        }
    }
    frame.unmap();
    return frame;
}

// A frame of 32-bit pixels, `left` on the left half and `right` on the right.
QVideoFrame rgbFrame(QSize size, QRgb left, QRgb right)
{
    QVideoFrame frame(QVideoFrameFormat(size, QVideoFrameFormat::Format_BGRA8888));
    if (!frame.map(QVideoFrame::WriteOnly))
        return {};
    for (int row = 0; row < size.height(); ++row) {
        auto *line = reinterpret_cast<quint32 *>(frame.bits(0) + row * frame.bytesPerLine(0));
        for (int x = 0; x < size.width(); ++x)
            line[x] = x < size.width() / 2 ? left : right; // BGRA in memory is 0xAARRGGBB on little-endian
    }
    frame.unmap();
    return frame;
}

bool near(QRgb actual, QRgb expected, int tolerance = 6)
{
    return std::abs(qRed(actual) - qRed(expected)) <= tolerance &&
           std::abs(qGreen(actual) - qGreen(expected)) <= tolerance &&
           std::abs(qBlue(actual) - qBlue(expected)) <= tolerance;
}

std::string rgbText(QRgb c)
{
    return QStringLiteral("(%1, %2, %3)").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c)).toStdString();
}

constexpr QRgb kRgbRed = 0xffff0000;
constexpr QRgb kRgbBlue = 0xff0000ff;

} // namespace

// Every 4:2:0 layout a decoder gives comes out with its colours where they were: a swapped
// chroma plane or a wrong interleave turns red into blue or smears the halves. Odd sizes
// (a chroma sample covering a last lone column and row) stay inside the planes.
TEST(VideoFrameImageTest, DecodersFormatsComeOutInTheirColoursAndPlaces)
{
    for (const auto format : {QVideoFrameFormat::Format_YUV420P, QVideoFrameFormat::Format_YV12,
                              QVideoFrameFormat::Format_NV12, QVideoFrameFormat::Format_NV21}) {
        for (const QSize size : {QSize(8, 4), QSize(7, 5)}) {
            SCOPED_TRACE(testing::Message() << QVideoFrameFormat::pixelFormatToString(format).toStdString() << " "
                                            << size.width() << "x" << size.height());
            const QImage image = videoFrameImage(yuvFrame(format, size, kRed, kBlue));
            ASSERT_EQ(image.size(), size);
            EXPECT_TRUE(near(image.pixel(0, 0), kRgbRed)) << rgbText(image.pixel(0, 0));
            EXPECT_TRUE(near(image.pixel(size.width() - 1, size.height() - 1), kRgbBlue))
                << rgbText(image.pixel(size.width() - 1, size.height() - 1));
        }
    }
    const QImage rgb = videoFrameImage(rgbFrame(QSize(6, 2), kRgbRed, kRgbBlue));
    ASSERT_EQ(rgb.size(), QSize(6, 2));
    EXPECT_TRUE(near(rgb.pixel(0, 1), kRgbRed));
    EXPECT_TRUE(near(rgb.pixel(5, 0), kRgbBlue));
}

// A clip recorded sideways is shown upright; a frame that is not there gives no picture; a
// picture nobody else holds is written over instead of a new one being made.
TEST(VideoFrameImageTest, RotatedFramesStandUprightAndPicturesAreReused)
{
    QVideoFrame sideways = yuvFrame(QVideoFrameFormat::Format_YUV420P, QSize(8, 4), kRed, kBlue);
    sideways.setRotationAngle(QVideoFrame::Rotation90);
    const QImage upright = videoFrameImage(sideways);
    ASSERT_EQ(upright.size(), QSize(4, 8));
    EXPECT_TRUE(near(upright.pixel(0, 0), kRgbRed)) << "the left half turns to the top";
    EXPECT_TRUE(near(upright.pixel(3, 7), kRgbBlue));

    EXPECT_TRUE(videoFrameImage(QVideoFrame()).isNull());
    EXPECT_TRUE(videoFrameImage(QVideoFrame(QVideoFrameFormat(QSize(), QVideoFrameFormat::Format_YUV420P))).isNull());

    const QVideoFrame frame = yuvFrame(QVideoFrameFormat::Format_NV12, QSize(8, 4), kBlue, kRed);
    QImage first = videoFrameImage(frame);
    const uchar *memory = first.constBits();
    const QImage again = videoFrameImage(frame, std::move(first));
    EXPECT_EQ(again.constBits(), memory);
    EXPECT_TRUE(near(again.pixel(0, 0), kRgbBlue));

    const QImage held = videoFrameImage(frame);
    const QImage copy = held; // a texture still holds it
    EXPECT_NE(videoFrameImage(frame, held).constBits(), copy.constBits());
}

namespace {

// The item in a window, 200 x 200, over a white page.
class VideoFrameItemTest : public ::testing::Test
{
protected:
    VideoFrameItemTest()
    {
        ui.loadData("import QtQuick\nRectangle { color: \"white\" }");
        item = new VideoFrameItem(ui.root());
        item->setSize(QSizeF(200, 200));
        item->setVideoSink(sink.get());
    }

    // Hands the frame to the sink as a player does, and lets the window draw it.
    void give(const QVideoFrame &frame)
    {
        if (sink)
            sink->setVideoFrame(qtVideoFrame(frame));
        processEvents(5);
    }
    QRgb at(int x, int y) { return ui.window().grabWindow().pixel(x, y); }

    zuno::test::UiHarness ui{QSize(200, 200)};
    std::unique_ptr<VideoSink> sink = std::make_unique<VideoSink>();
    VideoFrameItem *item = nullptr;
};

} // namespace

// A frame is drawn at the clip's aspect ratio inside the item (a wide clip letterboxed above
// and below); a frame of another size redraws the picture at its own ratio; an empty frame (a
// flush) keeps the picture.
TEST_F(VideoFrameItemTest, AFrameIsShownFittedAndAFrameOfAnotherSizeRefitsIt)
{
    give(yuvFrame(QVideoFrameFormat::Format_YUV420P, QSize(64, 32), kRed, kRed));
    ASSERT_TRUE(ui.waitUntil([&] { return item->hasFrame(); }));
    EXPECT_EQ(item->frameSize(), QSize(64, 32));
    EXPECT_EQ(item->contentRect(), QRectF(0, 50, 200, 100));
    ASSERT_TRUE(ui.waitUntil([&] { return near(at(100, 100), kRgbRed); })) << rgbText(at(100, 100));
    EXPECT_TRUE(near(at(100, 20), 0xffffffff)) << "above a wide picture the page shows";

    give(yuvFrame(QVideoFrameFormat::Format_NV12, QSize(30, 60), kBlue, kBlue));
    ASSERT_TRUE(ui.waitUntil([&] { return item->frameSize() == QSize(30, 60); }));
    EXPECT_EQ(item->contentRect(), QRectF(50, 0, 100, 200));
    ASSERT_TRUE(ui.waitUntil([&] { return near(at(100, 20), kRgbBlue); })) << rgbText(at(100, 20));
    EXPECT_TRUE(near(at(20, 100), 0xffffffff)) << "beside a tall picture the page shows";

    give(QVideoFrame());
    EXPECT_TRUE(item->hasFrame());
    EXPECT_TRUE(near(at(100, 100), kRgbBlue));
}

// A hidden item keeps no frame: what it showed goes, frames handed to it meanwhile are not
// taken, and shown again it waits for the next frame instead of showing an old one.
TEST_F(VideoFrameItemTest, AHiddenItemKeepsNoFrame)
{
    give(yuvFrame(QVideoFrameFormat::Format_YUV420P, QSize(32, 32), kRed, kRed));
    ASSERT_TRUE(ui.waitUntil([&] { return item->hasFrame(); }));

    item->setVisible(false);
    EXPECT_FALSE(item->hasFrame());
    give(yuvFrame(QVideoFrameFormat::Format_YUV420P, QSize(32, 32), kBlue, kBlue));
    EXPECT_FALSE(item->hasFrame());

    item->setVisible(true);
    processEvents(5);
    EXPECT_FALSE(item->hasFrame());
    EXPECT_TRUE(ui.waitUntil([&] { return near(at(100, 100), 0xffffffff); })) << rgbText(at(100, 100));

    give(yuvFrame(QVideoFrameFormat::Format_YUV420P, QSize(32, 32), kBlue, kBlue));
    ASSERT_TRUE(ui.waitUntil([&] { return item->hasFrame(); }));
    EXPECT_TRUE(ui.waitUntil([&] { return near(at(100, 100), kRgbBlue); })) << rgbText(at(100, 100));

    // Another sink (the next player's) shows nothing until its own first frame; a sink that
    // goes leaves the item with nothing to draw from.
    auto next = std::make_unique<VideoSink>();
    item->setVideoSink(next.get());
    EXPECT_FALSE(item->hasFrame());
    give(yuvFrame(QVideoFrameFormat::Format_YUV420P, QSize(32, 32), kRed, kRed));
    EXPECT_FALSE(item->hasFrame()) << "a frame of the sink let go";
    next->setVideoFrame(qtVideoFrame(yuvFrame(QVideoFrameFormat::Format_YUV420P, QSize(32, 32), kRed, kRed)));
    ASSERT_TRUE(ui.waitUntil([&] { return item->hasFrame(); }));
    next.reset();
    EXPECT_EQ(item->videoSink(), nullptr);
    processEvents(5);

    // The item goes while its picture is on screen: its node and texture go with it.
    delete item;
    item = nullptr;
    EXPECT_TRUE(ui.waitUntil([&] { return near(at(100, 100), 0xffffffff); }));
}
