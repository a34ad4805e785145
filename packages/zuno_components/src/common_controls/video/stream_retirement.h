#pragma once

class QAudioOutput;
class QMediaPlayer;
class QVideoSink;

namespace zuno {

// Lets a streamed player go without asking the server for anything more. The toolkit's stop
// (and emptying the source, which stops first) seeks to the start, and taking the outputs out
// of a pipeline that still plays flushes it: both make a stream ask the server again for what
// is about to be dropped. So the player is paused and kept, with its video sink and audio
// output, until the pause has settled (the sink's next frame, or at most a second); then its
// outputs go from a paused pipeline, which flushes nothing, and its deletion takes it to its
// null state before anything of it is taken apart. Takes ownership of all three; the player's
// signals are disconnected. The application deletes what is still waiting when it ends.
void retireStreamedPlayer(QMediaPlayer *player, QAudioOutput *audio, QVideoSink *sink);

} // namespace zuno
