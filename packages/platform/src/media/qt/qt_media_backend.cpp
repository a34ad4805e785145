/*
 * Makes the library's players and passes retired ones on to the stream retirement; the module
 * reaches the single backend object through the C entry point and sees it only as the abstract
 * MediaBackend.
 */
#include "media/media_backend.h"
#include "media/qt/qt_media_player.h"
#include "media/qt/stream_retirement.h"

#include <memory>

namespace zuno::qtmedia {

namespace {

class QtMediaBackend final : public MediaBackend
{
public:
    std::unique_ptr<MediaPlayer> createPlayer(MediaPlayerOutputs outputs) override
    {
        return std::make_unique<QtMediaPlayer>(outputs);
    }

    void retireStream(std::unique_ptr<MediaPlayer> player) override
    {
        // Every player the module holds is one of ours (the library's own type information).
        auto *ours = dynamic_cast<QtMediaPlayer *>(player.get());
        if (!ours)
            return;
        // Once its parts are taken, `player` is an empty shell, so its destructor deletes nothing
        // of the toolkit's.
        const QtMediaPlayer::Parts parts = ours->takeParts();
        if (parts.player)
            retireStreamedPlayer(parts.player, parts.audio, parts.sink);
    }

    void finishRetired() override { finishRetiredPlayers(); }
    int retiredWaiting() override { return retiredPlayersWaiting(); }
};

} // namespace

} // namespace zuno::qtmedia

// The library's only export (zuno_media.map).
extern "C" __attribute__((visibility("default"))) zuno::MediaBackend *zuno_media_backend(int interface)
{
    if (interface != zuno::kMediaBackendInterface)
        return nullptr;
    // Made at the first matching call and shared by later ones; the caller never owns it.
    static zuno::qtmedia::QtMediaBackend backend;
    return &backend;
}
