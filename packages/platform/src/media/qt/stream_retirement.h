#pragma once

class QAudioOutput;
class QMediaPlayer;
class QVideoSink;

namespace zuno::qtmedia {

// Lets a streamed player go without asking the server for anything more. The toolkit's stop
// (and emptying the source, which stops first) seeks to the start, and taking the outputs out
// of a pipeline that still plays flushes it: both make a stream ask the server again for what
// is about to be dropped. So the player is paused and kept, with its video sink and audio
// output, until the pause has settled (the sink's next frame, or at most a second); then its
// outputs go from a paused pipeline, which flushes nothing, and its deletion takes it to its
// null state before anything of it is taken apart. Takes ownership of all three; the player's
// signals are disconnected. What is still waiting when the module or the application goes is
// deleted then (finishRetiredPlayers), never after the application object.
void retireStreamedPlayer(QMediaPlayer *player, QAudioOutput *audio, QVideoSink *sink);

// Deletes every retired player that is still waiting, now: a player must not outlive the module
// that made it, nor reach the application's own destruction, where the media stack it needs is
// already gone. Called as the module goes and when the application's event loop ends.
void finishRetiredPlayers();

// Watches the application's event loop, so that a player retired after it ended goes at once.
// Called as a player is made (the loop may end before any player is retired).
void followApplicationForRetirement();

// How many retired players are still waiting to go.
int retiredPlayersWaiting();

} // namespace zuno::qtmedia
