#pragma once

#include "cache/cache_lease.h"
#include "common_controls/video/video_source.h"
#include "media/media_backend.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <stdexcept>

class QTimer;

namespace zuno {

class VideoSink;

// Plays one clip from a local file or a network URL through the media library (its player is
// made at the first initialize; without the library the controller is in its error state).
//
// C++ makes one with VideoController::create (shared, deleted from the event loop); a view that
// owns its controller declares it in QML:
//
//   VideoController { id: controller; url: view.url; cachedFile: view.file; looping: true
//                     Component.onCompleted: { controller.initialize(); controller.play() } }
//   VideoSurface { controller: controller }          // shows the video, pauses it while unseen
//
// `playing` is what the page asked for (play / pause). The clip actually runs only while it is
// initialised, playing, and seen: shown on a page that no other page hides (`pageShown`) and,
// unless background playback is allowed, while the application is in the foreground.
class VideoController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY sourceChanged FINAL)
    Q_PROPERTY(QVariant cachedFile READ cachedFile WRITE setCachedFile NOTIFY sourceChanged FINAL)
    Q_PROPERTY(bool isLocalFile READ isLocalFile NOTIFY sourceChanged FINAL)
    Q_PROPERTY(bool initialized READ initialized NOTIFY changed FINAL)
    Q_PROPERTY(bool hasError READ hasError NOTIFY changed FINAL)
    Q_PROPERTY(bool playing READ playing NOTIFY changed FINAL)
    Q_PROPERTY(bool running READ running NOTIFY changed FINAL)
    Q_PROPERTY(bool looping READ looping WRITE setLooping NOTIFY changed FINAL)
    Q_PROPERTY(double volume READ volume WRITE setVolume NOTIFY changed FINAL)
    Q_PROPERTY(bool audible READ audible WRITE setAudible NOTIFY changed FINAL)
    Q_PROPERTY(double aspectRatio READ aspectRatio NOTIFY changed FINAL)
    // In milliseconds; QML sees them as its own numbers.
    Q_PROPERTY(double position READ position NOTIFY positionChanged FINAL)
    Q_PROPERTY(double duration READ duration NOTIFY changed FINAL)
    Q_PROPERTY(bool pageShown READ pageShown WRITE setPageShown NOTIFY changed FINAL)
    Q_PROPERTY(int framesShown READ framesShown NOTIFY framesShownChanged FINAL)
    Q_PROPERTY(QObject *videoOutput READ videoOutput WRITE setVideoOutput NOTIFY videoOutputChanged FINAL)

public:
    // For QML; the source comes from `url` and `cachedFile`.
    explicit VideoController(QObject *parent = nullptr);
    VideoController(VideoSource source, VideoPlayerOptions options, QObject *parent = nullptr);
    ~VideoController() override;

    // A controller owned by shared pointers; the last one deletes it from the event loop (never
    // inside one of its own signals).
    static std::shared_ptr<VideoController> create(VideoSource source, VideoPlayerOptions options = {});

    const VideoSource &source() const { return source_; }
    const VideoPlayerOptions &options() const { return options_; }

    QString url() const { return url_; }
    void setUrl(const QString &url);
    QVariant cachedFile() const { return cachedFile_; }
    void setCachedFile(const QVariant &file);
    bool isLocalFile() const { return source_.kind == VideoSource::Kind::file; }

    bool initialized() const { return initialized_; }
    bool hasError() const { return !errorText_.isEmpty(); }
    QString errorText() const { return errorText_; }
    bool playing() const { return playing_; }
    bool running() const;
    bool looping() const { return looping_; }
    void setLooping(bool looping);
    double volume() const { return volume_; }
    void setVolume(double volume);
    // Whether the clip's sound is played at all. A silent controller gets no audio output, so a
    // clip whose sound cannot be played (no audio device) still shows its picture. Fixed once
    // the player is made.
    bool audible() const { return audible_; }
    void setAudible(bool audible);
    double aspectRatio() const;
    qint64 position() const;
    qint64 duration() const;
    bool pageShown() const { return pageShown_; }
    void setPageShown(bool shown);
    int framesShown() const { return framesShown_; }
    QObject *videoOutput() const { return videoOutput_; }
    void setVideoOutput(QObject *output);
    bool disposed() const { return disposed_; }

    // Loads the clip; ends when it can play. Throws VideoLoadError when it cannot be loaded (or
    // nothing arrives within the time-out). The caller keeps the controller alive across the wait.
    QCoro::Task<void> initializeAsync();
    // Keeps the played cached file in the cache until the controller is disposed.
    void holdWhilePlaying(CacheLease lease) { lease_ = std::move(lease); }
    const CacheLease &lease() const { return lease_; }

    Q_INVOKABLE void initialize();
    Q_INVOKABLE void play();
    Q_INVOKABLE void pause();
    Q_INVOKABLE void seekTo(qint64 positionMs);
    // Shows the clip's first frame and holds it there, for a clip that is scrubbed, not played:
    // it runs (while it may run at all) until a frame arrives, then pauses.
    Q_INVOKABLE void showFirstFrame();
    // Stops and releases the decoder; the controller does nothing afterwards.
    Q_INVOKABLE void dispose();

Q_SIGNALS:
    void sourceChanged();
    void changed();
    void positionChanged();
    void framesShownChanged();
    void videoOutputChanged();
    void initializedChanged(bool ok);

private:
    void ensurePlayer();
    // `quietStream`: a stream that goes for good asks the server for nothing more.
    void releasePlayer(bool quietStream = false);
    bool reloadAfterBreak();
    void rememberPosition();
    void letViewGo();
    void restartPlayer();
    void applyPendingSeek();
    void seekPlayer(qint64 positionMs);
    void takeFrame(const VideoFrame &frame);
    void showFramesIn(QObject *output);
    void applySource();
    void load();
    void apply();
    void fail(const QString &text);
    void setInitialized();

    VideoSource source_;
    VideoPlayerOptions options_;
    QString url_;
    QVariant cachedFile_;
    std::unique_ptr<MediaPlayer> player_;
    QPointer<QObject> videoOutput_;
    QPointer<VideoSink> sink_;
    QMetaObject::Connection lifecycle_;
    QMetaObject::Connection viewGone_;
    CacheLease lease_;
    bool sourceSet_ = false;
    bool loading_ = false;
    bool initialized_ = false;
    bool playing_ = false;
    bool holdAtFirstFrame_ = false;
    bool firstFrameQueued_ = false; // the pause after the first frame is on its way
    int reloads_ = 0;
    bool retryPending_ = false;
    qint64 pendingSeek_ = -1;
    qint64 lastSeek_ = 0;
    QTimer *seekCheck_ = nullptr;
    int seekTries_ = 0;
    bool looping_ = false;
    bool pageShown_ = true;
    bool disposed_ = false;
    double volume_ = 1.0;
    bool audible_ = true;
    bool soundDropped_ = false;
    bool parked_ = false; // the player was let go with its view
    bool pauseUnsettled_ = false;
    int framesShown_ = 0;
    qint64 knownDuration_ = 0;
    QString errorText_;
};

// A clip that could not be loaded.
class VideoLoadError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace zuno
