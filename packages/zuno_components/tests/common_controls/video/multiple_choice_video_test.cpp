// The multiple-choice control's demonstration video: the muted, looping widget, never a player
// with sound (the information sheet above it plays the same clip with its sound).

#include "video_fixture.h"

using namespace zuno;
using zuno::test::VideoViewTest;

namespace {

VideoController *controllerOf(QQuickItem *view)
{
    return view ? qobject_cast<VideoController *>(view->property("controller").value<QObject *>()) : nullptr;
}

TEST_F(VideoViewTest, AMultipleChoiceVideoPlaysMutedAndLoopingWithoutSound)
{
    const QString url = clipUrl(zuno::test::kSoundClip.path);
    giveAssessment(url, {{QStringLiteral("1"), QStringLiteral("Low")}, {QStringLiteral("2"), QStringLiteral("High")}});
    ASSERT_TRUE(show(R"(
        MultipleChoiceValues {
            width: 375
            assessment: givenAssessment
        })"));
    VideoController *controller = nullptr;
    ASSERT_TRUE(ui->waitUntil(
        [&] {
            controller = controllerOf(ui->findByObjectName(QStringLiteral("multipleChoiceVideo")));
            return controller && controller->running() && controller->framesShown() > 0;
        },
        std::chrono::seconds(15)));
    EXPECT_EQ(controller->volume(), 0.0);
    EXPECT_FALSE(controller->audible());
    EXPECT_TRUE(controller->looping());
    EXPECT_TRUE(container->exists(videoPlayerNotifierProvider(url))) << "the widget's shared controller";
    EXPECT_EQ(ui->findByObjectName(QStringLiteral("zunoVideoPlayer")), nullptr) << "no player with sound";
}

} // namespace
