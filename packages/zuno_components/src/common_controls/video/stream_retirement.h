#pragma once

#include <memory>

namespace zuno {

class MediaPlayer;

// Lets a streamed player go without asking the server for anything more (the media library's
// retirement: paused, kept until the pause has settled, then deleted; see
// MediaBackend::retireStream).
void retireStreamedPlayer(std::unique_ptr<MediaPlayer> player);

// Deletes every retired player that is still waiting, now: a player must not outlive the module
// that made it, nor reach the application's own destruction, where the media stack it needs is
// already gone. Called as the module goes (the media library also does it when the application's
// event loop ends). Loads nothing: without players there is nothing to finish.
void finishRetiredPlayers();

// How many retired players are still waiting to go.
int retiredPlayersWaiting();

} // namespace zuno
