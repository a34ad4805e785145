#pragma once

#include <QImage>
#include <QVideoFrame>

namespace zuno::qtmedia {

// The picture of a video frame, upright, on the CPU: the planar and semi-planar 4:2:0 formats
// that decoders give (YUV420P, YV12, NV12, NV21) and the 32-bit RGB ones are converted here;
// anything else goes through QVideoFrame::toImage. (toImage converts every frame on a GPU
// context of its own, made on the calling thread and kept until exit: on the GUI thread that
// is a second GL context for the whole process.) Null for an invalid frame. The picture is
// written into `recycled` when nothing else holds it and it fits, so a playing clip does not
// allocate a picture per frame.
QImage videoFrameImage(const QVideoFrame &frame, QImage recycled = {});

} // namespace zuno::qtmedia
