/*
 * Drives the exercise player and the preview that follows it against a real Navigator and
 * Container, with a recording audio player, a video that does nothing and a timer moved by hand. A
 * test opens a player on top of the list route, taps it or advances the driver, then reads the
 * route stack, the count-down text or the audio log. The list comes from an override that can be
 * held back by a gate. Pushing a route creates neither a player nor a preview here, so the test
 * makes the object for the top route itself, after the push.
 */
#include "features/prescription/provider/prescription_page_routes.h"
#include "features/prescription/provider/prescription_player.h"
#include "features/prescription/provider/prescription_preview.h"
#include "features/prescription/provider/prescription_routes.h"
#include "features/prescription/view/prescribed_exercise_record.h"
#include "features/prescriptions/provider/prescriptions_providers.h"
#include "features/prescriptions/provider/prescriptions_routes.h"
#include "media/recording_audio_player.h"
#include "navigation/navigator_provider.h"
#include "routing/zuno_dialog.h"
#include "timer/manual_timer_driver.h"

#include "support/async.h"
#include "support/gate.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <memory>

using namespace zuno;
using namespace std::chrono_literals;
using api::PrescribedExercise;

namespace {

PrescribedExercise exercise(qint64 id, const QString &name, qint64 seconds = 60)
{
    PrescribedExercise e;
    e.id = id;
    e.name = name;
    e.recommendedDuration = seconds;
    e.exerciseAudioName = "http://s/" + name + "-name.mp3";
    e.exerciseAudioCue = "http://s/" + name + "-tips.mp3";
    return e;
}

const PrescribedExercise a1 = exercise(11, "a1");
const PrescribedExercise a2 = exercise(12, "a2");
const PrescribedExercise b1 = exercise(21, "b1");
// Positions count through both segments: a1 is 0, a2 is 1 and b1 is 2, so the step from 1 to 2
// crosses a segment.
const QList<api::BodySegmentExercise> kList = {{1, "RED", "Lower Back", {a1, a2}}, {2, "GREEN", "Hips", {b1}}};

// Lets a player be built without a real video; the count-down in these tests runs on the driver
// alone.
class NullVideo final : public ExerciseVideo
{
public:
    void play() override {}
    void pause() override {}
    void seekToStart() override {}
};

class PrescriptionPlayerTest : public ::testing::Test
{
protected:
    // The override reads listReady and listGate when the list is built, not when the container is
    // made. That matters because listGate is declared after the container and does not exist yet
    // at this point.
    PrescriptionPlayerTest()
        : container({navigatorProvider.overrideWithValue(&navigator),
                     prescriptionsProvider.overrideWith([this](Ref) -> QCoro::Task<QList<api::BodySegmentExercise>> {
                         if (!listReady)
                             co_await listGate.wait(); // arrives when the test ends
                         co_return kList;
                     })})
    {
        // The subscription holds the list for the whole test, and the flush builds it, so that a
        // player opened next already finds its neighbours.
        keepList = container.listen(prescriptionsProvider, [](const auto &) {});
        container.flush();
    }

    // The player page for a position, on top of the list, as the list opens it.
    PrescriptionPlayer &openPlayer(std::optional<int> index, const PrescribedExercise &e,
                                   std::function<void()> customAction = {})
    {
        // The push has to come first: makePlayer gives the player the top route's id as its own.
        navigator.push(PrescriptionPage::route(index, e.id));
        return makePlayer(index, e, std::move(customAction));
    }
    PrescriptionPlayer &makePlayer(std::optional<int> index, const PrescribedExercise &e,
                                   std::function<void()> customAction = {})
    {
        // The new player is built before the assignment destroys the old one, so a reference from
        // an earlier call dangles from here on.
        player = std::make_unique<PrescriptionPlayer>(
            container, PrescriptionPlayer::Setup{e, index, std::move(customAction), navigator.topRouteId()},
            std::make_unique<RecordingAudioPlayer>(log), &video, driver);
        // Starts the exercise and runs the tick that is due at once. A 60 second exercise
        // therefore reads 0:59 when this returns, though its end is still 60 seconds away.
        player->videoInitialized();
        driver->fireDue();
        return *player;
    }
    // The preview on top, as its page makes it.
    PrescriptionPreview &openPreview()
    {
        // Everything the preview needs is read from the top route's arguments, so a preview route
        // must be on top when this is called.
        const Route &top = navigator.top();
        preview = std::make_unique<PrescriptionPreview>(
            container,
            PrescriptionPreview::Setup{
                top.arguments.value("index").toInt(),
                top.arguments.value("prescribedExercise").value<PrescribedExerciseRecord>().record().id,
                navigator.topRouteId(), top.arguments.value("playerRouteId").toInt()},
            driver);
        return *preview;
    }
    QStringList routeNames() const
    {
        // Bottom route first, so the list page leads.
        QStringList names;
        for (int i = 0; i < navigator.depth(); ++i)
            names << navigator.routeAt(i).name;
        return names;
    }

    bool listReady = true;
    // Declared before the container, whose override holds its address, and so destroyed after it.
    Navigator navigator{PrescriptionsPage::route()};
    Container container;
    Subscription keepList;
    zuno::test::Gate listGate;
    // Shared by player and preview, so one advance moves the time of both.
    std::shared_ptr<ManualTimerDriver> driver = std::make_shared<ManualTimerDriver>();
    std::shared_ptr<RecordingAudioPlayer::Log> log = std::make_shared<RecordingAudioPlayer::Log>();
    NullVideo video;
    // Player and preview come last so that they are destroyed first, while the video, the
    // container and the navigator they were given still exist.
    std::unique_ptr<PrescriptionPlayer> player;
    std::unique_ptr<PrescriptionPreview> preview;
};

TEST_F(PrescriptionPlayerTest, TheEndShowsThePreviewOfTheNextPositionWrappingAtTheLast)
{
    struct Case
    {
        int index;
        PrescribedExercise shown;
        PrescribedExercise next;
        int nextIndex;
    };
    // From position 2, the last, the next is a1 at position 0.
    for (const Case &c : std::vector<Case>{{0, a1, a2, 1}, {1, a2, b1, 2}, {2, b1, a1, 0}}) {
        navigator.reset(PrescriptionsPage::route());
        auto &p = openPlayer(c.index, c.shown);
        // Taken before the tap, because afterwards the top route is the preview, which must carry
        // the id of the player beneath it.
        const int playerRoute = navigator.topRouteId();
        p.tapForward();
        ASSERT_EQ(navigator.depth(), 3) << c.index;
        EXPECT_EQ(navigator.top(), PrescriptionPreviewDialog::route(c.nextIndex, c.next, playerRoute)) << c.index;
        EXPECT_FALSE(p.isRunning()) << "forward stops the exercise";
    }
}

TEST_F(PrescriptionPlayerTest, TheCountDownsEndShowsThePreviewAndPlayShowsItAgain)
{
    auto &p = openPlayer(0, a1);
    EXPECT_EQ(p.countdownText(), QStringLiteral("0:59"));
    // The end comes after the full 60 seconds, not when the text first changes: at 59,999 ms there
    // are still two routes, and the last millisecond pushes the preview.
    driver->advance(59'999ms);
    EXPECT_EQ(navigator.depth(), 2);
    driver->advance(1ms);
    ASSERT_EQ(navigator.depth(), 3);
    EXPECT_EQ(navigator.topName(), PrescriptionPreviewDialog::kRouteName);
    EXPECT_EQ(p.countdownText(), QStringLiteral("0:00"));

    // Back in the preview leaves the player at zero; play ends it again at once.
    openPreview().back();
    preview.reset();
    ASSERT_EQ(navigator.depth(), 2);
    p.tapPlay();
    EXPECT_EQ(navigator.depth(), 3);
    EXPECT_EQ(navigator.topName(), PrescriptionPreviewDialog::kRouteName);
    // No preview object was made for this second preview route, so the test pops it directly.
    navigator.pop();

    // Restart gives the full duration again.
    p.tapPrevious();
    // Reads 1:00 and not 0:59 because the driver has not run since the restart, unlike in
    // makePlayer.
    EXPECT_EQ(p.countdownText(), QStringLiteral("1:00"));
    EXPECT_TRUE(p.isRunning());
}

TEST_F(PrescriptionPlayerTest, AScreenReaderHearsTheNameAndTheLastThreeSecondsOfEachRun)
{
    auto &p = openPlayer(0, a1);
    QStringList said;
    p.onAnnounce([&](const QString &text) { said << text; });
    p.announceOpening();
    // The first tick at 0 s shows 0:59, so 55 s shows 0:04. One second more shows 0:03 and is
    // announced; 0:02 adds nothing.
    driver->advance(55s);
    ASSERT_EQ(p.countdownText(), QStringLiteral("0:04"));
    EXPECT_EQ(said, QStringList{"a1"});
    driver->advance(1s);
    driver->advance(1s);
    EXPECT_EQ(said, (QStringList{"a1", "3 seconds left"})) << "once, not every second";

    // A restart runs down to 3 again; a count-down stopped before it stays silent.
    p.tapPrevious();
    // 0:03 is passed after 56 s, which adds the third announcement.
    driver->advance(57s);
    EXPECT_EQ(said.size(), 3);
    p.tapPrevious();
    driver->advance(55s);
    // Play on a running exercise stops it, here at 0:04, one second before the announcement. The
    // 10 s that follow would reach it if the count-down still ran.
    p.tapPlay();
    ASSERT_EQ(p.countdownText(), QStringLiteral("0:04"));
    driver->advance(10s);
    EXPECT_EQ(said.size(), 3);
}

TEST_F(PrescriptionPlayerTest, AnExerciseWithoutDurationEndsAtOnce)
{
    // The preview is already on top when openPlayer returns; the driver is not advanced.
    openPlayer(0, exercise(11, "a1", 0));
    EXPECT_EQ(navigator.topName(), PrescriptionPreviewDialog::kRouteName);
}

TEST_F(PrescriptionPlayerTest, DoubleTapOnPreviousReplacesThePlayerExceptOnTheFirst)
{
    auto &first = openPlayer(0, a1);
    EXPECT_FALSE(first.hasPrevious());
    first.doubleTapPrevious();
    EXPECT_EQ(routeNames(), (QStringList{"prescriptions", "prescription"}));
    EXPECT_EQ(navigator.top(), PrescriptionPage::route(0, a1.id)) << "nothing happens on the first";

    // Takes the first player's route away so that the third one again stands directly on the list.
    navigator.pop();
    auto &third = openPlayer(2, b1);
    EXPECT_TRUE(third.hasPrevious());
    // The step back from 2 to 1 crosses into the first segment, and the stack keeps its two routes
    // because the player is replaced, not covered.
    third.doubleTapPrevious();
    EXPECT_EQ(routeNames(), (QStringList{"prescriptions", "prescription"}));
    EXPECT_EQ(navigator.top(), PrescriptionPage::route(1, a2.id));
}

TEST_F(PrescriptionPlayerTest, APreviewEndingOrTappedReplacesThePlayerOnce)
{
    for (const bool byTap : {false, true}) {
        SCOPED_TRACE(byTap ? "next tapped" : "count-down ended");
        navigator.reset(PrescriptionsPage::route());
        // Position 1 is a2, so the preview shows b1 for position 2.
        openPlayer(1, a2).tapForward();
        auto &shown = openPreview();
        EXPECT_EQ(shown.countdownText(), QStringLiteral("0:05"));
        if (byTap) {
            shown.next();
        } else {
            // The preview runs for 5 seconds: at 4,999 ms it still stands, and one millisecond
            // later both it and the old player have given way to the new one.
            driver->advance(4999ms);
            ASSERT_EQ(navigator.depth(), 3);
            driver->advance(1ms);
        }
        EXPECT_EQ(routeNames(), (QStringList{"prescriptions", "prescription"}));
        EXPECT_EQ(navigator.top(), PrescriptionPage::route(2, b1.id));
        shown.next(); // a tap racing the end
        // Longer than a whole preview, so a count-down still running after the move would show up
        // as another change of route.
        driver->advance(10s);
        EXPECT_EQ(navigator.top(), PrescriptionPage::route(2, b1.id));
        EXPECT_EQ(navigator.depth(), 2);
        preview.reset();
    }
}

TEST_F(PrescriptionPlayerTest, ThePlayerStaysTwoDeepThroughManyMoves)
{
    navigator.push(PrescriptionPage::route(0, a1.id));
    for (int move = 0; move < 7; ++move) {
        const Route top = navigator.top();
        // Seven moves visit positions 0, 1, 2, 0, 1, 2, 0. Position 2 is given a1 too, as the test
        // checks just the depth.
        makePlayer(top.arguments.value("index").toInt(), top.arguments.value("index").toInt() == 1 ? a2 : a1);
        player->tapForward();
        openPreview().next();
        preview.reset();
        // Each move pushes a preview and then replaces it and the player together. A player left
        // beneath would make this 3 after the first move.
        ASSERT_EQ(navigator.depth(), 2) << move;
    }
}

TEST_F(PrescriptionPlayerTest, ACustomActionReplacesTheMoveToTheNextExercise)
{
    int actions = 0;
    // The player has no position, so the action is all that its end can lead to.
    auto &p = openPlayer(std::nullopt, a1, [&] { ++actions; });
    p.tapForward();
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(navigator.depth(), 2) << "no preview";
    p.doubleTapPrevious();
    EXPECT_EQ(navigator.depth(), 2) << "no position, no previous";
    p.tapPlay();
    // As long as the whole exercise, so the end is reached wherever forward had stopped the count.
    driver->advance(60s);
    EXPECT_EQ(actions, 2) << "the end of the count-down too";
    EXPECT_EQ(navigator.depth(), 2);
}

TEST_F(PrescriptionPlayerTest, WhileTheListLoadsThereIsNoNextAndNoPrevious)
{
    // Must be set before the invalidate, because the rebuilt list reads it to decide whether to
    // wait. The fixture has already loaded a list once by now.
    listReady = false;
    container.invalidate(prescriptionsProvider);
    container.flush();
    auto &p = openPlayer(1, a2);
    EXPECT_FALSE(p.hasPrevious());
    p.tapForward();
    p.doubleTapPrevious();
    EXPECT_EQ(routeNames(), (QStringList{"prescriptions", "prescription"}));
}

TEST_F(PrescriptionPlayerTest, TheSoundButtonStopsAndTheSheetsCloseRebuildsAndPlays)
{
    auto &p = openPlayer(0, a1);
    driver->advance(5s);
    // Drops the calls made while opening, so the comparisons below start at the sheet.
    log->calls.clear();
    // Runs as far as the open sheet; the rest, which rebuilds the audio and plays, follows when
    // the sheet closes.
    auto task = p.openSettings();
    EXPECT_FALSE(p.isRunning());
    EXPECT_EQ(navigator.top(), prescriptionAudioSettingsRoute());
    EXPECT_EQ(log->calls, QStringList{"stop"});

    // With this change the rebuilt list holds the tips clip alone, without a1-name.mp3.
    container.read(prescriptionAudioSettingsControllerProvider.notifier())->setAudioName();
    ZunoDialog::close(navigator);
    ASSERT_TRUE(zuno::test::waitUntil([&] { return p.isRunning(); }));
    EXPECT_EQ(log->calls, (QStringList{"stop", "clear", "append http://s/a1-tips.mp3", "play"}));
    EXPECT_EQ(navigator.depth(), 2);
}

TEST_F(PrescriptionPlayerTest, ThePlayerClosingWhileItsSheetIsOpenIsHarmless)
{
    auto &p = openPlayer(0, a1);
    auto task = p.openSettings();
    // Destroys the player while openSettings still waits for the sheet, so the close below resumes
    // it without its player.
    player.reset();
    ZunoDialog::close(navigator);
    // Gives the rest of openSettings its chance to run before the test ends.
    zuno::test::processEvents();
    // The list and the player's route are left: destroying the player object pops no route.
    EXPECT_EQ(navigator.depth(), 2);
}

} // namespace
