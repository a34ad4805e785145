#pragma once

#include "media/audio_player.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <vector>

class QNetworkReply;

namespace zuno {

class MediaPlayer;
class Network;

// The real audio player, over the media library (media/media_library.h): one media player per
// loaded item. Given the module's network, it fetches an item from a server itself and plays it
// from memory: the toolkit's own HTTP source crashes on its thread when a player goes while it
// downloads. Without the media library it is silent: the playlist is kept, nothing plays.
class QtAudioPlayer final : public QObject, public AudioPlayer
{
    Q_OBJECT
public:
    explicit QtAudioPlayer(std::shared_ptr<Network> network = nullptr, QObject *parent = nullptr);
    ~QtAudioPlayer() override;

    QCoro::Task<void> attachPlaylist() override;
    QCoro::Task<void> clear() override;
    QCoro::Task<void> append(AudioSource source) override;
    void play() override;
    void stop() override;
    QCoro::Task<void> seekToItem(int index) override;

    int itemCount() const override { return static_cast<int>(items_.size()); }
    int currentIndex() const override { return current_; }
    bool playing() const override { return playing_; }

Q_SIGNALS:
    // An item began to play (its index), and the last item ended.
    void itemStarted(int index);
    void playlistEnded();

private:
    void load(int index);
    void fetch(MediaPlayer *player, const QUrl &url);
    void discard();
    void finishItem();

    std::shared_ptr<Network> network_;
    QPointer<QNetworkReply> fetching_;    // the loaded item's, while it downloads
    std::unique_ptr<MediaPlayer> player_; // the loaded item's
    std::vector<AudioSource> items_;
    int current_ = 0;
    int loaded_ = -1; // the item player_ holds, -1 for none
    bool started_ = false;
    bool playing_ = false;
};

} // namespace zuno
