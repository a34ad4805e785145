#include "media/media_library.h"
#include "media/qt_audio_player.h"

#include "support/async.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <dlfcn.h>

#include <cstring>

using namespace zuno;
using zuno::test::runTask;

namespace {

// The zuno.media warnings written while it lives.
class MediaWarnings
{
public:
    MediaWarnings() { previous_ = qInstallMessageHandler(&MediaWarnings::handle); }
    ~MediaWarnings() { qInstallMessageHandler(previous_); }
    static QStringList &lines()
    {
        static QStringList seen;
        return seen;
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        if (type == QtWarningMsg && context.category && std::strcmp(context.category, "zuno.media") == 0)
            lines() << text;
    }
    QtMessageHandler previous_;
};

QString systemLibrary()
{
    Dl_info info{};
    dladdr(reinterpret_cast<void *>(&dlopen), &info);
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).canonicalFilePath();
}

} // namespace

// The library lies beside the code that opens it (here the test program's own folder) and
// gives one backend, however often it is asked.
TEST(MediaLibraryTest, TheLibraryBesideTheModuleLoadsOnce)
{
    const QString path = mediaLibraryPath();
    ASSERT_TRUE(QFileInfo(path).isAbsolute()) << path.toStdString();
    EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();
    QString error;
    MediaBackend *backend = loadMediaBackend(path, &error);
    ASSERT_NE(backend, nullptr) << error.toStdString();
    EXPECT_EQ(loadMediaBackend(path), backend);
    EXPECT_EQ(mediaBackend(), backend);
    EXPECT_EQ(loadedMediaBackend(), backend);
}

// What cannot be the media library is refused with what is wrong, never opened by a search of
// the loader's paths (a bare or relative name) and never a crash.
TEST(MediaLibraryTest, WhatIsNotTheMediaLibraryIsRefusedWithWhatIsWrong)
{
    QTemporaryDir dir;
    const QString text = dir.filePath(QStringLiteral("libZunoMedia.so"));
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'x')); // not a library
    file.close();

    const struct
    {
        QString path;
        const char *why;
    } cases[] = {
        {dir.filePath(QStringLiteral("missing/libZunoMedia.so")), "No such file"},
        {text, "invalid ELF header"},
        {systemLibrary(), "zuno_media_backend"},
        {QStringLiteral("libZunoMedia.so"), "no absolute path"},
        {QStringLiteral("bin/libZunoMedia.so"), "no absolute path"},
        {QString(), "no absolute path"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        QString error;
        EXPECT_EQ(loadMediaBackend(c.path, &error), nullptr);
        EXPECT_TRUE(error.contains(QLatin1String(c.why))) << error.toStdString();
    }
}

// A host that ships the module without its media library: a clear message, once, and audio
// that stays silent (the playlist is kept, nothing plays, nothing crashes); the real library
// comes back afterwards.
TEST(MediaLibraryTest, WithoutTheLibraryAudioIsSilentAndTheMessageSaysWhy)
{
    MediaWarnings warnings;
    MediaWarnings::lines().clear();
    {
        MediaLibraryOverride missing(QStringLiteral("/nonexistent/libZunoMedia.so"));
        for (int round = 0; round < 2; ++round) {
            QtAudioPlayer player;
            int started = 0;
            QObject::connect(&player, &QtAudioPlayer::itemStarted, [&started] { ++started; });
            runTask(player.attachPlaylist());
            runTask(player.append(AudioSource::asset(QUrl(QStringLiteral("qrc:/none.mp3")))));
            runTask(player.append(AudioSource::network(QStringLiteral("http://127.0.0.1:1/name.mp3"))));
            player.play();
            runTask(player.seekToItem(1));
            player.stop();
            player.play();
            zuno::test::processEvents(5);
            EXPECT_EQ(started, 0);
            EXPECT_EQ(player.itemCount(), 2);
            EXPECT_EQ(player.currentIndex(), 1);
            EXPECT_TRUE(player.playing());
        }
        EXPECT_EQ(loadedMediaBackend(), nullptr);
    }
    ASSERT_EQ(MediaWarnings::lines().size(), 1) << MediaWarnings::lines().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(MediaWarnings::lines().first().contains(QLatin1String("/nonexistent/libZunoMedia.so")));
    EXPECT_TRUE(MediaWarnings::lines().first().contains(QLatin1String("cannot be loaded")));
    EXPECT_NE(mediaBackend(), nullptr);
}
