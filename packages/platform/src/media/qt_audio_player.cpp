#include "media/qt_audio_player.h"

#include "media/media_library.h"
#include "net/network.h"

#include <QNetworkReply>

#include <memory>

namespace zuno {

namespace {
// A spoken name or form tip is some tens of kilobytes; a larger answer is not one.
constexpr qint64 kMaxItemBytes = 16 * 1024 * 1024;

bool fromServer(const QUrl &url)
{
    return url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
}
} // namespace

QtAudioPlayer::QtAudioPlayer(std::shared_ptr<Network> network, QObject *parent)
    : QObject(parent), network_(std::move(network))
{}

QtAudioPlayer::~QtAudioPlayer()
{
    discard();
}

QCoro::Task<void> QtAudioPlayer::attachPlaylist()
{
    co_return;
}

QCoro::Task<void> QtAudioPlayer::clear()
{
    items_.clear();
    current_ = 0;
    discard();
    co_return;
}

QCoro::Task<void> QtAudioPlayer::append(AudioSource source)
{
    items_.push_back(std::move(source));
    // Play was called while the playlist was empty, being refilled or past its end: the item
    // that arrives at the current position starts.
    if (playing_ && loaded_ < 0 && current_ == itemCount() - 1)
        load(current_);
    co_return;
}

void QtAudioPlayer::play()
{
    playing_ = true;
    if (current_ >= itemCount())
        return;
    if (loaded_ != current_ || !player_)
        load(current_);
    else
        player_->play();
}

void QtAudioPlayer::stop()
{
    // Pausing keeps the position, so the next play resumes where this one stopped.
    playing_ = false;
    if (player_ && player_->playbackState() == PlaybackState::Playing)
        player_->pause();
}

QCoro::Task<void> QtAudioPlayer::seekToItem(int index)
{
    if (index < 0 || index >= itemCount())
        co_return;
    current_ = index;
    if (loaded_ == index && player_) {
        player_->setPosition(0);
        if (playing_)
            player_->play();
    } else {
        load(index);
    }
    co_return;
}

// Each item gets a media player of its own, so that a late error or end of an item left behind
// can never move the playlist on a second time.
void QtAudioPlayer::load(int index)
{
    discard();
    MediaBackend *backend = mediaBackend();
    if (!backend)
        return; // silent (the loader said why, once)
    loaded_ = index;
    started_ = false;
    player_ = backend->createPlayer({.video = false, .audio = true});
    MediaPlayer *player = player_.get();
    const auto current = [this, player] { return player == player_.get(); };
    MediaPlayerEvents events;
    events.statusChanged = [this, current](MediaStatus status) {
        if (current() && (status == MediaStatus::EndOfMedia || status == MediaStatus::Invalid))
            finishItem();
    };
    // A source that cannot be opened or decoded is skipped; nothing is reported.
    events.errorOccurred = [this, current](MediaError error) {
        if (current() && error != MediaError::None)
            finishItem();
    };
    // An item has started once its sound runs (a failing source is "playing" until it fails).
    events.positionChanged = [this, current](qint64 position) {
        if (current() && position > 0 && !started_) {
            started_ = true;
            Q_EMIT itemStarted(loaded_);
        }
    };
    player->setEvents(std::move(events));
    const QUrl &url = items_[static_cast<std::size_t>(index)].url;
    if (network_ && fromServer(url)) {
        fetch(player, url);
        return;
    }
    player->setSource(url);
    if (playing_)
        player->play();
}

void QtAudioPlayer::fetch(MediaPlayer *player, const QUrl &url)
{
    QNetworkReply *reply = network_->start(HttpRequest{"GET", url, {}, {}, {}});
    fetching_ = reply;
    connect(reply, &QNetworkReply::downloadProgress, this, [reply](qint64 received, qint64) {
        if (received > kMaxItemBytes)
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, player] {
        reply->deleteLater();
        if (reply != fetching_ || player != player_.get())
            return;
        fetching_ = nullptr;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply->error() != QNetworkReply::NoError || status != 200) {
            finishItem(); // skipped, as an item that cannot be played
            return;
        }
        player->setSourceData(reply->readAll(), reply->url());
        if (playing_)
            player->play();
    });
}

void QtAudioPlayer::discard()
{
    loaded_ = -1;
    if (fetching_) {
        QNetworkReply *reply = fetching_;
        fetching_ = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    if (!player_)
        return;
    std::shared_ptr<MediaPlayer> old = std::move(player_);
    old->setEvents({});
    // Emptied first, so its pipeline reaches its null state here: a network source torn down
    // mid-transfer crashes its HTTP thread. (Stopping would seek, and ask the server again.)
    old->setSource(QUrl());
    // Possibly inside one of its own callbacks: deleted from the event loop (or with this
    // player, whichever comes first).
    QMetaObject::invokeMethod(
        this, [old] {}, Qt::QueuedConnection);
}

void QtAudioPlayer::finishItem()
{
    ++current_;
    discard();
    if (current_ >= itemCount()) {
        // Past the end: an item appended later waits for a seek or a play (or starts, see append).
        Q_EMIT playlistEnded();
        return;
    }
    if (playing_)
        load(current_);
}

} // namespace zuno
