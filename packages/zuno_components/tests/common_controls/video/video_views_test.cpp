#include "video_fixture.h"

#include "common_controls/video/stream_retirement.h"

#include <QPointer>

using namespace zuno;
using zuno::test::kSampleClips;
using zuno::test::processEvents;
using zuno::test::runTask;
using zuno::test::SampleClip;
using zuno::test::VideoViewTest;

namespace {

// Gives null for a missing view as well as for a property that holds no VideoController, so a wait
// can call it from the first poll, before the view exists.
VideoController *controllerOf(QQuickItem *view)
{
    return view ? qobject_cast<VideoController *>(view->property("controller").value<QObject *>()) : nullptr;
}

// The player's controller once it has shown more than `frames` frames; null if it does not within
// 15 s.
VideoController *playing(zuno::test::UiHarness &ui, const char *objectName = "zunoVideoPlayer", int frames = 0)
{
    VideoController *controller = nullptr;
    ui.waitUntil(
        [&] {
            controller = controllerOf(ui.findByObjectName(QLatin1String(objectName)));
            return controller && controller->framesShown() > frames;
        },
        std::chrono::seconds(15));
    return controller && controller->framesShown() > frames ? controller : nullptr;
}

QByteArray withUrl(const char *view, const QString &url)
{
    return QStringLiteral("%1 { width: 375; url: \"%2\" }").arg(QLatin1String(view), url).toUtf8();
}

} // namespace

// The first view streams the clip while its copy downloads; the next view plays the copy and
// asks the server for nothing. This player has sound: a clip with a sound track plays its
// picture on a machine without an audio device too, streamed and from the copy.
TEST_F(VideoViewTest, AFirstViewStreamsAndCachesTheClipASecondPlaysTheCopyWithoutARequest)
{
    for (const SampleClip &sample : kSampleClips) {
        SCOPED_TRACE(sample.file);
        const QString url = clipUrl(sample.path);
        show(withUrl("CachedVideoPlayer", url));
        VideoController *first = playing(*ui);
        ASSERT_TRUE(first);
        EXPECT_FALSE(first->isLocalFile());
        EXPECT_TRUE(first->looping());
        EXPECT_TRUE(first->audible());
        EXPECT_EQ(first->volume(), 1.0) << "this view plays with sound";
        EXPECT_GE(requestsFor(sample.path), 1u);
        ASSERT_TRUE(ui->waitUntil([&] { return cached(url); })) << "the background download keeps the clip";

        ui->unload();
        processEvents();
        server.clearRequests();
        const qint64 sentBefore = *bytesSent[sample.path];

        show(withUrl("CachedVideoPlayer", url));
        VideoController *second = playing(*ui, "zunoVideoPlayer", 5);
        ASSERT_TRUE(second) << "the copy plays on";
        EXPECT_TRUE(second->isLocalFile());
        EXPECT_FALSE(second->hasError());
        EXPECT_EQ(requestsFor(sample.path), 0u);
        EXPECT_EQ(*bytesSent[sample.path] - sentBefore, 0);
        ui->unload();
        processEvents();
    }
}

// A streamed player that goes asks the server for nothing more: its first view costs the
// stream and the background download, not a third request for the start of the clip when the
// player is emptied. Left while playing and left while paused (a page covered), with sound and
// without.
TEST_F(VideoViewTest, LeavingAStreamedClipAsksTheServerForNothingMore)
{
    int run = 0;
    for (const SampleClip &sample : kSampleClips) {
        for (const bool paused : {false, true}) {
            SCOPED_TRACE(testing::Message() << sample.file << (paused ? " paused" : " playing"));
            // A URL of its own each time, so each run is a first view.
            const QString url = clipUrl(sample.path) + QStringLiteral("?run=%1").arg(++run);
            show(withUrl("CachedVideoPlayer", url));
            VideoController *controller = playing(*ui);
            ASSERT_TRUE(controller);
            ASSERT_FALSE(controller->isLocalFile());
            ASSERT_TRUE(ui->waitUntil([&] { return cached(url); }));
            if (paused) {
                controller->pause();
                ASSERT_TRUE(ui->waitUntil([&] { return !controller->running(); }));
            }
            const std::size_t asked = requestsFor(sample.path);
            EXPECT_LE(asked, 2u) << "the stream and the download";

            ui->unload();
            processEvents();
            // A stream that was still playing goes once its pause has settled (within a second).
            ui->waitUntil([] { return false; }, std::chrono::milliseconds(1500));
            EXPECT_EQ(requestsFor(sample.path), asked) << "the teardown asked the server again";

            server.clearRequests();
        }
    }
}

// A streamed player that waits for its pause to settle goes at once when the module goes: it
// must not be left to the application's own destruction, where the media stack is gone.
TEST_F(VideoViewTest, AStreamedPlayerLetGoOfGoesWithTheModule)
{
    const QString url = clipUrl(zuno::test::kSoundClip.path) + QStringLiteral("?module-goes");
    show(withUrl("CachedVideoPlayer", url));
    VideoController *controller = playing(*ui);
    ASSERT_TRUE(controller);
    ASSERT_FALSE(controller->isLocalFile());
    ASSERT_TRUE(controller->running());

    ui->unload();
    processEvents();
    ASSERT_EQ(retiredPlayersWaiting(), 1);
    finishRetiredPlayers();
    EXPECT_EQ(retiredPlayersWaiting(), 0);
    // Nothing of it is left to run later.
    ui->waitUntil([] { return false; }, std::chrono::milliseconds(1200));
    EXPECT_EQ(retiredPlayersWaiting(), 0);
}

// The widget's clip is muted, loops and plays; leaving the page disposes the holder and with it
// the controller.
TEST_F(VideoViewTest, TheWidgetPlaysMutedAndLoopingAndLeavingThePageDisposesItsController)
{
    const QString url = clipUrl(zuno::test::kSoundClip.path);
    show(withUrl("CachedVideoPlayerWidget", url));
    QPointer<VideoController> controller;
    ASSERT_TRUE(ui->waitUntil(
        [&] {
            controller = controllerOf(ui->findByObjectName(QStringLiteral("cachedVideoPlayerWidget")));
            return controller && controller->framesShown() > 0;
        },
        std::chrono::seconds(15)))
        << (controller ? QStringLiteral("init %1 running %2 err %3 out %4")
                             .arg(controller->initialized())
                             .arg(controller->running())
                             .arg(controller->errorText())
                             .arg(controller->videoOutput() != nullptr)
                             .toStdString()
                       : "none");
    EXPECT_TRUE(controller->initialized());
    EXPECT_TRUE(controller->playing());
    EXPECT_TRUE(controller->running());
    EXPECT_TRUE(controller->looping());
    EXPECT_EQ(controller->volume(), 0.0);
    EXPECT_FALSE(controller->audible()) << "muted for good: no audio output at all";
    EXPECT_TRUE(container->exists(videoPlayerNotifierProvider(url)));

    ui->unload();
    processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(container->exists(videoPlayerNotifierProvider(url)));
    EXPECT_TRUE(controller.isNull());
}

// A clip that cannot be had: the widget and the player show EmptyVideo; a download cache that
// fails shows the player's text.
TEST_F(VideoViewTest, ABrokenClipShowsEmptyVideoAndAFailingCacheShowsTheOopsText)
{
    const QString broken = clipUrl("/missing.mp4");
    for (const char *view : {"CachedVideoPlayerWidget", "CachedVideoPlayer"}) {
        SCOPED_TRACE(view);
        show(withUrl(view, broken));
        EXPECT_TRUE(ui->waitForText(QStringLiteral("No video found for this exercise"), std::chrono::seconds(15)))
            << ui->visibleTexts().join(QStringLiteral(" | ")).toStdString();
        ui->unload();
        processEvents();
    }

    *cacheFails = true;
    // Comes after the flag is set: the loop above may have built the cache already, and only a
    // rebuilt one meets the failure.
    container->invalidate(downloadCacheProvider);
    show(withUrl("CachedVideoPlayer", clipUrl()));
    EXPECT_TRUE(ui->waitForText(QStringLiteral("Oops, something unexpected happened")));
    ui->unload();
    processEvents();
    // The same failing cache gives a different text here: the widget falls back to EmptyVideo
    // where the player reports the error.
    show(withUrl("CachedVideoPlayerWidget", clipUrl()));
    EXPECT_TRUE(ui->waitForText(QStringLiteral("No video found for this exercise")));
}

// A player goes with its view: with no view the clip holds no decoder (and a stream asks the
// server for nothing more); a view that comes back gets the clip again, playing as the page
// asked.
TEST_F(VideoViewTest, APlayerGoesWithItsViewAndComesBackWithTheNext)
{
    const QString url = clipUrl();
    ASSERT_TRUE(runTask(container->read(downloadCacheProvider)->fetch(QUrl(url))).size > 0);
    const auto file = runTask(container->read(downloadCacheProvider)->lookup(QUrl(url)));
    ASSERT_TRUE(file.has_value());
    QQuickItem *root = show(QStringLiteral(R"(
        Item {
            property bool first: true
            property bool second: false
            VideoController {
                id: shared
                objectName: "shared"
                cachedFile: ({ "url": "%1", "path": "%2", "size": 1 })
                looping: true
                Component.onCompleted: { shared.initialize(); shared.play() }
            }
            Loader { active: parent.first; sourceComponent: VideoSurface { width: 300; controller: shared } }
            Loader { active: parent.second; sourceComponent: VideoSurface { width: 300; controller: shared } }
        })")
                                .arg(url, file->path)
                                .toUtf8());
    ASSERT_TRUE(root);
    auto *controller = root->findChild<VideoController *>(QStringLiteral("shared"));
    ASSERT_TRUE(controller);
    ASSERT_TRUE(ui->waitUntil(
        [&] { return controller->running() && controller->framesShown() > 0 && controller->position() > 500; },
        std::chrono::seconds(15)));
    ASSERT_NE(controller->videoOutput(), nullptr);

    root->setProperty("first", false);
    ASSERT_TRUE(ui->waitUntil([&] { return controller->videoOutput() == nullptr; }));
    EXPECT_FALSE(controller->running()) << "no view, no decoder";
    EXPECT_TRUE(controller->playing()) << "what the page asked for is kept";
    EXPECT_GT(controller->duration(), 0) << "the clip's length stays known";

    const int framesBefore = controller->framesShown();
    root->setProperty("second", true);
    EXPECT_TRUE(ui->waitUntil([&] { return controller->running() && controller->framesShown() > framesBefore; },
                              std::chrono::seconds(15)));
    EXPECT_FALSE(controller->hasError());
}
