#pragma once

#include "media/media_backend.h"

#include <QMetaObject>

#include <memory>

class QAudioOutput;
class QMediaPlayer;
class QVideoFrame;
class QVideoSink;

namespace zuno::qtmedia {

// The toolkit's frame, as the module's views take it.
VideoFrame qtVideoFrame(const QVideoFrame &frame);

// A MediaPlayer over one QMediaPlayer, with its own audio output and video sink when asked for.
// The sink stands alone (never told of a window or a graphics context), so the toolkit makes
// its pipeline's sink element once, and it goes into the player before any source.
class QtMediaPlayer final : public MediaPlayer
{
public:
    explicit QtMediaPlayer(MediaPlayerOutputs outputs);
    ~QtMediaPlayer() override;

    void setEvents(MediaPlayerEvents events) override;
    void setSource(const QUrl &url) override;
    void setSourceData(const QByteArray &data, const QUrl &name) override;
    void play() override;
    void pause() override;
    void setPosition(qint64 positionMs) override;
    qint64 position() const override;
    PlaybackState playbackState() const override;
    void setLoops(int loops) override;
    void setVolume(float volume) override;
    QSize resolution() const override;

    struct Parts
    {
        QMediaPlayer *player = nullptr;
        QAudioOutput *audio = nullptr;
        QVideoSink *sink = nullptr;
    };
    // Hands the toolkit's objects over (to the retirement) with nothing of ours connected to
    // them; this object then owns nothing.
    Parts takeParts();

private:
    // The events as they are when a signal comes: a callback that replaces them keeps itself.
    std::shared_ptr<const MediaPlayerEvents> events() const { return events_; }
    void disconnectAll();

    Parts parts_;
    QMetaObject::Connection frames_;
    std::shared_ptr<const MediaPlayerEvents> events_ = std::make_shared<MediaPlayerEvents>();
};

} // namespace zuno::qtmedia
