/*
 * Drives one QMediaPlayer behind the abstract player interface and turns its signals into the
 * owner's callbacks. The constructor connects lambdas that look up the current events at each
 * signal, so setEvents can be called at any time without reconnecting. Frames from the sink are
 * wrapped, not converted, and become pixels only when a picture is asked for its image. After
 * takeParts the object stays callable: playback calls do nothing and the getters answer as a
 * stopped, empty player.
 */
#include "media/qt/qt_media_player.h"

#include "media/qt/freed_memory.h"
#include "media/qt/stream_retirement.h"
#include "media/qt/video_frame_image.h"

#include <QAudioOutput>
#include <QBuffer>
#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QVideoFrame>
#include <QVideoSink>

#include <utility>

namespace zuno::qtmedia {

namespace {

// Holds a QVideoFrame, which shares its buffer on copying, so the pixels stay available for as
// long as the picture lives.
class QtPicture final : public VideoFrame::Picture
{
public:
    explicit QtPicture(QVideoFrame frame) : frame_(std::move(frame)) {}
    QSize size() const override { return frame_.size(); }
    QImage toImage(QImage recycled) const override { return videoFrameImage(frame_, std::move(recycled)); }

private:
    QVideoFrame frame_;
};

MediaStatus statusOf(QMediaPlayer::MediaStatus status)
{
    switch (status) {
    case QMediaPlayer::NoMedia:
        return MediaStatus::NoMedia;
    case QMediaPlayer::LoadingMedia:
        return MediaStatus::Loading;
    case QMediaPlayer::LoadedMedia:
        return MediaStatus::Loaded;
    case QMediaPlayer::StalledMedia:
        return MediaStatus::Stalled;
    case QMediaPlayer::BufferingMedia:
        return MediaStatus::Buffering;
    case QMediaPlayer::BufferedMedia:
        return MediaStatus::Buffered;
    case QMediaPlayer::EndOfMedia:
        return MediaStatus::EndOfMedia;
    case QMediaPlayer::InvalidMedia:
        return MediaStatus::Invalid;
    }
    // The switch has no default, so a compiler can warn of an unhandled enumerator; a value
    // outside them counts as Invalid.
    return MediaStatus::Invalid;
}

MediaError errorOf(QMediaPlayer::Error error)
{
    switch (error) {
    case QMediaPlayer::NoError:
        return MediaError::None;
    case QMediaPlayer::ResourceError:
        return MediaError::Resource;
    case QMediaPlayer::FormatError:
        return MediaError::Format;
    case QMediaPlayer::NetworkError:
        return MediaError::Network;
    case QMediaPlayer::AccessDeniedError:
        return MediaError::Access;
    }
    return MediaError::Resource;
}

} // namespace

VideoFrame qtVideoFrame(const QVideoFrame &frame)
{
    if (!frame.isValid())
        return {};
    return VideoFrame(std::make_shared<QtPicture>(frame));
}

QtMediaPlayer::QtMediaPlayer(MediaPlayerOutputs outputs)
{
    followApplicationForRetirement();
    QMediaPlayer *player = parts_.player = new QMediaPlayer;
    if (outputs.audio) {
        parts_.audio = new QAudioOutput;
        parts_.audio->setVolume(outputs.volume);
        player->setAudioOutput(parts_.audio);
    }
    if (outputs.video) {
        parts_.sink = new QVideoSink;
        player->setVideoSink(parts_.sink);
        // The sender is the sink, so disconnecting the player's own signals does not cut this one;
        // the handle is kept for disconnectAll.
        frames_ =
            QObject::connect(parts_.sink, &QVideoSink::videoFrameChanged, player, [this](const QVideoFrame &frame) {
                // The local pointer keeps the whole set of callbacks alive if this one calls
                // setEvents.
                if (const auto e = events(); e->frameChanged)
                    e->frameChanged(qtVideoFrame(frame));
            });
    }
    QObject::connect(player, &QMediaPlayer::mediaStatusChanged, [this](QMediaPlayer::MediaStatus status) {
        if (const auto e = events(); e->statusChanged)
            e->statusChanged(statusOf(status));
    });
    QObject::connect(player, &QMediaPlayer::errorOccurred, [this](QMediaPlayer::Error error, const QString &) {
        if (const auto e = events(); e->errorOccurred)
            e->errorOccurred(errorOf(error));
    });
    QObject::connect(player, &QMediaPlayer::playbackStateChanged, [this] {
        if (const auto e = events(); e->playbackStateChanged)
            e->playbackStateChanged();
    });
    QObject::connect(player, &QMediaPlayer::positionChanged, [this](qint64 position) {
        if (const auto e = events(); e->positionChanged)
            e->positionChanged(position);
    });
    QObject::connect(player, &QMediaPlayer::durationChanged, [this](qint64 duration) {
        if (const auto e = events(); e->durationChanged)
            e->durationChanged(duration);
    });
    QObject::connect(player, &QMediaPlayer::metaDataChanged, [this] {
        if (const auto e = events(); e->metaDataChanged)
            e->metaDataChanged();
    });
}

QtMediaPlayer::~QtMediaPlayer()
{
    if (!parts_.player)
        return;
    // Cut first, so that signals emitted during the teardown reach no callback. The player then
    // goes before the audio output and sink it was given, which have no parent and are deleted by
    // hand.
    disconnectAll();
    parts_.player->setVideoSink(nullptr);
    delete parts_.player;
    delete parts_.audio;
    delete parts_.sink;
    releaseFreedMediaMemory();
}

void QtMediaPlayer::disconnectAll()
{
    // An empty set rather than null: the lambdas dereference events() without a check.
    events_ = std::make_shared<MediaPlayerEvents>();
    if (frames_)
        QObject::disconnect(frames_);
    parts_.player->disconnect();
}

QtMediaPlayer::Parts QtMediaPlayer::takeParts()
{
    if (parts_.player)
        disconnectAll();
    // All three pointers become null, which is what the destructor and the other methods test.
    return std::exchange(parts_, {});
}

void QtMediaPlayer::setEvents(MediaPlayerEvents events)
{
    events_ = std::make_shared<const MediaPlayerEvents>(std::move(events));
}

void QtMediaPlayer::setSource(const QUrl &url)
{
    if (parts_.player)
        parts_.player->setSource(url);
}

void QtMediaPlayer::setSourceData(const QByteArray &data, const QUrl &name)
{
    if (!parts_.player)
        return;
    // As a child of the player the buffer is deleted only after the player's own destructor has
    // run. It holds its own reference to `data`, so the caller may drop theirs.
    auto *device = new QBuffer(parts_.player);
    device->setData(data);
    device->open(QIODevice::ReadOnly);
    parts_.player->setSourceDevice(device, name);
}

void QtMediaPlayer::play()
{
    if (parts_.player)
        parts_.player->play();
}

void QtMediaPlayer::pause()
{
    if (parts_.player)
        parts_.player->pause();
}

void QtMediaPlayer::setPosition(qint64 positionMs)
{
    if (parts_.player)
        parts_.player->setPosition(positionMs);
}

qint64 QtMediaPlayer::position() const
{
    return parts_.player ? parts_.player->position() : 0;
}

PlaybackState QtMediaPlayer::playbackState() const
{
    if (!parts_.player)
        return PlaybackState::Stopped;
    switch (parts_.player->playbackState()) {
    case QMediaPlayer::PlayingState:
        return PlaybackState::Playing;
    case QMediaPlayer::PausedState:
        return PlaybackState::Paused;
    case QMediaPlayer::StoppedState:
        break;
    }
    return PlaybackState::Stopped;
}

void QtMediaPlayer::setLoops(int loops)
{
    // Any negative count means for ever: -1 and -5 both become Infinite, while 3 is passed on as
    // 3.
    if (parts_.player)
        parts_.player->setLoops(loops < 0 ? QMediaPlayer::Infinite : loops);
}

void QtMediaPlayer::setVolume(float volume)
{
    if (parts_.audio)
        parts_.audio->setVolume(volume);
}

QSize QtMediaPlayer::resolution() const
{
    // A missing entry gives an invalid variant, whose toSize() is an invalid QSize and so counts
    // as empty.
    return parts_.player ? parts_.player->metaData().value(QMediaMetaData::Resolution).toSize() : QSize();
}

} // namespace zuno::qtmedia
