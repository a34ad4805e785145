#include "media/qt/stream_retirement.h"

#include "media/qt/freed_memory.h"

#include <QAudioOutput>
#include <QCoreApplication>
#include <QList>
#include <QMediaPlayer>
#include <QPointer>
#include <QTimer>
#include <QVideoFrame>
#include <QVideoSink>

#include <chrono>
#include <memory>
#include <utility>

namespace zuno::qtmedia {

namespace {
// A pause that has not settled by then (a stalled stream) is not waited for any longer.
constexpr std::chrono::milliseconds kSettleLimit{1000};
// After the video sink's frame, for the audio sink's to arrive too.
constexpr std::chrono::milliseconds kAfterFrame{100};

// The players waiting to go (the GUI thread's).
QList<QPointer<QMediaPlayer>> &waiting()
{
    static QList<QPointer<QMediaPlayer>> players;
    return players;
}

void deletePlayer(QMediaPlayer *player)
{
    waiting().removeAll(player);
    player->setVideoOutput(static_cast<QObject *>(nullptr));
    delete player;
    releaseFreedMediaMemory();
}

// Set once the application's event loop has ended: no timer runs any more, so a player retired
// after that (a view deleted late, as the host tears down) goes at once.
bool &loopEnded()
{
    static bool ended = false;
    return ended;
}
} // namespace

void finishRetiredPlayers()
{
    const QList<QPointer<QMediaPlayer>> players = std::exchange(waiting(), {});
    for (const QPointer<QMediaPlayer> &player : players)
        if (player)
            deletePlayer(player);
}

int retiredPlayersWaiting()
{
    waiting().removeAll(nullptr);
    return static_cast<int>(waiting().size());
}

void followApplicationForRetirement()
{
    static const QMetaObject::Connection atQuit =
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [] {
            loopEnded() = true;
            finishRetiredPlayers();
        });
    Q_UNUSED(atQuit);
}

void retireStreamedPlayer(QMediaPlayer *player, QAudioOutput *audio, QVideoSink *sink)
{
    followApplicationForRetirement();
    player->disconnect();
    player->setParent(QCoreApplication::instance());
    if (audio)
        audio->setParent(player);
    if (sink)
        sink->setParent(player);
    if (loopEnded()) {
        deletePlayer(player);
        return;
    }
    waiting().append(player);
    if (player->playbackState() == QMediaPlayer::PlayingState)
        player->pause();

    auto finished = std::make_shared<bool>(false);
    const auto finish = [player, finished] {
        if (*finished)
            return;
        *finished = true;
        // Not from inside a frame's hand-over, which the decoder waits for.
        QTimer::singleShot(kAfterFrame, player, [player] { deletePlayer(player); });
    };
    if (sink)
        QObject::connect(sink, &QVideoSink::videoFrameChanged, player, [finish](const QVideoFrame &frame) {
            if (frame.isValid())
                finish();
        });
    QTimer::singleShot(kSettleLimit - kAfterFrame, player, finish);
}

} // namespace zuno::qtmedia
