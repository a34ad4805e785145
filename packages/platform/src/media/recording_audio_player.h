#pragma once

#include "media/audio_player.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace zuno {

// An audio player for tests: plays nothing, keeps the playlist and records every call in order,
// as "attach", "clear", "append <url>", "play", "stop", "seek <index>".
//
//   auto recorder = std::make_shared<RecordingAudioPlayer::Log>();
//   auto player = std::make_unique<RecordingAudioPlayer>(recorder);   // the screen owns it
//   ... recorder->calls, recorder->items (the playlist's URLs), recorder->disposed
//
// The log outlives the player, so a test reads it after the screen closed.
class RecordingAudioPlayer final : public AudioPlayer
{
public:
    struct Log
    {
        QStringList calls;
        QStringList items;
        int current = 0;
        bool playing = false;
        bool disposed = false;
        // attachPlaylist throws AudioPlayerError.
        bool failAttach = false;
    };

    explicit RecordingAudioPlayer(std::shared_ptr<Log> log = std::make_shared<Log>());
    ~RecordingAudioPlayer() override;

    // A factory whose players all write to `log`.
    static AudioPlayerFactory factory(std::shared_ptr<Log> log);

    QCoro::Task<void> attachPlaylist() override;
    QCoro::Task<void> clear() override;
    QCoro::Task<void> append(AudioSource source) override;
    void play() override;
    void stop() override;
    QCoro::Task<void> seekToItem(int index) override;

    int itemCount() const override { return static_cast<int>(log_->items.size()); }
    int currentIndex() const override { return log_->current; }
    bool playing() const override { return log_->playing; }

    const Log &log() const { return *log_; }

private:
    std::shared_ptr<Log> log_;
};

} // namespace zuno
