#include "common_controls/video/stream_retirement.h"

#include "media/freed_memory.h"

#include <QAudioOutput>
#include <QCoreApplication>
#include <QMediaPlayer>
#include <QTimer>
#include <QVideoFrame>
#include <QVideoSink>

#include <chrono>
#include <memory>

namespace zuno {

namespace {
// A pause that has not settled by then (a stalled stream) is not waited for any longer.
constexpr std::chrono::milliseconds kSettleLimit{1000};
// After the video sink's frame, for the audio sink's to arrive too.
constexpr std::chrono::milliseconds kAfterFrame{100};
} // namespace

void retireStreamedPlayer(QMediaPlayer *player, QAudioOutput *audio, QVideoSink *sink)
{
    player->disconnect();
    player->setParent(QCoreApplication::instance());
    if (audio)
        audio->setParent(player);
    if (sink)
        sink->setParent(player);
    if (player->playbackState() == QMediaPlayer::PlayingState)
        player->pause();

    auto finished = std::make_shared<bool>(false);
    const auto finish = [player, finished] {
        if (*finished)
            return;
        *finished = true;
        // Not from inside a frame's hand-over, which the decoder waits for.
        QTimer::singleShot(kAfterFrame, player, [player] {
            player->setVideoOutput(static_cast<QObject *>(nullptr));
            delete player;
            releaseFreedMediaMemory();
        });
    };
    if (sink)
        QObject::connect(sink, &QVideoSink::videoFrameChanged, player, [finish](const QVideoFrame &frame) {
            if (frame.isValid())
                finish();
        });
    QTimer::singleShot(kSettleLimit - kAfterFrame, player, finish);
}

} // namespace zuno
