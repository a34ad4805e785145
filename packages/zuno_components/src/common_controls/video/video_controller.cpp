#include "common_controls/video/video_controller.h"

#include "common_controls/video/stream_retirement.h"
#include "common_controls/video/video_frame_item.h"
#include "common_controls/video/video_sink.h"

#include "lifecycle/app_lifecycle.h"
#include "media/media_library.h"
#include "qml/qml_value.h"

#include <QCoroSignal>
#include <QQmlEngine>
#include <QTimer>

#include <chrono>
#include <cstdlib>

namespace zuno {

namespace {
// A silent server must end in the error state, not in a spinner for ever.
constexpr std::chrono::seconds kLoadTimeout{30};
// The toolkit's pipeline now and then breaks early on a sound clip, streamed or local
// ("internal data stream error", a pad not linked yet) and does not recover; a fresh player
// loads it again and goes on from where it was.
constexpr int kReloads = 2;
// A seek is checked this often, this many times, and is there within this much.
constexpr std::chrono::milliseconds kSeekCheckInterval{200};
constexpr int kSeekTries = 10;
constexpr qint64 kSeekTolerance = 250;

std::optional<CachedFile> cachedFileFrom(const QVariant &value)
{
    // An unset value or a map without a path gives nothing; a missing size becomes 0.
    const QVariant plain = fromQml<QVariant>(value);
    if (!plain.isValid() || plain.isNull())
        return std::nullopt;
    const QVariantMap map = plain.toMap();
    const QString path = map.value(QStringLiteral("path")).toString();
    if (path.isEmpty())
        return std::nullopt;
    return CachedFile{QUrl(map.value(QStringLiteral("url")).toString()), path,
                      map.value(QStringLiteral("size")).toLongLong()};
}
} // namespace

VideoController::VideoController(QObject *parent) : QObject(parent) {}

VideoController::VideoController(VideoSource source, VideoPlayerOptions options, QObject *parent)
    : QObject(parent), source_(std::move(source)), options_(options), url_(source_.url.toString())
{}

VideoController::~VideoController()
{
    // Returns at once if the deleter from create has already disposed of the controller.
    dispose();
}

std::shared_ptr<VideoController> VideoController::create(VideoSource source, VideoPlayerOptions options)
{
    auto *controller = new VideoController(std::move(source), options);
    // QML sees it through holders; it stays C++'s.
    QQmlEngine::setObjectOwnership(controller, QQmlEngine::CppOwnership);
    // The player is released at once, but the object lives until the event loop runs, so a last
    // reference dropped inside one of its own signals does not destroy it there.
    return std::shared_ptr<VideoController>(controller, [](VideoController *c) {
        c->dispose();
        c->deleteLater();
    });
}

void VideoController::setUrl(const QString &url)
{
    // Once applySource has handed the source to the player, it can no longer change.
    if (url == url_ || sourceSet_)
        return;
    url_ = url;
    source_ = VideoSource::of(url_, cachedFileFrom(cachedFile_));
    Q_EMIT sourceChanged();
}

void VideoController::setCachedFile(const QVariant &file)
{
    if (sourceSet_)
        return;
    cachedFile_ = file;
    // Both setters rebuild the source from the two stored values, so QML may set them in either
    // order.
    source_ = VideoSource::of(url_, cachedFileFrom(cachedFile_));
    Q_EMIT sourceChanged();
}

bool VideoController::running() const
{
    return player_ && player_->playbackState() == PlaybackState::Playing;
}

void VideoController::setLooping(bool looping)
{
    if (looping_ == looping)
        return;
    looping_ = looping;
    if (player_)
        player_->setLoops(looping_ ? -1 : 1);
    Q_EMIT changed();
}

void VideoController::setVolume(double volume)
{
    volume = std::clamp(volume, 0.0, 1.0);
    if (volume_ == volume)
        return;
    volume_ = volume;
    if (player_)
        player_->setVolume(static_cast<float>(volume_));
    Q_EMIT changed();
}

void VideoController::setAudible(bool audible)
{
    if (audible_ == audible || player_ || disposed_)
        return;
    audible_ = audible;
    Q_EMIT changed();
}

double VideoController::aspectRatio() const
{
    if (!player_)
        return 1.0;
    const QSize size = player_->resolution();
    if (size.isValid() && size.height() > 0)
        return double(size.width()) / size.height();
    if (sink_ && sink_->videoSize().isValid() && sink_->videoSize().height() > 0)
        return double(sink_->videoSize().width()) / sink_->videoSize().height();
    return 1.0;
}

qint64 VideoController::position() const
{
    return player_ ? player_->position() : 0;
}

qint64 VideoController::duration() const
{
    return knownDuration_;
}

void VideoController::setPageShown(bool shown)
{
    if (pageShown_ == shown)
        return;
    pageShown_ = shown;
    apply();
    Q_EMIT changed();
}

void VideoController::setVideoOutput(QObject *output)
{
    if (videoOutput_ == output)
        return;
    if (!output)
        letViewGo();
    if (viewGone_)
        disconnect(viewGone_);
    if (auto *previous = qobject_cast<VideoFrameItem *>(videoOutput_.data()))
        previous->setVideoSink(nullptr);
    videoOutput_ = output;
    // A view destroyed without being handed back (a Loader's item) goes the same way.
    if (output)
        viewGone_ = connect(output, &QObject::destroyed, this, [this] {
            if (!videoOutput_)
                letViewGo();
        });
    showFramesIn(output);
    Q_EMIT videoOutputChanged();
    if (output && parked_ && !disposed_) {
        parked_ = false;
        restartPlayer();
    }
}

// A view that goes takes the decoder with it: nothing decodes a clip nobody sees. A view that
// comes back gets the clip loaded again, as the page last asked for it.
void VideoController::letViewGo()
{
    if (!player_ || !sourceSet_ || disposed_)
        return;
    rememberPosition();
    releasePlayer(true);
    parked_ = true;
}

void VideoController::ensurePlayer()
{
    if (player_ || disposed_)
        return;
    MediaBackend *backend = mediaBackend();
    if (!backend) {
        // The loader said why, once.
        fail(QStringLiteral("The video cannot be played"));
        return;
    }
    pauseUnsettled_ = false;
    const bool sound = audible_ && !soundDropped_;
    player_ = backend->createPlayer({.video = true, .audio = sound, .volume = static_cast<float>(volume_)});
    player_->setLoops(looping_ ? -1 : 1);
    // The sink is the controller's, so views that come and go never reconfigure the pipeline
    // (the player's own sink goes in before the source: a sink put in after play was asked
    // leaves the toolkit a flush to make at the next pause, and a stream then asks the server
    // again).
    if (!sink_) {
        sink_ = new VideoSink(this);
        showFramesIn(videoOutput_.data());
    }
    MediaPlayerEvents events;
    events.statusChanged = [this](MediaStatus status) {
        switch (status) {
        case MediaStatus::Loaded:
        case MediaStatus::Buffering:
        case MediaStatus::Buffered:
            setInitialized();
            break;
        case MediaStatus::Invalid:
            if (!reloadAfterBreak())
                fail(QStringLiteral("The video cannot be played"));
            break;
        default:
            break;
        }
    };
    events.errorOccurred = [this](MediaError error) {
        if (error == MediaError::None)
            return;
        // A broken pipeline is tried again (a clip that is not there fails again soon).
        if (error == MediaError::Resource && reloadAfterBreak())
            return;
        fail(QStringLiteral("The video cannot be played"));
    };
    events.playbackStateChanged = [this] { Q_EMIT changed(); };
    events.positionChanged = [this](qint64) { Q_EMIT positionChanged(); };
    // The toolkit reports a length of 0 for a moment when the pipeline is flushed (the pause
    // after the first frame); the source is fixed, so the length once known stays.
    events.durationChanged = [this](qint64 duration) {
        if (duration <= 0 || duration == knownDuration_)
            return;
        knownDuration_ = duration;
        Q_EMIT changed();
    };
    events.metaDataChanged = [this] { Q_EMIT changed(); };
    events.frameChanged = [this](const VideoFrame &frame) { takeFrame(frame); };
    player_->setEvents(std::move(events));
    if (!options_.allowBackgroundPlayback)
        lifecycle_ = connect(AppLifecycle::instance(), &AppLifecycle::foregroundChanged, this, [this] { apply(); });
}

void VideoController::showFramesIn(QObject *output)
{
    if (auto *item = qobject_cast<VideoFrameItem *>(output))
        item->setVideoSink(sink_);
}

void VideoController::takeFrame(const VideoFrame &frame)
{
    // The view first, then what the controller makes of it.
    if (sink_)
        sink_->setVideoFrame(frame);
    if (!frame.isValid())
        return;
    pauseUnsettled_ = false;
    ++framesShown_;
    if (holdAtFirstFrame_ && !firstFrameQueued_) {
        firstFrameQueued_ = true;
        // Not from inside the frame's hand-over: the toolkit's decoding thread waits for it
        // to return, and a state change made meanwhile fails the clip ("internal data
        // stream error"). Until then the clip still holds its first frame, so a seek asked
        // for meanwhile waits for the pause instead of being dropped by the starting stream.
        QMetaObject::invokeMethod(
            this,
            [this] {
                firstFrameQueued_ = false;
                if (!holdAtFirstFrame_)
                    return;
                holdAtFirstFrame_ = false;
                pause();
                applyPendingSeek();
            },
            Qt::QueuedConnection);
    }
    if (framesShown_ == 1)
        Q_EMIT changed(); // the first frame also fixes the aspect ratio
    Q_EMIT framesShownChanged();
}

void VideoController::applySource()
{
    if (sourceSet_ || disposed_)
        return;
    sourceSet_ = true;
    loading_ = true;
    load();
}

// The toolkit flushes its pipeline at the first pause or play after a source is set, which
// makes a streamed clip ask the server again for what it already sent (a ranged request).
// Made at once, before anything has arrived, the flush costs nothing.
void VideoController::load()
{
    if (!player_)
        return;
    player_->setSource(source_.url);
    player_->pause();
}

void VideoController::initialize()
{
    ensurePlayer();
    if (player_)
        applySource();
}

QCoro::Task<void> VideoController::initializeAsync()
{
    initialize();
    if (disposed_)
        throw VideoLoadError("the controller was disposed");
    if (!initialized_ && !hasError()) {
        // The result is empty on a time-out. A load that fails or is disposed of emits
        // initializedChanged(false), which also resumes here and ends in the throw below.
        const auto outcome = co_await qCoro(this, &VideoController::initializedChanged, kLoadTimeout);
        if (!outcome) {
            fail(QStringLiteral("The video took too long to load"));
        }
    }
    if (!initialized_)
        throw VideoLoadError(errorText_.isEmpty() ? "the video could not be loaded" : errorText_.toStdString());
}

void VideoController::play()
{
    if (disposed_)
        return;
    const bool was = playing_;
    playing_ = true;
    // Before the load is done this changes nothing in the player; setInitialized calls apply
    // again.
    apply();
    if (!was)
        Q_EMIT changed();
}

void VideoController::pause()
{
    if (disposed_)
        return;
    const bool was = playing_;
    playing_ = false;
    apply();
    if (was)
        Q_EMIT changed();
}

void VideoController::seekTo(qint64 positionMs)
{
    positionMs = std::max<qint64>(0, positionMs);
    // The toolkit drops a seek made while a stream loads again or starts for its first frame;
    // it is made once that is over.
    lastSeek_ = positionMs;
    if ((initialized_ && loading_) || holdAtFirstFrame_)
        pendingSeek_ = positionMs;
    else
        seekPlayer(positionMs);
}

void VideoController::applyPendingSeek()
{
    if (pendingSeek_ >= 0)
        seekPlayer(pendingSeek_);
    pendingSeek_ = -1;
}

// A held clip that has only just paused (after its first frame, or loaded again) can drop a
// seek, the more so on a busy machine: it is asked again, a few times, until the clip is there.
void VideoController::seekPlayer(qint64 positionMs)
{
    if (!player_ || disposed_)
        return;
    player_->setPosition(positionMs);
    seekTries_ = 0;
    if (!seekCheck_) {
        seekCheck_ = new QTimer(this);
        seekCheck_->setInterval(kSeekCheckInterval);
        connect(seekCheck_, &QTimer::timeout, this, [this] {
            const bool settled = !player_ || disposed_ || playing_ || ++seekTries_ > kSeekTries ||
                                 std::abs(player_->position() - lastSeek_) <= kSeekTolerance;
            if (settled)
                seekCheck_->stop();
            else
                player_->setPosition(lastSeek_);
        });
    }
    seekCheck_->start();
}

void VideoController::showFirstFrame()
{
    if (disposed_ || framesShown_ > 0)
        return;
    // Set before play, so that the first frame to arrive already finds the flag and pauses the
    // clip.
    holdAtFirstFrame_ = true;
    play();
}

void VideoController::apply()
{
    if (!player_ || !initialized_ || disposed_)
        return;
    const bool foreground = options_.allowBackgroundPlayback || AppLifecycle::instance()->foreground();
    const bool run = playing_ && pageShown_ && foreground;
    if (run && player_->playbackState() != PlaybackState::Playing)
        player_->play();
    else if (!run && player_->playbackState() == PlaybackState::Playing) {
        player_->pause();
        pauseUnsettled_ = true; // until the sink's next frame: the pipeline still plays till then
    }
}

bool VideoController::reloadAfterBreak()
{
    if (retryPending_)
        return true; // one break reports itself more than once
    if (disposed_ || !player_ || reloads_ >= kReloads)
        return false;
    ++reloads_;
    retryPending_ = true;
    rememberPosition();
    // Not from inside the failing player's own signal.
    QMetaObject::invokeMethod(
        this,
        [this] {
            retryPending_ = false;
            if (disposed_)
                return;
            releasePlayer();
            // The last try goes without sound: the picture matters more than a sound track
            // that cannot be played.
            if (reloads_ >= kReloads)
                soundDropped_ = true;
            restartPlayer();
        },
        Qt::QueuedConnection);
    return true;
}

void VideoController::rememberPosition()
{
    // Where to go on once loaded again (a seek meanwhile moves it): a held clip where it was
    // last sent, a running one where it got to; a player that broke while loading again never
    // got anywhere.
    if (pendingSeek_ < 0 && !(initialized_ && loading_) && player_) {
        const qint64 at = playing_ && !holdAtFirstFrame_ ? player_->position() : lastSeek_;
        if (at > 0)
            pendingSeek_ = at;
    }
    loading_ = true;
}

void VideoController::restartPlayer()
{
    if (initialized_ && !playing_) {
        // A held clip shows its frame again.
        holdAtFirstFrame_ = true;
        playing_ = true;
    }
    ensurePlayer();
    load();
}

void VideoController::setInitialized()
{
    if (!loading_)
        return;
    if (initialized_) {
        // A stream loaded again: back to where it was, as the page asked.
        loading_ = false;
        // For a held clip the seek waits for the first frame instead, where the frame handler
        // makes it.
        if (!holdAtFirstFrame_)
            applyPendingSeek();
        apply();
        return;
    }
    loading_ = false;
    initialized_ = true;
    // Comes before the signals, so a play() made during the load has reached the player by the
    // time listeners hear of it.
    apply();
    Q_EMIT changed();
    Q_EMIT initializedChanged(true);
}

void VideoController::fail(const QString &text)
{
    // After a successful load the first error text stays.
    if (initialized_ && hasError())
        return;
    const bool wasLoading = loading_;
    loading_ = false;
    errorText_ = text;
    Q_EMIT changed();
    // Only a load in progress has someone waiting for its outcome.
    if (wasLoading)
        Q_EMIT initializedChanged(false);
}

void VideoController::dispose()
{
    if (disposed_)
        return;
    disposed_ = true;
    playing_ = false;
    if (loading_) {
        // A load that waits ends now instead of at its time-out.
        loading_ = false;
        errorText_ = QStringLiteral("The video was closed");
        Q_EMIT initializedChanged(false);
    }
    releasePlayer(true);
    lease_.release();
}

void VideoController::releasePlayer(bool quietStream)
{
    if (lifecycle_)
        disconnect(lifecycle_);
    if (!player_)
        return;
    player_->setEvents({});
    const auto state = player_->playbackState();
    if (quietStream && source_.kind == VideoSource::Kind::network && state != PlaybackState::Stopped) {
        if (state == PlaybackState::Playing || pauseUnsettled_) {
            // The view's sink goes with the player; a next player gets a new one.
            if (auto *item = qobject_cast<VideoFrameItem *>(videoOutput_.data()))
                item->setVideoSink(nullptr);
            delete sink_.data();
            retireStreamedPlayer(std::move(player_));
            return;
        }
        // Paused for a while: its outputs go without a flush, and its deletion takes it to
        // its null state (stopping it would seek, and the stream would ask the server again).
    } else {
        // Emptied first: the pipeline reaches its null state here, before it is taken apart (a
        // network source torn down mid-transfer crashes its HTTP thread).
        player_->setSource(QUrl());
    }
    player_.reset();
}

} // namespace zuno
