/*
 * Writes each playlist and transport call into a shared Log and keeps the resulting playlist state
 * there too, where the getters read it back. No playback moves the position: clear and a seek
 * inside the playlist do.
 */
#include "media/recording_audio_player.h"

namespace zuno {

RecordingAudioPlayer::RecordingAudioPlayer(std::shared_ptr<Log> log) : log_(std::move(log)) {}

RecordingAudioPlayer::~RecordingAudioPlayer()
{
    log_->disposed = true;
}

AudioPlayerFactory RecordingAudioPlayer::factory(std::shared_ptr<Log> log)
{
    return [log]() -> std::unique_ptr<AudioPlayer> {
        // One log can serve several players in turn, so a new player takes back the flag its
        // predecessor's destructor set; the recorded calls and items carry over.
        log->disposed = false;
        return std::make_unique<RecordingAudioPlayer>(log);
    };
}

QCoro::Task<void> RecordingAudioPlayer::attachPlaylist()
{
    log_->calls << QStringLiteral("attach");
    if (log_->failAttach)
        throw AudioPlayerError("the playlist could not be attached");
    co_return;
}

QCoro::Task<void> RecordingAudioPlayer::clear()
{
    log_->calls << QStringLiteral("clear");
    log_->items.clear();
    log_->current = 0;
    co_return;
}

QCoro::Task<void> RecordingAudioPlayer::append(AudioSource source)
{
    const QString url = source.url.toString();
    log_->calls << QStringLiteral("append ") + url;
    log_->items << url;
    co_return;
}

void RecordingAudioPlayer::play()
{
    log_->calls << QStringLiteral("play");
    log_->playing = true;
}

void RecordingAudioPlayer::stop()
{
    log_->calls << QStringLiteral("stop");
    log_->playing = false;
}

QCoro::Task<void> RecordingAudioPlayer::seekToItem(int index)
{
    log_->calls << QStringLiteral("seek %1").arg(index);
    // With two items, seek 2 is recorded but leaves the position alone.
    if (index >= 0 && index < itemCount())
        log_->current = index;
    co_return;
}

} // namespace zuno
