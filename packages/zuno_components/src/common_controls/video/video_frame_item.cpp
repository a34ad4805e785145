/*
 * Carries a sink's frames to the screen in three steps: takeFrame keeps the newest frame and asks
 * for a polish, updatePolish turns it into an image, and updatePaintNode makes a texture of that
 * image. textureStale_ tells the last step that the image has changed, so a mere resize reuses the
 * texture. Hiding the item, taking it out of its window or changing its sink clears the frame and
 * both images.
 */
#include "common_controls/video/video_frame_item.h"

#include <QQuickWindow>
#include <QSGSimpleTextureNode>
#include <QSGTexture>

#include <memory>
#include <utility>

namespace zuno {

namespace {

// The node owns the texture it shows; it is deleted with the node (the item's, or the scene
// graph's when the window goes).
class FrameNode final : public QSGSimpleTextureNode
{
public:
    void show(std::unique_ptr<QSGTexture> texture)
    {
        // The new texture is set before the assignment destroys the old one, so the node never
        // points at a deleted texture.
        setTexture(texture.get());
        texture_ = std::move(texture);
    }

private:
    std::unique_ptr<QSGTexture> texture_;
};

// Scales the picture to the box and centres it: 1920x1080 in a 400x400 box at the origin gives
// 400x225 at (0, 87.5). An empty picture or box gives an empty rectangle.
QRectF fitted(const QSizeF &picture, const QRectF &box)
{
    if (picture.isEmpty() || box.isEmpty())
        return {};
    const QSizeF size = picture.scaled(box.size(), Qt::KeepAspectRatio);
    return {box.x() + (box.width() - size.width()) / 2, box.y() + (box.height() - size.height()) / 2, size.width(),
            size.height()};
}

} // namespace

VideoFrameItem::VideoFrameItem(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

void VideoFrameItem::setVideoSink(VideoSink *sink)
{
    if (sink_ == sink)
        return;
    if (sink_)
        disconnect(sink_, nullptr, this, nullptr);
    sink_ = sink;
    dropFrames();
    // The sink hands frames over on this (the GUI) thread, while the decoder waits.
    if (sink_)
        connect(sink_, &VideoSink::videoFrameChanged, this, &VideoFrameItem::takeFrame);
    Q_EMIT videoSinkChanged();
}

VideoFrameItem::~VideoFrameItem() = default;

QRectF VideoFrameItem::contentRect() const
{
    return fitted(image_.size(), boundingRect());
}

void VideoFrameItem::takeFrame(const VideoFrame &frame)
{
    if (!frame.isValid() || !isVisible() || !window())
        return;
    pending_ = frame;
    polish();
}

void VideoFrameItem::updatePolish()
{
    if (!pending_.isValid())
        return;
    // The picture before last is written over once its texture has let it go.
    QImage image = pending_.toImage(std::move(spare_));
    // Lets go of the frame even when its conversion failed, so the next polish does not try it
    // again.
    pending_ = VideoFrame();
    if (!image.isNull())
        setImage(std::move(image));
}

void VideoFrameItem::setImage(QImage image)
{
    const bool sizeChanged = image.size() != image_.size();
    spare_ = std::exchange(image_, std::move(image));
    textureStale_ = true;
    update();
    if (sizeChanged) {
        Q_EMIT frameChanged();
        Q_EMIT contentRectChanged();
    }
}

void VideoFrameItem::dropFrames()
{
    pending_ = VideoFrame();
    if (!image_.isNull())
        setImage(QImage());
    // Comes last, because setImage has just moved the old picture into spare_.
    spare_ = QImage();
}

QSGNode *VideoFrameItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    auto *node = static_cast<FrameNode *>(oldNode);
    const QRectF target = contentRect();
    if (image_.isNull() || target.isEmpty()) {
        delete node;
        return nullptr;
    }
    if (!node) {
        node = new FrameNode;
        node->setFiltering(QSGTexture::Linear);
        // A new node has no texture yet, even when the image is unchanged, as after the item had
        // an empty size.
        textureStale_ = true;
    }
    if (textureStale_) {
        std::unique_ptr<QSGTexture> texture(window()->createTextureFromImage(image_));
        if (!texture) {
            delete node;
            return nullptr;
        }
        node->show(std::move(texture));
        textureStale_ = false;
    }
    node->setRect(target);
    return node;
}

void VideoFrameItem::itemChange(ItemChange change, const ItemChangeData &value)
{
    if ((change == ItemVisibleHasChanged && !value.boolValue) || (change == ItemSceneChange && !value.window))
        dropFrames();
    QQuickItem::itemChange(change, value);
}

void VideoFrameItem::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // contentRect is in the item's own coordinates, so a move alone leaves it as it was.
    if (newGeometry.size() != oldGeometry.size()) {
        update();
        if (!image_.isNull())
            Q_EMIT contentRectChanged();
    }
}

} // namespace zuno
