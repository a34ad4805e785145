#include "common_controls/video/video_providers.h"
#include "features/directory/view/directory_routes.h"
#include "features/exercise_audio/provider/audio_settings.h"
#include "features/workout/presentation/workout_exercise/exercise_video_lookup.h"
#include "features/workout/presentation/workout_exercise/session_exercises_controller.h"
#include "features/workout/presentation/workout_exercise/session_screen_controller.h"
#include "features/workout/provider/buildr_session_loading_controller.h"
#include "features/workout/provider/workout_clock.h"
#include "features/workout/provider/workout_routes.h"
#include "features/workout/provider/workout_session_controller.h"
#include "media/audio_player_provider.h"
#include "media/recording_audio_player.h"
#include "navigation/navigator_provider.h"
#include "persistence/usage_data.h"
#include "qml/announcer.h"
#include "routing/zuno_dialog.h"
#include "timer/manual_timer_driver.h"

#include "support/async.h"
#include "support/gate.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

using namespace zuno;
using namespace zuno::workout;
using Kind = SessionExercisesController::Kind;

namespace {

class FixedWorkout : public BuildrSessionLoadingController
{
public:
    explicit FixedWorkout(Workout w) : workout_(std::move(w)) {}
    QCoro::Task<Workout> build() override { co_return workout_; }

private:
    Workout workout_;
};

// Blocks A (x, y) and B (z), 20 s each.
Workout threeMoves()
{
    Workout w;
    w.workoutTemplateBody.workoutName = QStringLiteral("core strength builder");
    w.workoutTemplateBody.workoutDuration = 20;
    w.workoutTemplateBody.workoutAreaOfBody = QStringLiteral("Core");
    w.workoutTemplateBody.workoutModality = QStringLiteral("Strength");
    const auto block = [](const char *name, std::vector<const char *> moves) {
        WorkoutBlock b;
        b.blockName = QString::fromUtf8(name);
        b.numberOfRepetitions = 1;
        for (const char *m : moves) {
            WorkoutExercise e;
            e.duration = 20;
            e.exerciseData.name = QString::fromUtf8(m);
            e.exerciseData.exerciseVideoUrl = QStringLiteral("https://media.example/%1.mp4").arg(m);
            b.workoutExercises.append(e);
        }
        return b;
    };
    w.workoutTemplateBody.workoutBlocks = {block("A", {"x", "y"}), block("B", {"z"})};
    return w;
}

// The cache look-up of the exercise's video, held until the test opens it.
struct Lookup
{
    std::shared_ptr<zuno::test::Gate> gate = std::make_shared<zuno::test::Gate>();
    std::shared_ptr<bool> fails = std::make_shared<bool>(false);
};

// A session page over a fixed workout, a recording audio player, a manual clock and a navigator
// with the session page on top of the overview.
struct SessionFixture
{
    explicit SessionFixture(Workout w = threeMoves())
        : container(
              {buildrSessionLoadingControllerProvider.overrideWith([w] { return std::make_shared<FixedWorkout>(w); }),
               audioPlayerFactoryProvider.overrideWithValue(RecordingAudioPlayer::factory(audio)),
               navigatorProvider.overrideWithValue(&navigator),
               cachedFileProvider.overrideWith([l = lookup](const QString &) {
                   return [l](Ref) -> QCoro::Task<std::optional<CachedFile>> {
                       co_await l.gate->wait();
                       if (*l.fails)
                           throw std::runtime_error("the cache cannot be read");
                       co_return std::nullopt;
                   };
               })})
    {
        navigator.push(SessionDetailsPage::route());
        navigator.push(SessionExercisesPage::route());
        container.read(workoutClockProvider.notifier())->use(clock);
        overview = container.listen(buildrSessionLoadingControllerProvider, [](const auto &) {});
        page.start(container);
    }
    ~SessionFixture() { lookup.gate->open(); }

    std::shared_ptr<WorkoutSessionController> session()
    {
        return container.read(workoutSessionControllerProvider.notifier());
    }
    // A screen controller for the state on show, as the page makes it.
    std::unique_ptr<SessionScreenController> screen()
    {
        auto s = std::make_unique<SessionScreenController>();
        s->setSerial(page.serial());
        s->start(container);
        clock->fireDue();
        return s;
    }

    std::shared_ptr<RecordingAudioPlayer::Log> audio = std::make_shared<RecordingAudioPlayer::Log>();
    std::shared_ptr<ManualTimerDriver> clock = std::make_shared<ManualTimerDriver>();
    Lookup lookup;
    Navigator navigator{DirectoryPage::route()};
    Container container;
    Subscription overview;
    SessionExercisesController page;
};

bool played(const RecordingAudioPlayer::Log &log, const char *asset)
{
    const qsizetype at =
        log.calls.indexOf(QStringLiteral("append qrc:/qt/qml/Zuno/assets/audio/") + QLatin1String(asset));
    return at >= 0 && log.calls.indexOf(QStringLiteral("play"), at) > at;
}

// The page follows the session state by state, each with a new serial, and the screens' texts,
// count-downs and controls are those of their own state.
TEST(WorkoutSessionPageControllers, ThePageShowsEachStateAndItsScreenPlaysIt)
{
    SessionFixture f;
    EXPECT_EQ(f.page.kind(), Kind::ShowPhase);
    EXPECT_TRUE(f.page.handlesBack());
    {
        const auto phase = f.screen();
        EXPECT_EQ(phase->caption(), "STARTING IN");
        EXPECT_EQ(phase->title(), "Phase 1 / 2");
        EXPECT_EQ(phase->name(), "A");
        EXPECT_EQ(phase->countdownText(), "0:05");
        EXPECT_TRUE(phase->running());
        zuno::test::processEvents();
        EXPECT_TRUE(played(*f.audio, "audio-welcome.mp3"));
        phase->forward();
    }
    EXPECT_EQ(f.page.kind(), Kind::ComingUp);
    const int pauseSerial = f.page.serial();
    {
        const auto pause = f.screen();
        EXPECT_EQ(pause->caption(), "GET READY");
        EXPECT_EQ(pause->name(), "x");
        EXPECT_EQ(pause->videoUrl(), "https://media.example/x.mp4");
        f.clock->advance(std::chrono::seconds(6)); // its count-down ends: the exercise
    }
    EXPECT_EQ(f.page.kind(), Kind::ShowExercise);
    EXPECT_GT(f.page.serial(), pauseSerial);
    {
        const auto exercise = f.screen();
        EXPECT_EQ(exercise->moveCounter(), "Move 1 of 3");
        EXPECT_EQ(exercise->blockName(), "A");
        EXPECT_EQ(exercise->modality(), "Strength");
        EXPECT_EQ(exercise->countdownText(), "0:20");
        exercise->forward();
    }
    EXPECT_EQ(f.page.kind(), Kind::ComingUp) << "the next move of the same block";
    f.session()->session().showExercise();
    f.session()->session().setNextExercise();
    EXPECT_EQ(f.page.kind(), Kind::ShowPhase) << "block B";
    f.session()->session().showComingUp();
    f.session()->session().showExercise();
    {
        const auto last = f.screen();
        EXPECT_EQ(last->moveCounter(), "Last move");
        last->forward();
    }
    EXPECT_EQ(f.page.kind(), Kind::SessionComplete);
    EXPECT_EQ(f.container.read(usageDataManagerProvider).workoutsCompleted, 1);
}

// A workout the player cannot play (no move at all) shows the error screen, which guards nothing.
TEST(WorkoutSessionPageControllers, AWorkoutWithoutMovesShowsTheError)
{
    Workout empty = threeMoves();
    for (WorkoutBlock &block : empty.workoutTemplateBody.workoutBlocks)
        block.numberOfRepetitions = 0;
    SessionFixture f(empty);
    EXPECT_EQ(f.page.kind(), Kind::Error);
    EXPECT_FALSE(f.page.handlesBack());
    f.page.systemBack();
    EXPECT_EQ(f.navigator.top(), SessionExercisesPage::route()) << "nothing asked";
}

// The completion screen watches the holder that plays its sound: the sound plays once it is
// shown, and its player goes with the screen. Its cards are rows keyed by title.
TEST(WorkoutSessionPageControllers, TheCompletionScreenPlaysItsSoundAndShowsItsCards)
{
    SessionFixture f;
    f.session()->session().showSuccess();
    ASSERT_EQ(f.page.kind(), Kind::SessionComplete);
    zuno::test::processEvents();
    EXPECT_FALSE(played(*f.audio, "audio-complete.mp3")) << "not before its screen is there";
    {
        const auto done = f.screen();
        zuno::test::processEvents();
        EXPECT_TRUE(played(*f.audio, "audio-complete.mp3")) << f.audio->calls.join(", ").toStdString();
        EXPECT_EQ(done->title(), "Core Strength Builder");
        EXPECT_EQ(done->name(), "Complete");
        QAbstractListModel *cards = done->cards();
        ASSERT_EQ(cards->rowCount(), 4);
        const QHash<int, QByteArray> roles = cards->roleNames();
        const auto cell = [&](int row, const QByteArray &role) {
            return cards->data(cards->index(row), roles.key(role)).toString();
        };
        EXPECT_EQ(cell(0, "title"), "Time");
        EXPECT_EQ(cell(0, "value"), "20 min");
        EXPECT_EQ(cell(1, "value"), "3");
        EXPECT_EQ(cell(2, "icon"), "assets/icon_body.svg");
        EXPECT_EQ(cell(3, "value"), "Strength");
        EXPECT_FALSE(f.audio->disposed);
    }
    f.container.flush();
    EXPECT_TRUE(f.audio->disposed) << "the completion sound's player goes with its screen";
}

// The previous control: a tap starts the exercise over; a double tap goes to the move before,
// except on the first move, where it does nothing.
TEST(WorkoutSessionPageControllers, ThePreviousControlsDoubleTapSkipsTheFirstMove)
{
    SessionFixture f;
    f.session()->session().showComingUp();
    f.session()->session().showExercise();
    const int first = f.page.serial();
    const auto x = f.screen();
    f.clock->advance(std::chrono::seconds(5));
    EXPECT_EQ(x->countdownText(), "0:15");
    x->previousTwice();
    EXPECT_EQ(f.page.serial(), first) << "no move before the first";
    EXPECT_TRUE(x->running()) << "and the exercise goes on";
    x->previous();
    EXPECT_EQ(x->restarts(), 1);
    f.clock->fireDue();
    EXPECT_EQ(x->countdownText(), "0:20") << "from its full count-down";

    f.session()->session().setNextExercise(); // pause y
    f.session()->session().showExercise();
    const auto y = f.screen();
    EXPECT_EQ(y->moveCounter(), "Move 2 of 3");
    y->previousTwice();
    EXPECT_EQ(f.page.kind(), Kind::ShowExercise);
    EXPECT_EQ(f.session()->session().currentNumberExercise(), 1) << "back to x";
    y->previousTwice();
    EXPECT_EQ(f.session()->session().currentNumberExercise(), 1) << "a stale screen's tap does nothing";
}

// A screen reader hears the move as it starts and, once as they come, its last three seconds.
TEST(WorkoutSessionPageControllers, TheExerciseAnnouncesItsMoveAndItsLastSeconds)
{
    SessionFixture f;
    f.session()->session().showComingUp();
    f.session()->session().showExercise();
    QStringList said;
    QObject::connect(Announcer::instance(), &Announcer::announced, Announcer::instance(),
                     [&] { said << Announcer::instance()->message(); });
    const auto x = f.screen();
    f.clock->advance(std::chrono::seconds(17)); // 0:03
    f.clock->advance(std::chrono::seconds(1));
    EXPECT_EQ(said, (QStringList{"x, Move 1 of 3", "3 seconds left"}));
    QObject::disconnect(Announcer::instance(), nullptr, Announcer::instance(), nullptr);
}

// The exercise's back control and the system back key stop it and ask; "Stay and Finish"
// resumes, "Leave Anyway" closes the session page.
TEST(WorkoutSessionPageControllers, LeavingAsksFirst)
{
    SessionFixture f;
    f.session()->session().showComingUp();
    f.session()->session().showExercise();
    const auto x = f.screen();
    x->askToLeave();
    EXPECT_FALSE(x->running());
    ASSERT_EQ(f.navigator.top(), sessionLeaveDialogRoute());
    f.navigator.closeRoute(f.navigator.topRouteId(), QStringLiteral("confirm"));
    ASSERT_TRUE(zuno::test::waitUntil([&] { return x->running(); })) << "Stay and Finish";

    f.page.systemBack();
    EXPECT_FALSE(x->running());
    ASSERT_EQ(f.navigator.top(), sessionLeaveDialogRoute());
    f.navigator.closeRoute(f.navigator.topRouteId(), QStringLiteral("cancel"));
    ASSERT_TRUE(zuno::test::waitUntil([&] { return f.navigator.top() == SessionDetailsPage::route(); }))
        << "Leave Anyway";
}

// The completion screen's close: the session page and the overview below it.
TEST(WorkoutSessionPageControllers, TheCompletionClosesTheSessionAndTheOverview)
{
    SessionFixture f;
    f.session()->session().showSuccess();
    const auto done = f.screen();
    const int depth = f.navigator.depth();
    done->close();
    EXPECT_EQ(f.navigator.depth(), depth - 2);
    EXPECT_EQ(f.navigator.top(), DirectoryPage::route());
}

// Leaving while something is in flight: the settings sheet or the leave dialog still open, or the
// video look-up not answered, when the screen and the page go. Nothing acts afterwards.
TEST(WorkoutSessionPageControllers, AScreenThatGoesWhileItsDialogIsOpenActsNoMore)
{
    SessionFixture f;
    f.session()->session().showComingUp();
    f.session()->session().showExercise();
    auto x = f.screen();
    x->openSettings();
    ASSERT_EQ(f.navigator.top(), workoutAudioSettingsRoute());
    EXPECT_FALSE(x->running());
    x.reset();
    f.container.flush();
    EXPECT_TRUE(f.audio->disposed) << "the exercise's player went with its screen";
    ZunoDialog::close(f.navigator);
    zuno::test::processEvents();

    auto again = f.screen();
    again->askToLeave();
    ASSERT_EQ(f.navigator.top(), sessionLeaveDialogRoute());
    again.reset();
    f.session()->session().setNextExercise(); // the session moved on meanwhile
    f.navigator.closeRoute(f.navigator.topRouteId(), QStringLiteral("cancel"));
    zuno::test::processEvents();
    EXPECT_EQ(f.navigator.top(), SessionExercisesPage::route()) << "an answer for a screen gone closes nothing";
}

// The exercise waits for its video's cached copy: loading until the look-up answers, then made
// once (a local file or none); a failed look-up is the error page. A look-up that outlives its
// screen ends harmlessly.
TEST(WorkoutSessionPageControllers, TheVideoLookUpAnswersOnceOrFails)
{
    for (const bool fails : {false, true}) {
        SessionFixture f;
        *f.lookup.fails = fails;
        f.session()->session().showComingUp();
        f.session()->session().showExercise();
        ExerciseVideoLookup lookup;
        lookup.setSerial(f.page.serial());
        lookup.start(f.container);
        EXPECT_EQ(lookup.url(), "https://media.example/x.mp4");
        zuno::test::processEvents();
        EXPECT_EQ(lookup.phase(), PagePhase::Loading);
        EXPECT_FALSE(f.container.exists(sessionCountdownProvider(f.page.serial()))) << "no count-down yet";
        f.lookup.gate->open();
        ASSERT_TRUE(zuno::test::waitUntil([&] { return lookup.phase() != PagePhase::Loading; }));
        EXPECT_EQ(lookup.phase(), fails ? PagePhase::Error : PagePhase::Content);
        EXPECT_TRUE(lookup.file().isNull());
    }
    {
        SessionFixture f;
        f.session()->session().showComingUp();
        f.session()->session().showExercise();
        auto lookup = std::make_unique<ExerciseVideoLookup>();
        lookup->setSerial(f.page.serial());
        lookup->start(f.container);
        zuno::test::processEvents();
        lookup.reset();
        f.container.flush();
        f.lookup.gate->open(); // answers for no one
        zuno::test::processEvents();
    }
    {
        SessionFixture f;
        f.session()->session().showComingUp();
        ExerciseVideoLookup stale;
        stale.setSerial(f.page.serial() - 1);
        stale.start(f.container);
        EXPECT_EQ(stale.phase(), PagePhase::Loading) << "a state already left looks nothing up";
        EXPECT_TRUE(stale.url().isEmpty());
    }
}

} // namespace
