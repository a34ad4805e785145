#pragma once

#include "media/video_frame.h"

#include <QByteArray>
#include <QSize>
#include <QUrl>

#include <functional>
#include <memory>

namespace zuno {

// The module's view of the media stack. Qt Multimedia (and the audio libraries it brings) lives
// in a library of its own, libZunoMedia, loaded at the first player (media/media_library.h),
// so a module that shows no video or sound never maps it. Only these abstract types and one C
// entry point cross between the two images: nothing here names a toolkit media type, and no
// exception, typeid or dynamic_cast crosses.

enum class MediaStatus { NoMedia, Loading, Loaded, Stalled, Buffering, Buffered, EndOfMedia, Invalid };
enum class PlaybackState { Stopped, Playing, Paused };
enum class MediaError { None, Resource, Format, Network, Access };

// What a player tells its owner, on the GUI thread. A member left empty is not told. A callback
// may replace the events or empty the player; the one that runs stays alive until it returns.
struct MediaPlayerEvents
{
    std::function<void(MediaStatus)> statusChanged;
    std::function<void(MediaError)> errorOccurred;
    std::function<void()> playbackStateChanged;
    std::function<void(qint64)> positionChanged;
    std::function<void(qint64)> durationChanged;
    std::function<void()> metaDataChanged;
    // Each decoded frame as it arrives, while the decoder waits (an invalid one is a flush).
    std::function<void(const VideoFrame &)> frameChanged;
};

struct MediaPlayerOutputs
{
    // Frames go to `frameChanged`.
    bool video = false;
    // An audio output at `volume`; without one the player has no sound at all and needs no
    // sound device.
    bool audio = false;
    float volume = 1.0f;
};

// One media pipeline. Deleting it takes the pipeline apart at once (emptied first, with
// setSource({}), it reaches its null state before that).
class MediaPlayer
{
public:
    virtual ~MediaPlayer() = default;

    virtual void setEvents(MediaPlayerEvents events) = 0;
    // An empty URL empties the player.
    virtual void setSource(const QUrl &url) = 0;
    // Plays `data` from memory; `name` tells the decoder what it is.
    virtual void setSourceData(const QByteArray &data, const QUrl &name) = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void setPosition(qint64 positionMs) = 0;
    virtual qint64 position() const = 0;
    virtual PlaybackState playbackState() const = 0;
    // -1: for ever.
    virtual void setLoops(int loops) = 0;
    virtual void setVolume(float volume) = 0;
    // The clip's size from its meta data; empty while unknown.
    virtual QSize resolution() const = 0;
};

class MediaBackend
{
public:
    virtual std::unique_ptr<MediaPlayer> createPlayer(MediaPlayerOutputs outputs) = 0;
    // Lets a streamed player go without asking the server for anything more: it is paused and
    // kept until the pause has settled (its next frame, at most a second), then deleted. Its
    // events are no longer told.
    virtual void retireStream(std::unique_ptr<MediaPlayer> player) = 0;
    // Deletes every retired player still waiting, now (the module, or the application, goes).
    virtual void finishRetired() = 0;
    virtual int retiredWaiting() = 0;

protected:
    ~MediaBackend() = default;
};

// The library's one export: `extern "C" MediaBackend *zuno_media_backend(int interface)`, null
// when the library was built for another version of these types.
inline constexpr int kMediaBackendInterface = 1;
inline constexpr char kMediaBackendEntry[] = "zuno_media_backend";
using MediaBackendEntry = MediaBackend *(*)(int interface);

} // namespace zuno
