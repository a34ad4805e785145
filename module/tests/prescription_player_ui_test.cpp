/*
 * Plays through the prescription flow in the real window: list, player, preview of the next
 * exercise, sound sheet. The answers come from a local server, while time and audio belong to the
 * test, so a count-down moves when the test advances the clock and the queued sounds can be read
 * from a log. openList has to run before openPlayer. The list, a player and a preview make depths
 * 1, 2 and 3, and going on to another exercise replaces the player, so the depth returns to 2.
 */
#include "features/exercise_audio/provider/audio_settings.h"
#include "features/exercise_audio/provider/countdown_driver_provider.h"
#include "features/prescription/provider/prescription_page_routes.h"
#include "features/prescription/provider/prescription_routes.h"
#include "features/prescription/view/prescribed_exercise_record.h"
#include "media/audio_player_provider.h"
#include "media/recording_audio_player.h"
#include "module_ui_fixture.h"
#include "routing/zuno_dialog.h"
#include "timer/manual_timer_driver.h"

#include "support/fixture_server.h"
#include "support/qt_printers.h"

#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

using namespace zuno;
using namespace std::chrono_literals;
using zuno::test::FixtureResponse;
using zuno::test::FixtureServer;
using zuno::test::ModuleUiTest;
using zuno::test::UiHarness;

namespace {

std::string exerciseJson(int id, const char *name)
{
    return QStringLiteral(R"({"id": %1, "name": "%2", "is_bilateral": false, "recommended_duration": 60,
        "exercise_video": "", "exercise_image": "", "exercise_audio_cue": "http://s/%1-tips.mp3",
        "exercise_audio_name": "http://s/%1-name.mp3",
        "exercise_cues": [{"id": 1, "exercise_id": %1, "label": "Keep your back straight"},
                          {"id": 2, "exercise_id": %1, "label": "Breathe out as you rise"}]})")
        .arg(id)
        .arg(QLatin1String(name))
        .toStdString();
}

// Made before the module, which is given them.
struct TestClockAndAudio
{
    std::shared_ptr<ManualTimerDriver> manual = std::make_shared<ManualTimerDriver>();
    // The same object as `manual`, typed as the interface the module expects. The test keeps the
    // concrete type, since it moves the clock through it.
    std::shared_ptr<TimerDriver> driver = manual;
    std::shared_ptr<RecordingAudioPlayer::Log> audio = std::make_shared<RecordingAudioPlayer::Log>();
};

// The clock and the audio player are the test's; the rest is the module as a host opens it.
class PrescriptionPlayerUiTest : protected TestClockAndAudio, public ModuleUiTest
{
protected:
    // Bases are built in the order of the class head, so the clock and the audio log exist when
    // they are passed to ModuleUiTest. As ordinary members of this class they would not be built
    // yet at that point.
    PrescriptionPlayerUiTest()
        : ModuleUiTest({countdownTimerDriverProvider.overrideWithValue(driver),
                        audioPlayerFactoryProvider.overrideWithValue(RecordingAudioPlayer::factory(audio))})
    {
        // The module learns the server's address from openList's configuration, so registering the
        // answers here is early enough. The order in the list gives the index in the routes: Cat
        // Cow is (0, 41) and Bird Dog is (1, 42).
        server.on("GET", "/api/v1/body_segments/body_segment_exercises",
                  FixtureResponse{200, R"({"result": [{"body_segment_id": 3, "status": "RED", "label": "Lower Back",
                      "prescribed_execises": [)" +
                                           exerciseJson(41, "Cat Cow") + "," + exerciseJson(42, "Bird Dog") + "]}]}"});
        // The single-exercise address answers with the same data as the list, wrapped in "result"
        // on its own.
        for (const auto &[id, name] : std::vector<std::pair<int, const char *>>{{41, "Cat Cow"}, {42, "Bird Dog"}})
            server.on("GET", "/api/v1/partner_exercises/" + std::to_string(id),
                      FixtureResponse{200, R"({"result": )" + exerciseJson(id, name) + "}"});
    }

    void openList()
    {
        configure(QStringLiteral(R"({"apiKey": "k", "userId": "u", "theme": {}, "startingPage": "prescriptions",)"
                                 R"( "apiBaseUrl": "%1"})")
                      .arg(server.baseUrl()));
        // Bird Dog is the later of the two exercises, so waiting for it means the list has
        // arrived.
        ASSERT_TRUE(ui.waitForText("Bird Dog")) << shown();
    }
    void openPlayer(const QString &tile)
    {
        ASSERT_TRUE(ui.tap(tile));
        ASSERT_TRUE(ui.waitForText("PRESCRIPTION")) << shown();
    }
    // Gives false when no item has that name, and the caller asserts on it. The mouse event needs
    // window coordinates, so the item's centre is mapped to the scene first.
    bool doubleTap(const QString &name)
    {
        QQuickItem *item = ui.findByName(name);
        if (!item)
            return false;
        const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        QTest::mouseDClick(&ui.window(), Qt::LeftButton, {}, centre);
        return true;
    }
    std::string shown() const { return ui.visibleTexts().join(" | ").toStdString(); }
    Navigator &navigator() { return runtime->navigator(); }

    FixtureServer server;
};

TEST_F(PrescriptionPlayerUiTest, ListPlayerForwardPreviewAndTheNextPlayer)
{
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    openList();
    openPlayer("Cat Cow");
    EXPECT_TRUE(ui.findByName("Cat Cow"));
    EXPECT_TRUE(ui.findByName("1:00")) << "the full duration until the video is ready: " << shown();
    EXPECT_TRUE(ui.findByName("Play"));

    ASSERT_TRUE(ui.tap("Next"));
    ASSERT_TRUE(ui.waitForText("GET READY")) << shown();
    EXPECT_TRUE(ui.findByName("NEXT PRESCRIPTION"));
    EXPECT_TRUE(ui.findByName("Bird Dog"));
    EXPECT_TRUE(ui.findByName("0:05"));
    // The list, the player and the preview over it.
    EXPECT_EQ(navigator().depth(), 3);

    // The preview's own count-down, by the test's clock.
    manual->advance(5s);
    // The preview shows 0:05, so five seconds end it. The preview leaves and the player below is
    // replaced, which takes the depth from 3 to 2 with Bird Dog on top.
    ASSERT_TRUE(ui.waitUntil([&] { return navigator().depth() == 2; }));
    EXPECT_EQ(navigator().top(), PrescriptionPage::route(1, 42));
    ASSERT_TRUE(ui.waitForText("PRESCRIPTION")) << shown();
    EXPECT_TRUE(ui.waitForText("Bird Dog"));

    // The last wraps to the first; the next arrow does not wait.
    ASSERT_TRUE(ui.tap("Next"));
    ASSERT_TRUE(ui.waitForText("GET READY")) << shown();
    EXPECT_TRUE(ui.findByName("Cat Cow"));
    // The clock stands still here, so it is this tap and not the count-down that opens Cat Cow.
    // After index 1 of two exercises comes index 0.
    ASSERT_TRUE(ui.tap("Next"));
    ASSERT_TRUE(ui.waitUntil([&] { return navigator().top() == PrescriptionPage::route(0, 41); }));
    EXPECT_EQ(navigator().depth(), 2);
}

TEST_F(PrescriptionPlayerUiTest, BackInThePreviewLeavesThePlayerBelow)
{
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    openList();
    openPlayer("Cat Cow");
    ASSERT_TRUE(ui.tap("Next"));
    ASSERT_TRUE(ui.waitForText("GET READY"));
    // The player below has a Back button as well. The lookup must find one, or the tap could reach
    // the covered page.
    const auto backs = ui.findAllByName("Back");
    ASSERT_EQ(backs.size(), 1) << "only the preview's is shown";
    ASSERT_TRUE(ui.tap(backs.front()));
    ASSERT_TRUE(ui.waitForTextGone("GET READY"));
    EXPECT_EQ(navigator().top(), PrescriptionPage::route(0, 41));
    // Twice the preview's five seconds. Had its count-down lived on, it would have opened the next
    // player.
    manual->advance(10s);
    EXPECT_EQ(navigator().depth(), 2) << "its count-down went with it";

    // The system back key does what its Back does; on the player it goes back to the list.
    ASSERT_TRUE(ui.tap("Next"));
    ASSERT_TRUE(ui.waitForText("GET READY"));
    // The two keys share one path back: the first closes the preview and keeps the player, the
    // second closes the player and leaves the list.
    ui.key(Qt::Key_Back);
    ASSERT_TRUE(ui.waitForTextGone("GET READY"));
    EXPECT_EQ(navigator().top(), PrescriptionPage::route(0, 41));
    ui.key(Qt::Key_Escape);
    EXPECT_TRUE(ui.waitUntil([&] { return navigator().depth() == 1; }));
}

TEST_F(PrescriptionPlayerUiTest, DoubleTapOnPreviousMovesBackExceptOnTheFirst)
{
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    openList();
    openPlayer("Cat Cow");
    ASSERT_TRUE(doubleTap("Previous"));
    // The condition is never true, so this just runs the event loop for half a second and gives an
    // unwanted move the time to show itself.
    ui.waitUntil([] { return false; }, 500ms);
    EXPECT_EQ(navigator().depth(), 2);
    EXPECT_EQ(navigator().top(), PrescriptionPage::route(0, 41)) << "the first has no previous";

    ASSERT_TRUE(ui.tap("Back"));
    openPlayer("Bird Dog");
    ASSERT_TRUE(doubleTap("Previous"));
    ASSERT_TRUE(ui.waitUntil([&] { return navigator().top() == PrescriptionPage::route(0, 41); }));
    // Moving back replaces Bird Dog's player with Cat Cow's instead of stacking it, so one Back
    // still returns to the list.
    EXPECT_EQ(navigator().depth(), 2);
}

TEST_F(PrescriptionPlayerUiTest, CuesReplaceTheControlsAndTheSoundButtonOpensTheSettings)
{
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    openList();
    openPlayer("Cat Cow");
    // The toggle says whether the cues show: its icon alone would tell only a sighted user.
    const auto cuesShown = [&] { return UiHarness::accessibleState(ui.findByName("Cues")).checked; };
    EXPECT_TRUE(UiHarness::accessibleState(ui.findByName("Cues")).checkable);
    EXPECT_FALSE(cuesShown());
    ASSERT_TRUE(ui.tap("Cues"));
    ASSERT_TRUE(ui.waitForText("Keep your back straight"));
    EXPECT_TRUE(ui.waitForTextGone("Play"));
    EXPECT_TRUE(cuesShown());
    // The way back goes through press instead of tap, so both ways of working the button are
    // covered.
    ASSERT_TRUE(ui.press("Cues"));
    ASSERT_TRUE(ui.waitForText("Play"));
    EXPECT_FALSE(cuesShown());

    ASSERT_TRUE(ui.tap("Sound"));
    ASSERT_TRUE(ui.waitForText("Audio Settings")) << shown();
    EXPECT_TRUE(ui.findByName("Select the types of audio you'd like to hear during each exercise."));
    QQuickItem *name = ui.findByName("Exercise Name");
    ASSERT_TRUE(name);
    EXPECT_TRUE(name->property("value").toBool());
    ASSERT_TRUE(ui.tap("Exercise Name"));
    EXPECT_TRUE(ui.waitUntil([&] { return !name->property("value").toBool(); }));
    ASSERT_TRUE(ui.tap("CONFIRM"));
    ASSERT_TRUE(ui.waitForTextGone("Audio Settings"));
    EXPECT_EQ(navigator().depth(), 2);
    // With the name switched on there would be a second address, ending in 41-name.mp3. Only the
    // tips are left, so the switch reached the list of sounds.
    EXPECT_EQ(audio->items, QStringList{"http://s/41-tips.mp3"}) << "rebuilt without the name";
}

// A sheet leaving (after its confirm) is still drawn but no longer takes input: a screen reader's
// press on one of its switches then changes no setting behind the user's back.
TEST_F(PrescriptionPlayerUiTest, TheSwitchesOfALeavingSheetTakeNoPress)
{
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    openList();
    openPlayer("Cat Cow");
    ASSERT_TRUE(ui.tap("Sound"));
    ASSERT_TRUE(ui.waitForText("Audio Settings")) << shown();
    // Turns null if the item is destroyed, so the later check really shows that the switch still
    // exists.
    QPointer<QQuickItem> cues = ui.findByName("Timing Cues");
    ASSERT_TRUE(cues);
    ASSERT_TRUE(ui.tap("CONFIRM"));
    // Checked without waiting: the route leaves the stack at once, while the sheet stays in the
    // window until its animation ends.
    ASSERT_EQ(navigator().depth(), 2) << "the sheet left the stack";
    ASSERT_TRUE(cues) << "and still plays its leave animation";
    ui.press(cues);
    // Read right after the press and once more when the sheet has gone, so a change that arrives
    // late is caught as well.
    EXPECT_TRUE(runtime->container().read(prescriptionAudioSettingsControllerProvider).timingCues);
    ASSERT_TRUE(ui.waitForTextGone("Audio Settings"));
    EXPECT_TRUE(runtime->container().read(prescriptionAudioSettingsControllerProvider).timingCues);
}

// Back from the preview leaves the player at 0:00; closing the sound sheet there plays on as Play
// does, so the count-down ends again at once and the preview comes back, however the sheet closes.
TEST_F(PrescriptionPlayerUiTest, ClosingTheSoundSheetAtZeroShowsThePreviewAgain)
{
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    openList();
    openPlayer("Cat Cow");
    // Play has to come first, as the clock drives a running count-down. Advancing by 60 seconds
    // then uses up the exercise's whole duration.
    ASSERT_TRUE(ui.tap("Play"));
    manual->advance(60s);
    ASSERT_TRUE(ui.waitForText("GET READY")) << shown();
    // A round begins with the preview open and ends with it open again, so the second way of
    // closing needs no preparation.
    for (const char *closer : {"CONFIRM", "Close"}) {
        SCOPED_TRACE(closer);
        ASSERT_TRUE(ui.tap("Back"));
        ASSERT_TRUE(ui.waitForTextGone("GET READY"));
        EXPECT_TRUE(ui.waitForText("0:00")) << shown();
        ASSERT_TRUE(ui.tap("Sound"));
        ASSERT_TRUE(ui.waitForText("Audio Settings")) << shown();
        ASSERT_TRUE(ui.tap(closer));
        ASSERT_TRUE(ui.waitForTextGone("Audio Settings"));
        EXPECT_TRUE(ui.waitForText("GET READY")) << shown();
        EXPECT_TRUE(ui.findByName("Bird Dog"));
    }
}

// The player's controls lie above the footer without scrolling, on a phone and on a tablet held
// either way (the video gives up height where the page is short).
TEST_F(PrescriptionPlayerUiTest, TheControlsStayAboveTheFooter)
{
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    for (const QSize size : {QSize(375, 812), QSize(1024, 768), QSize(768, 1024)}) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        ui.window().resize(size);
        // Goes through the directory because the same starting page would keep the previous size's
        // player on the stack, and openList would then find no list.
        configure(QStringLiteral(R"({"apiKey": "k", "userId": "u", "theme": {}, "startingPage": "directory"})"));
        openList();
        openPlayer("Cat Cow");
        // Lets the layout settle at the new size before positions are measured.
        ui.waitUntil([] { return false; }, 100ms);
        QQuickItem *footer = ui.findByName("Powered by");
        ASSERT_TRUE(footer);
        // The text is only part of the footer, so the top edge is taken from its parent, in scene
        // coordinates so that it compares with the controls.
        const qreal footerTop = footer->parentItem()->mapToScene(QPointF(0, 0)).y();
        for (const char *control : {"Previous", "Play", "Next"}) {
            QQuickItem *item = ui.findByName(control);
            ASSERT_TRUE(item) << control;
            // The lower edge of the control may touch the footer but not pass it.
            EXPECT_LE(item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).bottom(), footerTop) << control;
        }
    }
}

// The relief flow embeds the screen with an action of its own: forward emits it, no preview.
TEST_F(PrescriptionPlayerUiTest, ACustomActionIsHonoured)
{
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    api::PrescribedExercise exercise;
    exercise.id = 41;
    exercise.name = QStringLiteral("Cat Cow");
    exercise.recommendedDuration = 60;
    // The holder owns the count, so the test can read from outside how often the screen emitted
    // its action. The exercise is passed in as a record, and no list or server is involved.
    QQuickItem *screen =
        ui.loadData(R"(
        import QtQuick
        import Zuno.Prescription
        Item {
            id: holder
            property prescribedExerciseRecord exercise
            property int actions: 0
            PrescriptionScreen {
                anchors.fill: parent
                prescribedExercise: holder.exercise
                hasCustomAction: true
                onCustomAction: holder.actions += 1
            }
        })",
                    {{QStringLiteral("exercise"), QVariant::fromValue(PrescribedExerciseRecord(exercise))}});
    ASSERT_NE(screen, nullptr) << ui.errors().toStdString();
    ASSERT_TRUE(ui.waitForText("PRESCRIPTION")) << shown();
    EXPECT_TRUE(ui.findByName("Cat Cow"));
    // The module's navigator is still there behind this view. Comparing with its present depth
    // shows that neither Next nor a double tap on Previous opened anything.
    const int depth = navigator().depth();
    ASSERT_TRUE(ui.tap("Next"));
    EXPECT_TRUE(ui.waitUntil([&] { return screen->property("actions").toInt() == 1; }));
    EXPECT_EQ(navigator().depth(), depth) << "no preview";
    ASSERT_TRUE(doubleTap("Previous"));
    ui.waitUntil([] { return false; }, 500ms);
    EXPECT_EQ(navigator().depth(), depth);
}

// A screen given no exercise (a default record) shows the error screen and makes no player.
TEST_F(PrescriptionPlayerUiTest, NoExerciseShowsTheErrorScreen)
{
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    QQuickItem *screen = ui.loadData(R"(
        import QtQuick
        import Zuno.Prescription
        PrescriptionScreen {})");
    ASSERT_NE(screen, nullptr) << ui.errors().toStdString();
    EXPECT_TRUE(ui.waitForText("Something went wrong.")) << shown();
    // The error text alone would not rule out a player beneath it, so the title and the Play
    // button must be absent too.
    EXPECT_FALSE(ui.findByName("PRESCRIPTION"));
    EXPECT_FALSE(ui.findByName("Play"));
}

// The preview reaches the next exercise's player by the record's own id: one beyond 2^53, which
// a JS number cannot hold, arrives whole in the route that replaces the player.
TEST_F(PrescriptionPlayerUiTest, ThePreviewOpensTheNextExerciseByItsExactId)
{
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    openList();
    openPlayer("Cat Cow");
    api::PrescribedExercise next;
    // 2^53 + 1 is 9007199254740993. A double would round it to 9007199254740992, so a detour
    // through a JS number would show up as another id in the final route.
    next.id = (qint64{1} << 53) + 1;
    next.name = QStringLiteral("Far Away");
    // topRouteId is read while the player is on top, before the push, so the preview knows which
    // route to replace. It is opened by hand because the server's list has no such id.
    navigator().push(PrescriptionPreviewDialog::route(1, next, navigator().topRouteId()));
    ASSERT_TRUE(ui.waitForText("GET READY")) << shown();
    EXPECT_TRUE(ui.waitForText("Far Away")) << shown();
    ASSERT_TRUE(ui.tap("Next"));
    // Taken from 3 to 2: the preview is gone and the player it was given has been replaced.
    ASSERT_TRUE(ui.waitUntil([&] { return navigator().depth() == 2; }));
    EXPECT_EQ(navigator().top(), PrescriptionPage::route(1, next.id));
}

} // namespace
