#include "video_fixture.h"

#include "media/media_library.h"

using namespace zuno;
using zuno::test::processEvents;
using zuno::test::runTask;
using zuno::test::VideoViewTest;

// A host that ships the module without its media library: every player shows its error state
// (no spinner waiting for the load's time-out), the page's operations on it do nothing, and
// nothing crashes.
TEST_F(VideoViewTest, WithoutTheMediaLibraryAPlayerShowsItsErrorAtOnce)
{
    MediaLibraryOverride missing(QStringLiteral("/nonexistent/libZunoMedia.so"));

    auto controller = VideoController::create(VideoSource::network(clipUrl()));
    try {
        runTask(controller->initializeAsync());
        ADD_FAILURE() << "initialised without a media library";
    } catch (const VideoLoadError &error) {
        EXPECT_STREQ(error.what(), "The video cannot be played");
    }
    EXPECT_TRUE(controller->hasError());
    EXPECT_FALSE(controller->initialized());
    controller->play();
    controller->seekTo(2000);
    controller->showFirstFrame();
    controller->pause();
    EXPECT_FALSE(controller->running());
    EXPECT_EQ(controller->position(), 0);
    controller->dispose();

    show("CachedVideoPlayer { width: 375; url: \"" + clipUrl().toUtf8() + "\" }");
    QQuickItem *player = nullptr;
    ASSERT_TRUE(ui->waitUntil([&] { return (player = ui->findByObjectName(QStringLiteral("zunoVideoPlayer"))); }));
    auto *shown = qobject_cast<VideoController *>(player->property("controller").value<QObject *>());
    ASSERT_TRUE(shown);
    EXPECT_TRUE(ui->waitUntil([&] { return shown->hasError(); }));
    ui->unload();
    processEvents();
}
