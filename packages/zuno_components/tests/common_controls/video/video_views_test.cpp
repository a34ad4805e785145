#include "video_fixture.h"

#include <QPointer>

using namespace zuno;
using zuno::test::processEvents;
using zuno::test::VideoViewTest;

namespace {

VideoController *controllerOf(QQuickItem *view)
{
    return view ? qobject_cast<VideoController *>(view->property("controller").value<QObject *>()) : nullptr;
}

QByteArray withUrl(const char *view, const QString &url)
{
    return QStringLiteral("%1 { width: 375; url: \"%2\" }").arg(QLatin1String(view), url).toUtf8();
}

} // namespace

// The first view streams the clip while its copy downloads; the next view plays the copy and
// asks the server for nothing.
TEST_F(VideoViewTest, AFirstViewStreamsAndCachesTheClipASecondPlaysTheCopyWithoutARequest)
{
    const QString url = clipUrl();
    show(withUrl("CachedVideoPlayer", url));
    VideoController *first = nullptr;
    ASSERT_TRUE(ui->waitUntil(
        [&] {
            first = controllerOf(ui->findByObjectName(QStringLiteral("zunoVideoPlayer")));
            return first && first->framesShown() > 0;
        },
        std::chrono::seconds(15)));
    EXPECT_FALSE(first->isLocalFile());
    EXPECT_TRUE(first->looping());
    EXPECT_EQ(first->volume(), 1.0) << "this view plays with sound";
    EXPECT_GE(requestsFor("/clip.mp4"), 1u);
    ASSERT_TRUE(ui->waitUntil([&] { return cached(url); })) << "the background download keeps the clip";

    ui->unload();
    processEvents();
    server.clearRequests();
    const qint64 sentBefore = *clipBytesSent;

    show(withUrl("CachedVideoPlayer", url));
    VideoController *second = nullptr;
    ASSERT_TRUE(ui->waitUntil(
        [&] {
            second = controllerOf(ui->findByObjectName(QStringLiteral("zunoVideoPlayer")));
            return second && second->framesShown() > 0;
        },
        std::chrono::seconds(15)));
    EXPECT_TRUE(second->isLocalFile());
    EXPECT_EQ(requestsFor("/clip.mp4"), 0u);
    EXPECT_EQ(*clipBytesSent - sentBefore, 0);
}

// The widget's clip is muted, loops and plays; leaving the page disposes the holder and with it
// the controller.
TEST_F(VideoViewTest, TheWidgetPlaysMutedAndLoopingAndLeavingThePageDisposesItsController)
{
    const QString url = clipUrl();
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
    container->invalidate(downloadCacheProvider);
    show(withUrl("CachedVideoPlayer", clipUrl()));
    EXPECT_TRUE(ui->waitForText(QStringLiteral("Oops, something unexpected happened")));
    ui->unload();
    processEvents();
    show(withUrl("CachedVideoPlayerWidget", clipUrl()));
    EXPECT_TRUE(ui->waitForText(QStringLiteral("No video found for this exercise")));
}
