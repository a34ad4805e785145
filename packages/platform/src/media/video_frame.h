#pragma once

#include <QImage>
#include <QSize>

#include <memory>
#include <utility>

namespace zuno {

// A decoded video frame, handed from the media library to the module's views without the
// module touching the toolkit's media types. The picture is made only when it is drawn (the
// view converts the newest frame at its next polish), so frames that no redraw shows cost no
// conversion. Holding a frame holds the decoder's buffer, as the toolkit's own frame does.
class VideoFrame
{
public:
    // The media library's side of a frame.
    class Picture
    {
    public:
        virtual ~Picture() = default;
        virtual QSize size() const = 0;
        // The picture, upright; written into `recycled` when nothing else holds it and it fits.
        virtual QImage toImage(QImage recycled) const = 0;
    };

    // An empty frame: a flush, or nothing yet.
    VideoFrame() = default;
    explicit VideoFrame(std::shared_ptr<const Picture> picture) : picture_(std::move(picture)) {}

    bool isValid() const { return picture_ != nullptr; }
    QSize size() const { return picture_ ? picture_->size() : QSize(); }
    QImage toImage(QImage recycled = {}) const { return picture_ ? picture_->toImage(std::move(recycled)) : QImage(); }

private:
    std::shared_ptr<const Picture> picture_;
};

} // namespace zuno
