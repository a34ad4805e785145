// The video slider of a revisited series question starts at the stored second: what shows is
// what "Continue" sends.

#include "video_fixture.h"

#include <QAccessible>
#include <QAccessibleValueInterface>

using namespace zuno;
using zuno::test::VideoViewTest;

namespace {

class VideoSliderStoredAnswerTest : public VideoViewTest
{
protected:
    QQuickItem *showSlider(const QString &url, const QString &stored)
    {
        giveAssessment(url);
        return show(QStringLiteral(R"(
            Item {
                property var reported: []
                width: 375; height: 800
                VideoSliderValues {
                    objectName: "scrub"
                    width: parent.width
                    selectedValue: "%1"
                    assessment: givenAssessment
                    onPicked: value => parent.reported = parent.reported.concat([value])
                }
            })")
                        .arg(stored)
                        .toUtf8());
    }
    VideoController *controller() const
    {
        QQuickItem *scrub = ui->findByObjectName(QStringLiteral("scrub"));
        return scrub ? qobject_cast<VideoController *>(scrub->property("controller").value<QObject *>()) : nullptr;
    }
    double sliderValue() const
    {
        QQuickItem *slider = ui->findByObjectName(QStringLiteral("custom-slider"));
        QAccessibleInterface *a = slider ? QAccessible::queryAccessibleInterface(slider) : nullptr;
        return a && a->valueInterface() ? a->valueInterface()->currentValue().toDouble() : -1;
    }
};

// The 4-second sample: a stored 3 puts the handle and the clip at second 3; a stored answer
// past the end stops at the last second; none, or one it did not write, starts at 0. Nothing is
// reported again.
TEST_F(VideoSliderStoredAnswerTest, StartsAtTheStoredSecond)
{
    const QString url = clipUrl();
    ASSERT_TRUE(zuno::test::runTask(container->read(downloadCacheProvider)->fetch(QUrl(url))).size > 0);
    const std::pair<const char *, int> cases[] = {{"3", 3}, {"9", 4}, {"", 0}, {"x", 0}};
    for (const auto &[stored, second] : cases) {
        SCOPED_TRACE(stored);
        ASSERT_TRUE(showSlider(url, QString::fromLatin1(stored)));
        ASSERT_TRUE(
            ui->waitUntil([&] { return controller() && controller()->duration() > 0; }, std::chrono::seconds(15)));
        EXPECT_TRUE(ui->waitUntil([&] { return sliderValue() == second; })) << sliderValue();
        EXPECT_TRUE(ui->waitUntil([&] {
            return controller()->framesShown() > 0 && std::abs(controller()->position() - second * 1000) < 600;
        })) << controller()->position();
        EXPECT_TRUE(ui->root()->property("reported").toStringList().isEmpty());
        ui->unload();
        zuno::test::processEvents();
    }
}

} // namespace
