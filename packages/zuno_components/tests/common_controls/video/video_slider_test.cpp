// The assessments' video slider over the download cache: a clip without a copy streams while
// the copy downloads; with a copy it plays the file and asks the server for nothing.

#include "video_fixture.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>

using namespace zuno;
using zuno::test::processEvents;
using zuno::test::VideoViewTest;

namespace {

class VideoSliderTest : public VideoViewTest
{
protected:
    QQuickItem *showSlider(const QString &url)
    {
        return show(QStringLiteral(R"(
            Item {
                property var reported: []
                width: 375; height: 800
                VideoSliderValues {
                    objectName: "scrub"
                    width: parent.width
                    assessment: ({ "assessmentVideo": "%1", "availableAssessmentValues": [] })
                    onPicked: value => parent.reported = parent.reported.concat([value])
                }
            })")
                        .arg(url)
                        .toUtf8());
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
// time the copy plays and nothing is asked of the server.
TEST_F(VideoSliderTest, AClipWithoutACopyStreamsAndLeavesACopyForNextTime)
{
    const QString url = clipUrl();
    ASSERT_TRUE(showSlider(url));
    ASSERT_TRUE(ready());
    EXPECT_FALSE(controller()->isLocalFile());
    EXPECT_EQ(controller()->volume(), 0.0);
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
    EXPECT_EQ(requestsFor("/clip.mp4"), 0u) << "the copy plays and no download starts";
}

// The 4-second sample runs from 0 to 4. A step reports "1" and seeks there; the clip never plays.
TEST_F(VideoSliderTest, AStepReportsTheWholeSecondAndHoldsTheClipThere)
{
    const QString url = clipUrl();
    ASSERT_TRUE(zuno::test::runTask(container->read(downloadCacheProvider)->fetch(QUrl(url))).size > 0);
    ASSERT_TRUE(showSlider(url));
    ASSERT_TRUE(ready());
    ASSERT_TRUE(controller()->isLocalFile());
    ASSERT_TRUE(ui->waitUntil([&] { return controller()->framesShown() > 0; }));

    QAccessibleValueInterface *value = QAccessible::queryAccessibleInterface(slider())->valueInterface();
    EXPECT_EQ(value->minimumValue().toDouble(), 0.0);
    EXPECT_EQ(value->maximumValue().toDouble(), 4.0);
    EXPECT_TRUE(reported().isEmpty());

    increase(slider());
    EXPECT_EQ(reported(), (QStringList{"1"}));
    EXPECT_TRUE(ui->waitUntil([&] { return controller()->position() >= 900; })) << controller()->position();
    EXPECT_FALSE(controller()->running()) << "scrubbed, never played";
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
