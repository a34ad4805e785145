/*
 * Turns a decoded frame into an upright QImage. The frame is mapped, its pixels are copied row by
 * row or converted from 4:2:0 YUV with integer arithmetic, and it is unmapped before any mirroring
 * or rotation. Formats outside those go to the toolkit's own conversion. A picture passed in for
 * reuse travels by reference down to the step that allocates, and a null image comes back when the
 * frame cannot be mapped or its planes are too small.
 */
#include "media/qt/video_frame_image.h"

#include <QTransform>
#include <QVideoFrameFormat>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace zuno::qtmedia {

namespace {

// Fixed-point (x256) YUV to RGB coefficients of one colour space and range.
struct YuvMatrix
{
    int yOffset;
    int y;
    int rV;
    int gU;
    int gV;
    int bU;
};

YuvMatrix matrixOf(const QVideoFrameFormat &format)
{
    // Only an explicit full range or BT.709 is honoured; an unspecified range is taken as limited,
    // an unspecified space as BT.601.
    const bool full = format.colorRange() == QVideoFrameFormat::ColorRange_Full;
    const bool bt709 = format.colorSpace() == QVideoFrameFormat::ColorSpace_BT709;
    if (full)
        return bt709 ? YuvMatrix{0, 256, 403, 48, 120, 475} : YuvMatrix{0, 256, 359, 88, 183, 454};
    return bt709 ? YuvMatrix{16, 298, 459, 55, 136, 541} : YuvMatrix{16, 298, 409, 100, 208, 516};
}

inline uint32_t rgb(const YuvMatrix &m, int y, int u, int v)
{
    // Adding 128 rounds to nearest before the shift by 8. With the limited BT.601 set, y 81, u 90,
    // v 240 gives c 19498, so red is 65306 >> 8 = 255, green 2 >> 8 = 0 and blue -110 >> 8 = -1,
    // which the clamp lifts to 0.
    const int c = (y - m.yOffset) * m.y + 128;
    const int d = u - 128;
    const int e = v - 128;
    const int r = std::clamp((c + m.rV * e) >> 8, 0, 255);
    const int g = std::clamp((c - m.gU * d - m.gV * e) >> 8, 0, 255);
    const int b = std::clamp((c + m.bU * d) >> 8, 0, 255);
    return 0xff000000u | (uint32_t(r) << 16) | (uint32_t(g) << 8) | uint32_t(b);
}

// A mapped 4:2:0 frame: the luma plane, and the chroma samples either in two planes or
// interleaved in one (`step` 2, `u` and `v` pointing at the first of each pair).
struct Planes420
{
    const uchar *y;
    int yStride;
    const uchar *u;
    const uchar *v;
    int uvStride;
    int step;
    // What the chroma planes hold, in samples: a frame of odd size may round its chroma down.
    int chromaColumns;
    // Both counts must be at least 1, since convert420 clamps to the count less one and would
    // otherwise index before the plane.
    int chromaRows;
};

// `recycled` when nothing else holds it and it has the size and format, else a new picture.
QImage target(QImage &recycled, QSize size, QImage::Format format)
{
    // Writing to a shared picture would make scanLine() copy it first, so only a sole holder is
    // reused; the move keeps it the sole one.
    if (recycled.size() == size && recycled.format() == format && recycled.isDetached())
        return std::move(recycled);
    return QImage(size, format);
}

QImage convert420(const Planes420 &p, QSize size, const YuvMatrix &m, QImage &recycled)
{
    QImage image = target(recycled, size, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    for (int row = 0; row < size.height(); ++row) {
        const uchar *y = p.y + qsizetype(row) * p.yStride;
        // Two luma rows share a chroma row. With 5 rows and chroma rounded down to 2, row 4 asks
        // for chroma row 2 and is held at 1.
        const qsizetype chromaRow = qsizetype(std::min(row / 2, p.chromaRows - 1)) * p.uvStride;
        const uchar *u = p.u + chromaRow;
        const uchar *v = p.v + chromaRow;
        auto *out = reinterpret_cast<uint32_t *>(image.scanLine(row));
        for (int col = 0; col < size.width(); ++col) {
            const int at = std::min(col / 2, p.chromaColumns - 1) * p.step;
            out[col] = rgb(m, y[col], u[at], v[at]);
        }
    }
    return image;
}

QImage convertMapped(const QVideoFrame &frame, QImage &recycled)
{
    const QSize size = frame.size();
    const QVideoFrameFormat::PixelFormat format = frame.pixelFormat();
    const QImage::Format imageFormat = QVideoFrameFormat::imageFormatFromPixelFormat(format);
    if (imageFormat != QImage::Format_Invalid) {
        // Copied: the frame's memory goes back to the decoder once unmapped.
        QImage image = target(recycled, size, imageFormat);
        const qsizetype rowBytes = qsizetype(size.width()) * image.depth() / 8;
        if (image.isNull() || !frame.bits(0) || frame.bytesPerLine(0) < rowBytes ||
            frame.mappedBytes(0) < qsizetype(frame.bytesPerLine(0)) * size.height())
            return {};
        for (int row = 0; row < size.height(); ++row)
            std::memcpy(image.scanLine(row), frame.bits(0) + qsizetype(row) * frame.bytesPerLine(0), rowBytes);
        return image;
    }
    const YuvMatrix m = matrixOf(frame.surfaceFormat());
    const bool planar = format == QVideoFrameFormat::Format_YUV420P || format == QVideoFrameFormat::Format_YV12;
    const int step = planar ? 1 : 2;
    const uchar *y = frame.bits(0);
    const int yStride = frame.bytesPerLine(0);
    const uchar *c1 = frame.bits(1);
    const uchar *c2 = planar ? frame.bits(2) : c1 + 1;
    const int cStride = frame.bytesPerLine(1);
    if (!y || !c1 || !c2 || yStride < size.width() || cStride < step || (planar && frame.bytesPerLine(2) < cStride) ||
        frame.mappedBytes(0) < qsizetype(yStride) * size.height())
        return {};
    // One row count serves both planes, so the shorter one decides, and the division counts only
    // whole rows. The stride was checked to be at least `step`, so neither this divisor nor the
    // column count can be zero.
    const int chromaBytes = planar ? std::min(frame.mappedBytes(1), frame.mappedBytes(2)) : frame.mappedBytes(1);
    const int chromaRows = std::min(chromaBytes / cStride, (size.height() + 1) / 2);
    const int chromaColumns = std::min(cStride / step, (size.width() + 1) / 2);
    if (chromaRows < 1)
        return {};
    switch (format) {
    case QVideoFrameFormat::Format_YUV420P:
    case QVideoFrameFormat::Format_NV12:
        return convert420({y, yStride, c1, c2, cStride, step, chromaColumns, chromaRows}, size, m, recycled);
    // These two store V ahead of U, so the pointers swap places.
    case QVideoFrameFormat::Format_YV12:
    case QVideoFrameFormat::Format_NV21:
        return convert420({y, yStride, c2, c1, cStride, step, chromaColumns, chromaRows}, size, m, recycled);
    default:
        return {};
    }
}

// Must accept the same formats as convertMapped handles: one accepted here but not handled there
// would come out null instead of going to QVideoFrame::toImage().
bool convertedHere(QVideoFrameFormat::PixelFormat format)
{
    switch (format) {
    case QVideoFrameFormat::Format_YUV420P:
    case QVideoFrameFormat::Format_YV12:
    case QVideoFrameFormat::Format_NV12:
    case QVideoFrameFormat::Format_NV21:
        return true;
    default:
        return QVideoFrameFormat::imageFormatFromPixelFormat(format) != QImage::Format_Invalid;
    }
}

} // namespace

QImage videoFrameImage(const QVideoFrame &frame, QImage recycled)
{
    if (!frame.isValid() || frame.size().isEmpty())
        return {};
    if (!convertedHere(frame.pixelFormat()))
        return frame.toImage();

    // map() is not const; the copy shares the frame's buffer, so no pixels are duplicated.
    QVideoFrame mapped = frame;
    if (!mapped.map(QVideoFrame::ReadOnly))
        return {};
    QImage image = convertMapped(mapped, recycled);
    mapped.unmap();
    if (image.isNull())
        return {};

    // Upright as the clip asks: a frame stored bottom to top, mirrored, or rotated (a phone's
    // recording held sideways).
    const bool flipped = frame.surfaceFormat().scanLineDirection() == QVideoFrameFormat::BottomToTop;
    if (frame.mirrored() || flipped)
        image = image.mirrored(frame.mirrored(), flipped);
    // Kept after the mirroring, because a quarter turn and a flip give different pictures in the
    // other order. A quarter turn also swaps the sides: 1920x1080 becomes 1080x1920.
    if (frame.rotationAngle() != QVideoFrame::Rotation0)
        image = image.transformed(QTransform().rotate(int(frame.rotationAngle())));
    return image;
}

} // namespace zuno::qtmedia
