/*
 * Plays a small two-phase workout through the module's screens and checks what is shown, counted,
 * announced and reported to the host. A fixture server answers the workout request, and a
 * hand-driven clock runs the session's timers, so a 20 s count-down passes as soon as a test
 * advances the clock. openSession comes first in each walk: it configures the module and stops at
 * the first phase screen, from where the tests go on by clock, taps, keys or accessible presses.
 * The derived fixtures swap the audio player or the video cache lookup through overrides handed to
 * the module while it is built.
 */
#include "module_ui_fixture.h"

#include "common_controls/video/video_providers.h"
#include "features/exercise_audio/provider/audio_settings.h"
#include "features/workout/provider/buildr_session_loading_controller.h"
#include "features/workout/provider/workout_clock.h"
#include "features/workout/provider/workout_routes.h"
#include "lifecycle/app_lifecycle.h"
#include "media/audio_player_provider.h"
#include "media/recording_audio_player.h"
#include "persistence/usage_data.h"
#include "qml/announcer.h"
#include "timer/manual_timer_driver.h"

#include "support/fixture_server.h"
#include "support/gate.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace zuno;
using namespace std::chrono_literals;
using zuno::test::FixtureResponse;
using zuno::test::FixtureServer;
using zuno::test::ModuleUiTest;
using zuno::test::UiHarness;

namespace {

// Builds one timed exercise as JSON. `duration` is in seconds: 20 shows as "0:20". The name is
// pasted in unescaped, so it must hold no quotes or backslashes. The single cue's label is the
// text the cues test looks for.
std::string exercise(int id, const char *name, int duration)
{
    return R"({"reps": 1, "rest": 0, "sets": 1, "duration": )" + std::to_string(duration) +
           R"(, "is_amrap": false, "is_timed": true, "exercise_id": )" + std::to_string(id) +
           R"(, "exercise_type": "t", "exercise_data": {"name": ")" + name +
           R"(", "exercise_cues": [{"id": 1, "exercise_id": 1, "label": "Keep your back flat",
           "created_at": "2024-05-01T10:00:00Z", "updated_at": "2024-05-01T10:00:00Z"}]}})";
}

// Two blocks with one 20 s exercise each, which gives the screens their "Phase 1 / 2", "Move 1 of
// 2" and "Last move". The names are in lower case on purpose for the checks: the tests expect
// "Warm Up" on the phase screen, "WARM UP" on the exercise and "Core Strength Builder" at the end.
const std::string kWorkout = R"({"success": true, "result": {"id": 9, "partner_id": 2,
    "created_at": "2024-05-01T10:00:00Z", "updated_at": "2024-05-01T10:00:00Z",
    "workout_template_body": {"workout_name": "core strength builder", "workout_duration": 20,
    "workout_modality": "Strength", "workout_description": "d", "workout_area_of_body": "Core",
    "workout_blocks": [{"block_name": "warm up", "number_of_repetitions": 1, "exercises": [)" +
                             exercise(1, "Cat Cow", 20) +
                             R"(]}, {"block_name": "main", "number_of_repetitions": 1, "exercises": [)" +
                             exercise(2, "Bird Dog", 20) + R"(]}]}}})";

class WorkoutSessionUiTest : public ModuleUiTest
{
protected:
    // The overrides go to the base, which builds the module with them. `server` and `clock` are
    // members of this class, so they come after the base but are ready when the body below runs.
    explicit WorkoutSessionUiTest(std::vector<Override> overrides = {}) : ModuleUiTest(std::move(overrides))
    {
        // The 12 in the path has to match the workoutId that openSession configures; any other
        // request falls through to the 404.
        server.on("GET", "/api/v1/workout_templates/12/generate_workout", FixtureResponse{200, kWorkout});
        server.fallback([](const auto &) { return FixtureResponse{404, "{}"}; });
        // Set before a workout is opened, so the session's timers run on the manual clock from the
        // start.
        runtime->container().read(workout::workoutClockProvider.notifier())->use(clock);
    }

    // The host starts on the workout: the overview is the first page, the session goes over it.
    void openSession()
    {
        configure(QStringLiteral(R"({"apiKey": "k", "userId": "u-1", "theme": {}, "apiBaseUrl": "%1",)"
                                 R"( "startingPage": "workout", "workoutId": 12})")
                      .arg(server.baseUrl()));
        // The loading text is awaited before the clock moves: a pause that began after the advance
        // would count from the new time and hold the page until another advance.
        ASSERT_TRUE(ui.waitForText("building your session"));
        clock->advance(workout::kBuildrSessionPause);
        ASSERT_TRUE(ui.waitForText("Get Started"));
        ASSERT_TRUE(ui.tap("Get Started"));
        expectScreen("STARTING IN", "Phase 1 / 2");
        EXPECT_TRUE(ui.findByName("Warm Up"));
    }

    // Through the phase and the pause to the first exercise, 5 s into its count-down.
    void runIntoTheFirstExercise()
    {
        // The ASSERT macros return from the function they stand in, which is why the helpers using
        // them return void.
        openSession();
        ASSERT_TRUE(ui.tap("Next"));
        ASSERT_TRUE(ui.waitForText("GET READY"));
        ASSERT_TRUE(ui.tap("Next"));
        expectScreen("Cat Cow", "Pause");
        // 20 - 5 = 15: the tests that stop the exercise take this "0:15" as the mark that must not
        // move.
        clock->advance(5s);
        ASSERT_TRUE(shows("0:15"));
    }

    // Waits for the screen showing both texts.
    void expectScreen(const QString &a, const QString &b)
    {
        // Both texts must be there in the same pass, because one alone can belong to two screens:
        // "Cat Cow" is on the pause before the exercise and on the exercise itself. Due timers are
        // fired in each pass, since a new screen may set one while the clock stands still.
        EXPECT_TRUE(ui.waitUntil([&] {
            clock->fireDue();
            return ui.findByName(a) && ui.findByName(b);
        })) << a.toStdString()
            << " / " << b.toStdString() << ": " << ui.visibleTexts().join(" | ").toStdString();
    }
    // With ZUNO_SCREENSHOT_DIR set, keeps a picture of the window under that name.
    void shoot(const char *name)
    {
        const QString dir = qEnvironmentVariable("ZUNO_SCREENSHOT_DIR");
        if (!dir.isEmpty()) {
            // The predicate never holds, so this is a plain wait in real time, apart from the
            // manual clock, that lets the window settle before the picture.
            ui.waitUntil([] { return false; }, std::chrono::milliseconds(600));
            ui.saveScreenshot(dir + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
        }
    }
    // The count-downs' first report comes from the clock's first wake-up, due at once.
    bool shows(const QString &text)
    {
        return ui.waitUntil([&] {
            clock->fireDue();
            return ui.findByName(text) != nullptr;
        });
    }
    // Moves the clock to just before and then to the end of a count-down of `seconds` + 1.
    void countDown(qint64 seconds, const QString &still)
    {
        // A count-down takes one second more than the number it starts from. With 5 the clock
        // first moves 5.999 s, where the screen must still be there, then the last millisecond
        // makes it 6 s. The change of screen is not awaited here, so the caller follows with
        // expectScreen.
        clock->advance(std::chrono::seconds(seconds + 1) - 1ms);
        // Gives a change that came too early the time to reach the screen; without it the check
        // below could pass on a page that is about to go.
        ui.waitUntil([] { return false; }, 50ms);
        EXPECT_TRUE(ui.findByName(still)) << "not yet: " << still.toStdString();
        clock->advance(1ms);
    }
    bool exerciseNameOn() { return runtime->container().read(audioSettingsControllerProvider).audioName; }
    // Read from the module's state, not from the screen, so it can be checked on any page of the
    // session.
    qint64 completed() { return runtime->container().read(usageDataManagerProvider).workoutsCompleted; }

    FixtureServer server;
    // Shared with the module's workout clock: an advance here is what makes time pass for the
    // count-downs.
    std::shared_ptr<ManualTimerDriver> clock = std::make_shared<ManualTimerDriver>();
};

// Nothing is tapped between the start and the end of the session. The clock moves 66 s in all: 6
// for each of the two phases, 6 for each of the two pauses and 21 for each exercise.
TEST_F(WorkoutSessionUiTest, TheTimersAlonePlayTheWorkoutToItsEnd)
{
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    QStringList said;
    const QMetaObject::Connection listening = QObject::connect(Announcer::instance(), &Announcer::announced,
                                                               [&] { said << Announcer::instance()->message(); });
    openSession();
    EXPECT_TRUE(shows("0:05"));
    shoot("workout_session_phase");
    countDown(5, "Phase 1 / 2");
    expectScreen("GET READY", "Next Exercise");
    EXPECT_TRUE(ui.findByName("Cat Cow"));
    shoot("workout_session_coming_up");
    countDown(5, "GET READY");
    expectScreen("Cat Cow", "Move 1 of 2");
    EXPECT_TRUE(shows("0:20"));
    EXPECT_TRUE(ui.findByName("WARM UP"));
    shoot("workout_session_exercise");
    clock->advance(10s);
    EXPECT_TRUE(shows("0:10"));
    // The exercise has 10 of its 20 s behind it, so the remaining 11 s bring it to 21, again one
    // more than its duration.
    countDown(10, "Cat Cow");
    expectScreen("STARTING IN", "Phase 2 / 2");
    countDown(5, "Phase 2 / 2");
    expectScreen("TAKE A REST", "Bird Dog");
    countDown(5, "TAKE A REST");
    expectScreen("Bird Dog", "Last move");
    EXPECT_EQ(completed(), 0);
    countDown(20, "Last move");
    expectScreen("Core Strength Builder", "Complete");
    // The values come from the fixture: the workout's duration of 20, its area and its modality,
    // and one exercise in each of two blocks for the "2".
    for (const char *text : {"Time", "20 min", "Exercises", "2", "Body Area", "Core", "Focus", "Strength"})
        EXPECT_TRUE(ui.findByName(text)) << text;
    EXPECT_EQ(completed(), 1);
    shoot("workout_session_complete");
    // A minute more on the finished session: a timer left running or a second completion would
    // raise the counter to 2.
    clock->advance(60s);
    EXPECT_EQ(completed(), 1) << "counted once";
    // The slot writes to the local `said`, so the connection has to end before the test returns.
    QObject::disconnect(listening);
    // The full list is compared, so it also proves that the phases and pauses announce nothing.
    EXPECT_EQ(said, (QStringList{"Cat Cow, Move 1 of 2", "3 seconds left", "Bird Dog, Last move", "3 seconds left"}))
        << "a screen reader hears each move and its last seconds, not every second";

    // The overview is the module's first page: closing leaves the module with the counters.
    ASSERT_TRUE(ui.tap("Close"));
    ASSERT_TRUE(ui.waitUntil([&] { return host.popCount() == 1; }));
    ASSERT_TRUE(ui.waitUntil([&] { return !host.argumentsOf("receiveResult").isEmpty(); }));
    // Compared as text, so the order of the keys counts as well as the numbers.
    EXPECT_EQ(host.argumentsOf("receiveResult").back().toString(),
              QStringLiteral(R"({"assessmentsStarted":0,"assessmentsSubmitted":0,"exercisesViewed":0,)"
                             R"("workoutsStarted":1,"workoutsCompleted":1})"));
}

TEST_F(WorkoutSessionUiTest, TheForwardControlsPlayItAndDiscardedTimersNeverFire)
{
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    openSession();
    ASSERT_TRUE(ui.tap("Next"));
    expectScreen("GET READY", "Cat Cow");
    ASSERT_TRUE(ui.tap("Next"));
    expectScreen("Cat Cow", "Move 1 of 2");
    // The phase's and the pause's count-downs went with their screens.
    clock->advance(6s);
    // The 6 s just passed are the full length of the phase's and of the pause's count-down (5 +
    // 1). Had either survived its screen, it would have come due by now and moved the session on;
    // only the exercise's own count went down, 20 - 6 = 14.
    ui.waitUntil([] { return false; }, 50ms);
    EXPECT_TRUE(ui.findByName("Move 1 of 2"));
    EXPECT_TRUE(ui.findByName("0:14"));

    // On move 1 the previous control starts the exercise over.
    ASSERT_TRUE(ui.tap("Previous"));
    // Back to the full 20 s from "0:14", so the exercise was started over and not merely kept.
    EXPECT_TRUE(shows("0:20"));
    ASSERT_TRUE(ui.tap("Next"));
    expectScreen("STARTING IN", "Phase 2 / 2");
    // Back from phase 2: the last move of block 1.
    ASSERT_TRUE(ui.tap("Back"));
    expectScreen("Cat Cow", "Move 1 of 2");
    ASSERT_TRUE(ui.tap("Next"));
    expectScreen("STARTING IN", "Phase 2 / 2");
    ASSERT_TRUE(ui.tap("Next"));
    expectScreen("TAKE A REST", "Bird Dog");
    ASSERT_TRUE(ui.tap("Next"));
    expectScreen("Bird Dog", "Last move");
    ASSERT_TRUE(ui.tap("Next"));
    expectScreen("Core Strength Builder", "Complete");
    // A workout skipped through with the controls counts as completed just like one played by the
    // timers.
    EXPECT_EQ(completed(), 1);
}

TEST_F(WorkoutSessionUiTest, TheLeaveDialogsThreeWaysOut)
{
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    runIntoTheFirstExercise();

    // Stay and Finish: the exercise goes on where it stopped.
    ASSERT_TRUE(ui.tap("Back"));
    ASSERT_TRUE(ui.waitForText("Leave without finishing?"));
    EXPECT_TRUE(ui.findByName("If you leave now, this session won't be saved."));
    // If the count-down ran on under the dialog, these 3 s would turn "0:15" into "0:12".
    clock->advance(3s);
    ASSERT_TRUE(ui.tap("Stay and Finish"));
    ASSERT_TRUE(ui.waitForTextGone("Leave without finishing?"));
    EXPECT_TRUE(ui.waitForText("Pause")) << "running again";
    EXPECT_TRUE(ui.findByName("0:15")) << "stopped while the dialog was open";

    // The dialog's own close: the exercise stays stopped.
    ASSERT_TRUE(ui.tap("Back"));
    ASSERT_TRUE(ui.waitForText("Leave without finishing?"));
    ASSERT_TRUE(ui.tap("Close"));
    ASSERT_TRUE(ui.waitForTextGone("Leave without finishing?"));
    // The control reads "Play" while the exercise is stopped and "Pause" while it runs, so this
    // text tells which way the dialog was left.
    EXPECT_TRUE(ui.waitForText("Play"));
    clock->advance(5s);
    ui.waitUntil([] { return false; }, 50ms);
    EXPECT_TRUE(ui.findByName("0:15"));

    // Leave Anyway: back to the overview, nothing counted.
    ASSERT_TRUE(ui.tap("Back"));
    ASSERT_TRUE(ui.waitForText("Leave Anyway"));
    ASSERT_TRUE(ui.tap("Leave Anyway"));
    ASSERT_TRUE(ui.waitForText("Get Started"));
    // The details page is on top again, so the session was taken off the navigator, not just
    // covered.
    EXPECT_EQ(runtime->navigator().top(), SessionDetailsPage::route());
    EXPECT_EQ(completed(), 0);

    // A new start begins from block 1 again; the cues pause the count-down and hide it.
    ASSERT_TRUE(ui.tap("Get Started"));
    expectScreen("STARTING IN", "Phase 1 / 2");
    ASSERT_TRUE(ui.tap("Next"));
    ASSERT_TRUE(ui.waitForText("GET READY"));
    ASSERT_TRUE(ui.tap("Next"));
    ASSERT_TRUE(shows("0:20"));
    // Looks the button up on each call, so that a poll reads its present state.
    const auto cuesShown = [&] { return UiHarness::accessibleState(ui.findByName("Cues")).checked; };
    EXPECT_TRUE(UiHarness::accessibleState(ui.findByName("Cues")).checkable);
    EXPECT_FALSE(cuesShown());
    ASSERT_TRUE(ui.tap("Cues"));
    ASSERT_TRUE(ui.waitForText("Keep your back flat"));
    EXPECT_TRUE(ui.waitUntil(cuesShown)) << "a screen reader hears that the cues show";
    shoot("workout_session_exercise_cues");
    // Time passes while the cues cover the count-down; had it kept running, "0:16" would come back
    // instead of "0:20".
    clock->advance(4s);
    ASSERT_TRUE(ui.tap("Cues"));
    EXPECT_TRUE(shows("0:20"));
    EXPECT_TRUE(ui.waitForTextGone("Keep your back flat"));
    EXPECT_FALSE(cuesShown());
}

// The system back key: the session asks before it is left, from a phase screen too (stopped
// meanwhile, so the answer still counts); the dialog's back closes only the dialog.
TEST_F(WorkoutSessionUiTest, TheSystemBackKeyAsksBeforeTheSessionIsLeft)
{
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    openSession();
    EXPECT_TRUE(shows("0:05"));
    ui.key(Qt::Key_Back);
    ASSERT_TRUE(ui.waitForText("Leave without finishing?"));
    // The phase ends after 6 s, so 10 s would have carried a running one to the next screen.
    clock->advance(10s);
    ui.key(Qt::Key_Escape);
    ASSERT_TRUE(ui.waitForTextGone("Leave without finishing?"));
    EXPECT_TRUE(ui.findByName("Phase 1 / 2")) << "the phase did not move on under the dialog";

    ui.key(Qt::Key_Escape);
    ASSERT_TRUE(ui.waitForText("Leave Anyway"));
    // Tabs until the button has the focus, at most six times; if the focus never gets there, the
    // ASSERT below reports it and the loop does not hang.
    for (int i = 0; i < 6 && ui.focusedName() != "Leave Anyway"; ++i)
        ui.key(Qt::Key_Tab);
    ASSERT_EQ(ui.focusedName(), "Leave Anyway");
    ui.key(Qt::Key_Return);
    ASSERT_TRUE(ui.waitForText("Get Started"));
    EXPECT_EQ(runtime->navigator().top(), SessionDetailsPage::route());
    // Leaving the session goes back one page inside the module; the host is not asked to close it.
    EXPECT_EQ(host.popCount(), 0);
}

// A screen reader's press on Sound: the sheet opens over the stopped exercise, a switch in it
// turns the exercise name off and on again, and confirming plays on from where it stopped.
TEST_F(WorkoutSessionUiTest, TheSoundButtonPressedByAScreenReaderOpensTheSettingsOverTheStoppedExercise)
{
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    runIntoTheFirstExercise();
    ASSERT_TRUE(ui.press("Sound"));
    ASSERT_TRUE(ui.waitForText("Audio Settings")) << ui.visibleTexts().join(" | ").toStdString();
    EXPECT_TRUE(ui.waitForText("Play")) << "the exercise stops under the sheet";
    clock->advance(3s);
    ui.waitUntil([] { return false; }, 50ms);
    EXPECT_TRUE(ui.findByName("0:15"));

    QQuickItem *name = ui.findByName("Exercise Name");
    ASSERT_TRUE(name);
    EXPECT_TRUE(ui.accessibleState(name).checked);
    EXPECT_TRUE(exerciseNameOn());
    // Off and then on again, so the press is shown to work both ways. The loop ends with the name
    // on, and one more press below turns it off, to tell after Confirm whether the choice was
    // kept.
    for (const bool on : {false, true}) {
        ASSERT_TRUE(ui.press(name));
        EXPECT_TRUE(ui.waitUntil([&] { return exerciseNameOn() == on; })) << "pressed to " << on;
        EXPECT_EQ(ui.accessibleState(name).checked, on);
    }
    ASSERT_TRUE(ui.press(name));
    ASSERT_TRUE(ui.waitUntil([&] { return !exerciseNameOn(); }));

    ASSERT_TRUE(ui.press("Confirm"));
    ASSERT_TRUE(ui.waitForTextGone("Audio Settings"));
    EXPECT_TRUE(ui.waitForText("Pause")) << "running again";
    EXPECT_FALSE(exerciseNameOn()) << "the setting stays for the session";
    clock->advance(1s);
    EXPECT_TRUE(shows("0:14")) << "on from where it stopped";
}

// Each screen of the session fits the page, on a phone and on a tablet held either way: the
// exercise's controls lie inside the window, below its video, not over it.
TEST_F(WorkoutSessionUiTest, TheExerciseScreenFitsEveryPageSize)
{
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    // The controls and the video have different parents, so their rectangles are compared in scene
    // coordinates.
    const auto rectOf = [](QQuickItem *item) {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    };
    for (const QSize size : {QSize(320, 568), QSize(375, 812), QSize(1024, 768), QSize(768, 1024)}) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        ui.window().resize(size);
        // Goes to another starting page first, so that openSession opens the workout anew and not
        // on top of the session that the previous size left in phase 2.
        configure(QStringLiteral(R"({"apiKey": "k", "userId": "u-1", "theme": {}, "startingPage": "directory"})"));
        runIntoTheFirstExercise();
        const QString tag = QStringLiteral("_%1x%2").arg(size.width()).arg(size.height());
        shoot(qPrintable(QStringLiteral("workout_session_exercise") + tag));
        QQuickItem *video = ui.findByObjectName(QStringLiteral("exerciseVideo"));
        ASSERT_TRUE(video);
        const QRectF window(QPointF(0, 0), QSizeF(size));
        for (const char *control : {"Previous", "Pause", "Next"}) {
            QQuickItem *item = ui.findByName(control);
            ASSERT_TRUE(item) << control;
            EXPECT_TRUE(window.contains(rectOf(item))) << control;
            // Touching edges are allowed: a control may begin exactly where the video ends.
            EXPECT_GE(rectOf(item).top(), rectOf(video).bottom()) << control << " below the video";
        }
        ASSERT_TRUE(ui.tap("Next"));
        expectScreen("STARTING IN", "Phase 2 / 2");
        shoot(qPrintable(QStringLiteral("workout_session_phase") + tag));
    }
}

// Made before the module, which is given them.
struct RecordedSounds
{
    std::shared_ptr<RecordingAudioPlayer::Log> audio = std::make_shared<RecordingAudioPlayer::Log>();
};

// Bases are built in the order they are listed, so `audio` exists when the constructor hands it to
// the player factory. As a member of this class it would be made only after the module.
class WorkoutSessionSoundUiTest : protected RecordedSounds, public WorkoutSessionUiTest
{
protected:
    WorkoutSessionSoundUiTest()
        : WorkoutSessionUiTest({audioPlayerFactoryProvider.overrideWithValue(RecordingAudioPlayer::factory(audio))})
    {}

    bool played(const char *asset) const
    {
        // True once a "play" comes after the asset's first "append". The calls "append
        // ...welcome.mp3", "play" give positions 0 and 1 and count as played; an append with no
        // later play does not. A missing append gives -1 and is ruled out before the second
        // search.
        const QString append = QStringLiteral("append qrc:/qt/qml/Zuno/assets/audio/") + QLatin1String(asset);
        const qsizetype at = audio->calls.indexOf(append);
        return at >= 0 && audio->calls.indexOf(QStringLiteral("play"), at) > at;
    }
};

// The phase screen plays the welcome sound and the completion screen the completion sound, each
// once; the background stops the completion sound and nothing starts it again.
TEST_F(WorkoutSessionSoundUiTest, ThePhaseAndTheCompletionScreensPlayTheirSounds)
{
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    openSession();
    EXPECT_TRUE(ui.waitUntil([&] { return played("audio-welcome.mp3"); })) << audio->calls.join(", ").toStdString();
    EXPECT_FALSE(played("audio-complete.mp3"));
    for (const auto &[a, b] : std::vector<std::pair<QString, QString>>{{"GET READY", "Cat Cow"},
                                                                       {"Cat Cow", "Move 1 of 2"},
                                                                       {"STARTING IN", "Phase 2 / 2"},
                                                                       {"TAKE A REST", "Bird Dog"},
                                                                       {"Bird Dog", "Last move"},
                                                                       {"Core Strength Builder", "Complete"}}) {
        ASSERT_TRUE(ui.tap("Next"));
        expectScreen(a, b);
    }
    EXPECT_TRUE(ui.waitUntil([&] { return played("audio-complete.mp3"); })) << audio->calls.join(", ").toStdString();
    // A second append would mean that the screen started its sound again.
    EXPECT_EQ(audio->calls.count(QStringLiteral("append qrc:/qt/qml/Zuno/assets/audio/audio-complete.mp3")), 1);

    // The sound is known to have started by now, so a "stop" as the last call shows both that the
    // pause ended it and that no "play" followed the return.
    AppLifecycle::instance()->send(LifecycleState::paused);
    AppLifecycle::instance()->send(LifecycleState::resumed);
    EXPECT_EQ(audio->calls.back(), "stop") << "stopped in the background, not resumed";
}

// The exercise's video is looked up in the cache before the exercise is made (a test's lookup,
// held or failing, stands for a slow or broken cache).
struct HeldLookup
{
    std::shared_ptr<zuno::test::Gate> gate = std::make_shared<zuno::test::Gate>();
    // Read after the gate opens, so a test must set it before it opens the gate.
    std::shared_ptr<bool> fails = std::make_shared<bool>(false);
};

class WorkoutSessionLookupUiTest : protected HeldLookup, public WorkoutSessionUiTest
{
protected:
    WorkoutSessionLookupUiTest()
        : WorkoutSessionUiTest({cachedFileProvider.overrideWith([gate = gate, fails = fails](const QString &) {
              // Each lookup gets the same treatment, whatever address it is for: wait at the gate,
              // then throw or answer that nothing is cached. The closures copy the shared
              // pointers, so gate and flag live as long as the override does.
              return [gate, fails](Ref) -> QCoro::Task<std::optional<CachedFile>> {
                  co_await gate->wait();
                  if (*fails)
                      throw std::runtime_error("the cache cannot be read");
                  co_return std::nullopt;
              };
          })})
    {}
    // Runs before the bases are destroyed, so a lookup still waiting, for instance after an early
    // ASSERT, is released while the module exists.
    ~WorkoutSessionLookupUiTest() override { gate->open(); }

    // Into the first exercise, whose lookup is not answered yet.
    void openTheFirstExercise()
    {
        // Does not use runIntoTheFirstExercise, which waits for the exercise's name and controls:
        // those cannot appear while the lookup is held. The end of the pause screen is the sign
        // that the exercise was reached.
        openSession();
        ASSERT_TRUE(ui.tap("Next"));
        ASSERT_TRUE(ui.waitForText("GET READY"));
        ASSERT_TRUE(ui.tap("Next"));
        ASSERT_TRUE(ui.waitForTextGone("GET READY"));
    }
    // Past the exercise's whole count-down (20 + 1 s) and more.
    void waitLongerThanTheExercise()
    {
        clock->advance(25s);
        // The predicate always says no, so the wait lasts its 100 ms and fires in each pass
        // whatever timer has come due meanwhile.
        ui.waitUntil(
            [&] {
                clock->fireDue();
                return false;
            },
            100ms);
    }
};

TEST_F(WorkoutSessionLookupUiTest, NoCountdownRunsBehindALookupThatIsNotAnsweredYet)
{
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    openTheFirstExercise();
    waitLongerThanTheExercise();
    EXPECT_FALSE(ui.findByName("Cat Cow")) << "a blank page: " << ui.visibleTexts().join(" | ").toStdString();
    EXPECT_FALSE(ui.findByName("Phase 2 / 2")) << "the session did not move on unseen";

    gate->open();
    expectScreen("Cat Cow", "Move 1 of 2");
    // The full 20 s are left although 25 s went by on the clock while the page was blank.
    EXPECT_TRUE(shows("0:20")) << "the count-down starts with the exercise on screen";
    clock->advance(5s);
    EXPECT_TRUE(shows("0:15"));
}

TEST_F(WorkoutSessionLookupUiTest, AFailedLookupShowsTheErrorPageAndStopsTheSession)
{
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    *fails = true;
    // Opened before the session starts, with the flag already set, so the lookup fails without
    // being held.
    gate->open();
    openTheFirstExercise();
    ASSERT_TRUE(ui.waitForText("Something went wrong.")) << ui.visibleTexts().join(" | ").toStdString();
    waitLongerThanTheExercise();
    EXPECT_TRUE(ui.findByName("Something went wrong."));
    EXPECT_FALSE(ui.findByName("Phase 2 / 2")) << "the session did not move on unseen";
    EXPECT_FALSE(ui.findByName("Cat Cow"));
}

} // namespace
