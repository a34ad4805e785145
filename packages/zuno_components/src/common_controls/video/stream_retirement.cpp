/*
 * Passes retirement calls on to the media backend if one is loaded.
 */
#include "common_controls/video/stream_retirement.h"

#include "media/media_library.h"

namespace zuno {

void retireStreamedPlayer(std::unique_ptr<MediaPlayer> player)
{
    // Without a backend the player is not handed over and is deleted with the parameter.
    if (MediaBackend *backend = loadedMediaBackend())
        backend->retireStream(std::move(player));
}

void finishRetiredPlayers()
{
    if (MediaBackend *backend = loadedMediaBackend())
        backend->finishRetired();
}

int retiredPlayersWaiting()
{
    MediaBackend *backend = loadedMediaBackend();
    return backend ? backend->retiredWaiting() : 0;
}

} // namespace zuno
