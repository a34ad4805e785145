#pragma once

#include "media/audio_source.h"

#include <QCoroTask>

#include <functional>
#include <memory>
#include <stdexcept>

namespace zuno {

// The playlist could not be given to the player.
class AudioPlayerError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// An audio player with one playlist: items play one after another; an item that fails to load
// is skipped without a message. Operations that the exercise screens await are tasks; they may
// complete at once.
//
//   co_await player->attachPlaylist();        // may throw AudioPlayerError
//   co_await player->clear();
//   co_await player->append(AudioSource::network(nameUrl));
//   player->play();                           // plays the items as they arrive
//   player->stop();                           // keeps the item and the position: play resumes
//   co_await player->seekToItem(player->itemCount() - 1);   // position zero of the last item
class AudioPlayer
{
public:
    virtual ~AudioPlayer() = default;

    // Makes the (empty at first) playlist the player's source.
    virtual QCoro::Task<void> attachPlaylist() = 0;
    virtual QCoro::Task<void> clear() = 0;
    virtual QCoro::Task<void> append(AudioSource source) = 0;
    virtual void play() = 0;
    virtual void stop() = 0;
    // Position zero of item `index`; an index outside the playlist does nothing.
    virtual QCoro::Task<void> seekToItem(int index) = 0;

    virtual int itemCount() const = 0;
    // The item that plays or would play next (itemCount() once the last one ended).
    virtual int currentIndex() const = 0;
    // Play was called and stop was not (the flag stays on after the last item ended).
    virtual bool playing() const = 0;
};

using AudioPlayerFactory = std::function<std::unique_ptr<AudioPlayer>()>;

} // namespace zuno
