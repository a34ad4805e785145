#include "media/qt_audio_player.h"
#include "net/network.h"

#include "support/async.h"
#include "support/fixture_server.h"

#include <gtest/gtest.h>

#include <QDataStream>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <cmath>

using namespace zuno;
using zuno::test::runTask;
using zuno::test::waitUntil;

namespace {

// A short tone as a WAV file (mono, 16 bit, 8 kHz) in a folder that lives as long as the test
// program.
QUrl sound(const char *name, int milliseconds = 300)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromLatin1(name) + QStringLiteral(".wav"));
    if (!QFile::exists(path)) {
        const quint32 rate = 8000;
        const quint32 samples = rate * static_cast<quint32>(milliseconds) / 1000;
        QByteArray data;
        QDataStream out(&data, QIODevice::WriteOnly);
        out.setByteOrder(QDataStream::LittleEndian);
        out.writeRawData("RIFF", 4);
        out << quint32(36 + samples * 2);
        out.writeRawData("WAVEfmt ", 8);
        out << quint32(16) << quint16(1) << quint16(1) << rate << quint32(rate * 2) << quint16(2) << quint16(16);
        out.writeRawData("data", 4);
        out << quint32(samples * 2);
        for (quint32 i = 0; i < samples; ++i)
            out << qint16(8000 * std::sin(2 * M_PI * 440 * i / rate));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
            ADD_FAILURE() << "cannot write " << path.toStdString();
    }
    return QUrl::fromLocalFile(path);
}

struct Played
{
    QList<int> started;
    int ended = 0;
};

void record(QtAudioPlayer &player, Played &played)
{
    QObject::connect(&player, &QtAudioPlayer::itemStarted, [&played](int index) {
        if (played.started.isEmpty() || played.started.last() != index)
            played.started << index;
    });
    QObject::connect(&player, &QtAudioPlayer::playlistEnded, [&played] { ++played.ended; });
}

} // namespace

// The real player on real files: the items play one after another, and a source that cannot be
// loaded is passed over without stopping the rest.
TEST(QtAudioPlayerTest, PlaysItsItemsInOrderAndSkipsOneThatFails)
{
    QtAudioPlayer player;
    Played played;
    record(player, played);
    runTask(player.attachPlaylist());
    runTask(player.append(AudioSource::asset(sound("first"))));
    runTask(player.append(AudioSource::network(QStringLiteral("http://127.0.0.1:1/missing.mp3"))));
    runTask(player.append(AudioSource::asset(sound("second"))));
    player.play();

    ASSERT_TRUE(waitUntil([&] { return played.ended == 1; }, std::chrono::seconds(20)))
        << "started: " << played.started.size();
    EXPECT_EQ(played.started, (QList<int>{0, 2}));
    EXPECT_EQ(player.currentIndex(), 3);
    EXPECT_TRUE(player.playing());
}

// Stop keeps the item (a later play resumes it); a seek goes to the start of an item; a play on
// an empty playlist starts the first item that arrives (a playlist refilled without waiting).
TEST(QtAudioPlayerTest, StopKeepsTheItemSeekPicksOneAndAnItemAppendedWhilePlayingStarts)
{
    QtAudioPlayer player;
    Played played;
    record(player, played);
    player.play();
    runTask(player.append(AudioSource::asset(sound("long", 1500))));
    ASSERT_TRUE(waitUntil([&] { return played.started == QList<int>{0}; }));

    player.stop();
    EXPECT_FALSE(player.playing());
    EXPECT_EQ(player.currentIndex(), 0);
    runTask(player.append(AudioSource::asset(sound("first"))));
    runTask(player.seekToItem(1));
    EXPECT_EQ(player.currentIndex(), 1);
    zuno::test::processEvents();
    EXPECT_EQ(played.started, QList<int>{0}) << "a seek while stopped does not play";

    player.play();
    ASSERT_TRUE(waitUntil([&] { return played.ended == 1; }, std::chrono::seconds(20)));
    EXPECT_EQ(played.started, (QList<int>{0, 1}));

    runTask(player.seekToItem(7));
    EXPECT_EQ(player.currentIndex(), 2) << "an index outside the playlist does nothing";

    runTask(player.clear());
    EXPECT_EQ(player.itemCount(), 0);
    EXPECT_EQ(player.currentIndex(), 0);
}

// Items from a server come through the module's network and play from memory, never through
// the toolkit's own HTTP source (which crashed on its thread when a player went mid-download);
// an item the server does not have is skipped, and a player that goes while an item downloads
// ends that download.
TEST(QtAudioPlayerTest, AnItemFromAServerComesThroughTheModulesNetwork)
{
    QFile file(sound("served").toLocalFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    zuno::test::FixtureServer server;
    server.on("GET", "/name.wav", zuno::test::FixtureResponse{200, file.readAll().toStdString(), "audio/wav"});
    server.on("GET", "/slow.wav", zuno::test::FixtureResponse{200, "RIFF", "audio/wav", false, 3000});
    auto network = std::make_shared<Network>();

    {
        QtAudioPlayer player(network);
        Played played;
        record(player, played);
        runTask(player.append(AudioSource::network(server.baseUrl() + QStringLiteral("/missing.wav"))));
        runTask(player.append(AudioSource::network(server.baseUrl() + QStringLiteral("/name.wav"))));
        player.play();
        ASSERT_TRUE(waitUntil([&] { return played.ended == 1; }, std::chrono::seconds(20)));
        EXPECT_EQ(played.started, (QList<int>{1}));
    }
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    for (const auto &request : requests)
        EXPECT_EQ(request.header("user-agent").find("GStreamer"), std::string::npos) << request.header("user-agent");

    {
        QtAudioPlayer player(network);
        runTask(player.append(AudioSource::network(server.baseUrl() + QStringLiteral("/slow.wav"))));
        player.play();
        ASSERT_TRUE(waitUntil([&] { return server.requests().size() == 3; }));
    } // gone mid-download: nothing is left to resume on a freed player
    zuno::test::processEvents(20);
}
