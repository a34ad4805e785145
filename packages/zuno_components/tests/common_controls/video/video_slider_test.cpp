// The assessments' video slider over the download cache: a clip without a copy streams while
// the copy downloads; with a copy it plays the file and asks the server for nothing.

#include "video_fixture.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>

using namespace zuno;
using zuno::test::kSampleClips;
using zuno::test::processEvents;
using zuno::test::SampleClip;
using zuno::test::VideoViewTest;

namespace {

class VideoSliderTest : public VideoViewTest
{
protected:
    QQuickItem *showSlider(const QString &url)
    {
        giveAssessment(url);
        return show(QByteArray(R"(
            Item {
                property var reported: []
                width: 375; height: 800
                VideoSliderValues {
                    objectName: "scrub"
                    width: parent.width
                    assessment: givenAssessment
                    onPicked: value => parent.reported = parent.reported.concat([value])
                }
            })"));
    }
    VideoController *controller() const
    {
        QQuickItem *scrub = ui->findByObjectName(QStringLiteral("scrub"));
        return scrub ? qobject_cast<VideoController *>(scrub->property("controller").value<QObject *>()) : nullptr;
    }
    QQuickItem *slider() const { return ui->findByObjectName(QStringLiteral("custom-slider")); }
    QStringList reported() const { return ui->root()->property("reported").toStringList(); }
    // Waits until the clip is ready and its slider shows.
    ::testing::AssertionResult ready()
    {
        if (ui->waitUntil([&] { return controller() && controller()->initialized() && ui->isShown(slider()); },
                          std::chrono::seconds(15)))
            return ::testing::AssertionSuccess();
        VideoController *c = controller();
        return ::testing::AssertionFailure()
               << "not ready: controller " << (c ? "made" : "missing") << ", initialized " << (c && c->initialized())
               << ", error '" << (c ? c->errorText().toStdString() : "") << "', local file " << (c && c->isLocalFile());
    }
    static void increase(QQuickItem *item)
    {
        QAccessible::queryAccessibleInterface(item)->actionInterface()->doAction(
            QAccessibleActionInterface::increaseAction());
        processEvents();
    }
};

// A clip without a copy streams, held at its first frame, while its copy downloads; the next
// time the copy plays and nothing is asked of the server. The same with a sound track: the
// scrubbed clip has no audio output at all, so the machine's lack of a sound device is no
// matter (the copy of such a clip used to fail at its first frame).
TEST_F(VideoSliderTest, AClipWithoutACopyStreamsAndLeavesACopyForNextTime)
{
    for (const SampleClip &sample : kSampleClips) {
        SCOPED_TRACE(sample.file);
        const QString url = clipUrl(sample.path);
        ASSERT_TRUE(showSlider(url));
        ASSERT_TRUE(ready());
        EXPECT_FALSE(controller()->isLocalFile());
        EXPECT_FALSE(controller()->audible());
        EXPECT_TRUE(ui->waitUntil([&] { return controller()->framesShown() > 0; })) << "the first frame shows";
        EXPECT_TRUE(reported().isEmpty()) << "nothing before a finished drag";
        ASSERT_TRUE(ui->waitUntil([&] { return cached(url); }, std::chrono::seconds(15)));

        ui->unload();
        processEvents();
        server.clearRequests();
        ASSERT_TRUE(showSlider(url));
        ASSERT_TRUE(ready());
        EXPECT_TRUE(controller()->isLocalFile());
        EXPECT_TRUE(ui->waitUntil([&] { return controller()->framesShown() > 0; }));
        EXPECT_TRUE(ui->isShown(slider())) << "the copy can be answered";
        EXPECT_EQ(requestsFor(sample.path), 0u) << "the copy plays and no download starts";
        ui->unload();
        processEvents();
    }
}

// A clip runs from 0 to its length in whole seconds. A step reports "1" and seeks there, and
// the clip stays still at that frame: scrubbed, never played.
TEST_F(VideoSliderTest, AStepReportsTheWholeSecondAndHoldsTheClipThere)
{
    for (const SampleClip &sample : kSampleClips) {
        SCOPED_TRACE(sample.file);
        const QString url = clipUrl(sample.path);
        ASSERT_TRUE(zuno::test::runTask(container->read(downloadCacheProvider)->fetch(QUrl(url))).size > 0);
        ASSERT_TRUE(showSlider(url));
        ASSERT_TRUE(ready());
        ASSERT_TRUE(controller()->isLocalFile());
        ASSERT_TRUE(ui->waitUntil([&] { return controller()->framesShown() > 0; }));

        QAccessibleValueInterface *value = QAccessible::queryAccessibleInterface(slider())->valueInterface();
        EXPECT_EQ(value->minimumValue().toDouble(), 0.0);
        EXPECT_EQ(value->maximumValue().toDouble(), double(sample.seconds));
        EXPECT_TRUE(reported().isEmpty());

        increase(slider());
        EXPECT_EQ(reported(), (QStringList{"1"}));
        EXPECT_TRUE(ui->waitUntil([&] { return controller()->position() >= 900; })) << controller()->position();
        const qint64 held = controller()->position();
        ui->waitUntil([] { return false; }, std::chrono::milliseconds(300));
        EXPECT_FALSE(controller()->running()) << "scrubbed, never played";
        EXPECT_EQ(controller()->position(), held);
        ui->unload();
        processEvents();
    }
}

// A clip that cannot be had leaves the control empty: no slider, no way to answer.
TEST_F(VideoSliderTest, AClipThatCannotBePreparedLeavesTheControlEmpty)
{
    ASSERT_TRUE(showSlider(clipUrl("/missing.mp4")));
    ASSERT_TRUE(ui->waitUntil([&] { return controller() && controller()->hasError(); }, std::chrono::seconds(15)));
    EXPECT_FALSE(ui->isShown(slider()));
    EXPECT_TRUE(reported().isEmpty());
}

// A cache that cannot be opened does not keep the clip from streaming.
TEST_F(VideoSliderTest, AFailingCacheStillStreamsTheClip)
{
    *cacheFails = true;
    ASSERT_TRUE(showSlider(clipUrl()));
    ASSERT_TRUE(ready());
    EXPECT_FALSE(controller()->isLocalFile());
}

} // namespace
