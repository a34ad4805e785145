#pragma once

#include "common_controls/video/video_sink.h"
#include "media/video_frame.h"

#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QRectF>
#include <QSize>
#include <QtQml/qqmlregistration.h>

namespace zuno {

// Draws the frames of a video sink, fitted into the item at the clip's aspect ratio
// (PreserveAspectFit). The sink is a player's (VideoController's, handed over through its
// `videoOutput`), not the item's: it stands alone, never told about a window or a graphics
// context, so the toolkit makes its pipeline's sink element once and never swaps it when the
// item changes window or render state, and views that come and go never reconfigure a
// pipeline. Frames are taken only while the item is visible (a hidden item keeps neither a
// frame nor its picture); the picture's texture goes with the item's scene-graph node. An empty
// frame (a flush) keeps the last picture, so a seek or a loop does not blink.
class VideoFrameItem : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zuno::VideoSink *videoSink READ videoSink WRITE setVideoSink NOTIFY videoSinkChanged FINAL)
    Q_PROPERTY(bool hasFrame READ hasFrame NOTIFY frameChanged FINAL)
    // The size of the picture shown, in the clip's pixels; empty when none.
    Q_PROPERTY(QSize frameSize READ frameSize NOTIFY frameChanged FINAL)
    // Where the picture is drawn, in the item's coordinates.
    Q_PROPERTY(QRectF contentRect READ contentRect NOTIFY contentRectChanged FINAL)

public:
    explicit VideoFrameItem(QQuickItem *parent = nullptr);
    ~VideoFrameItem() override;

    VideoSink *videoSink() const { return sink_; }
    // The sink whose frames are drawn (null: none). A new sink shows nothing until its first
    // frame.
    void setVideoSink(VideoSink *sink);
    bool hasFrame() const { return !image_.isNull(); }
    QSize frameSize() const { return image_.size(); }
    QRectF contentRect() const;

Q_SIGNALS:
    void videoSinkChanged();
    void frameChanged();
    void contentRectChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;
    void updatePolish() override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void takeFrame(const VideoFrame &frame);
    void dropFrames();
    void setImage(QImage image);

    QPointer<VideoSink> sink_;
    // The newest frame, converted at the next polish: the decoder waits while a frame is handed
    // over, and of several frames between two redraws only the last is drawn.
    VideoFrame pending_;
    QImage image_;
    QImage spare_;
    bool textureStale_ = false;
};

} // namespace zuno
