#pragma once

#include "media/video_frame.h"

#include <QObject>
#include <QSize>
#include <QtQml/qqmlregistration.h>

namespace zuno {

// Where a player's frames meet the views: the controller's, handed to its VideoFrameItem, fed
// with each frame the media library decodes (on the GUI thread, while the decoder waits).
class VideoSink : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    using QObject::QObject;

    // The size of the last frame (empty after a flush).
    QSize videoSize() const { return frame_.size(); }
    void setVideoFrame(const VideoFrame &frame)
    {
        frame_ = frame;
        Q_EMIT videoFrameChanged(frame);
    }

Q_SIGNALS:
    void videoFrameChanged(const zuno::VideoFrame &frame);

private:
    VideoFrame frame_;
};

} // namespace zuno
