/*
 * Plays workouts through the session's states and checks what is published, when a completion is
 * counted and what the screens' count-downs do. The first tests drive the session directly, with a
 * recorder that turns states into short texts, so that a whole run compares as a list. The later
 * ones go through a container with a fixed workout in place of the generated one; where
 * count-downs run, a manual clock and a recording audio player replace the real ones. There the
 * controller's serial rises with each published state and selects the count-down that belongs to
 * it. Listeners are held open on purpose, because the session and its count-downs are disposed at
 * a flush once nobody listens.
 */
#include "features/exercise_audio/provider/audio_settings.h"
#include "features/workout/provider/buildr_session_loading_controller.h"
#include "features/workout/provider/session_actions.h"
#include "features/workout/provider/session_countdown.h"
#include "features/workout/provider/workout_clock.h"
#include "features/workout/provider/workout_routes.h"
#include "features/workout/provider/workout_session_controller.h"
#include "lifecycle/app_lifecycle.h"
#include "media/audio_player_provider.h"
#include "media/recording_audio_player.h"
#include "navigation/navigator_provider.h"
#include "persistence/usage_data.h"
#include "routing/zuno_dialog.h"
#include "timer/manual_timer_driver.h"

#include "support/async.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

using namespace zuno;
using namespace zuno::workout;

namespace {

struct BlockPlan
{
    const char *name;
    // Signed, so that a case can also give zero or negative rounds.
    qint64 repetitions;
    std::vector<const char *> exercises;
};

// Builds only what the session needs: names, rounds and durations. The blocks keep the given
// order, including those without exercises or rounds.
Workout workoutOf(const std::vector<BlockPlan> &blocks)
{
    Workout w;
    w.id = 9;
    w.workoutTemplateBody.workoutName = QStringLiteral("w");
    for (const auto &b : blocks) {
        WorkoutBlock block;
        block.blockName = QString::fromUtf8(b.name);
        block.numberOfRepetitions = b.repetitions;
        for (const char *e : b.exercises) {
            WorkoutExercise exercise;
            // The count-down test relies on this value: its first text is "0:30".
            exercise.duration = 30;
            exercise.exerciseData.name = QString::fromUtf8(e);
            block.workoutExercises.append(exercise);
        }
        w.workoutTemplateBody.workoutBlocks.append(block);
    }
    return w;
}

// A short text per state: "phase 1/3 A", "pause x 1/3", "x 1/3 to go 2 in A", "complete 3".
QString summary(const WorkoutSessionState &state)
{
    // The handlers stand in the order phase, pause, exercise, complete, and their parameters
    // follow the fields of each state. Unnamed ones are left out of the text, so a difference in
    // them does not show in the tests that compare summaries.
    return state.when(
        [](qint64, qint64 block, qint64 total, const WorkoutBlock &b) {
            return QStringLiteral("phase %1/%2 %3").arg(block).arg(total).arg(b.blockName);
        },
        [](qint64, const WorkoutExercise &e, const Workout &, qint64 number, qint64 total) {
            return QStringLiteral("pause %1 %2/%3").arg(e.exerciseData.name).arg(number).arg(total);
        },
        [](const WorkoutExercise &e, const Workout &, qint64 toGo, qint64 number, qint64 total, const QString &block) {
            // The text puts the position before the moves to go, while the parameters come the
            // other way round. Chained arg calls fill the lowest marker left, so the names used in
            // these tests must not contain markers such as %2 themselves.
            return QStringLiteral("%1 %2/%3 to go %4 in %5")
                .arg(e.exerciseData.name)
                .arg(number)
                .arg(total)
                .arg(toGo)
                .arg(block);
        },
        [](qint64, const Workout &, qint64 total) { return QStringLiteral("complete %1").arg(total); });
}

// Collects what a session publishes and can play it through like the screens do. The session's
// callbacks hold this object's address, so a Recorder has to stay where it was built.
class Recorder
{
public:
    Recorder()
        : session(
              [this](WorkoutSessionState s) {
                  // The text is made before the state is moved into last; the other way round it
                  // would be read from a moved-from object.
                  states.push_back(summary(s));
                  last.emplace(std::move(s));
              },
              [this] { ++completed; })
    {}

    // Returns false and records nothing when the session refuses the workout. The session does not
    // publish its first phase through the callback, so it is added here by hand; without that the
    // lists would begin with the first pause.
    bool start(const Workout &w)
    {
        if (!session.start(w))
            return false;
        states.push_back(summary(session.phaseState()));
        last.emplace(session.phaseState());
        return true;
    }

    // What the screens do when their count-downs end: phase → pause → exercise → next or success.
    void playToTheEnd()
    {
        // Needs a successful start, because last is empty before it. The limit of 1000 steps makes
        // a session that never completes fail on its list of states instead of hanging. The last
        // move needs showSuccess, since setNextExercise publishes nothing there and the loop would
        // stand still.
        for (int guard = 0; guard < 1000 && !last->get<SessionComplete>(); ++guard) {
            if (last->get<ShowPhase>())
                session.showComingUp();
            else if (last->get<ComingUp>())
                session.showExercise();
            else if (session.movesToGo() != 0)
                session.setNextExercise();
            else
                session.showSuccess();
        }
    }

    // Built before the members its callbacks write to, so nothing may be published while it is
    // being constructed.
    WorkoutSession session;
    std::vector<QString> states;
    // Empty until start succeeds, then the newest state, by which playToTheEnd chooses its next
    // call.
    std::optional<WorkoutSessionState> last;
    // Counts the calls of the completion callback, apart from the published "complete" state.
    int completed = 0;
};

// Writes each move as exercise@block, such as "x@A"; a move that was given no block name would
// show as "x@?" and fail the comparison.
QStringList names(const QList<WorkoutExercise> &moves)
{
    QStringList out;
    for (const auto &m : moves)
        out << m.exerciseData.name + QLatin1Char('@') + m.blockName.value_or(QStringLiteral("?"));
    return out;
}

TEST(WorkoutSessionController, FlatteningRepeatsBlocksAndNamesEachMoveAfterItsBlock)
{
    struct Case
    {
        const char *what;
        std::vector<BlockPlan> blocks;
        QStringList moves;
    };
    // Whole rounds repeat, not single exercises: A with x and y twice gives x, y, x, y and not x,
    // x, y, y. Blocks that add no moves leave no gap, so z@C directly follows x@A.
    const std::vector<Case> cases = {
        {"two rounds, then one", {{"A", 2, {"x", "y"}}, {"B", 1, {"z"}}}, {"x@A", "y@A", "x@A", "y@A", "z@B"}},
        {"zero repetitions add nothing", {{"A", 1, {"x"}}, {"B", 0, {"y"}}, {"C", 1, {"z"}}}, {"x@A", "z@C"}},
        {"a block without exercises", {{"A", 3, {}}, {"B", 1, {"y"}}}, {"y@B"}},
        {"no blocks", {}, {}},
        {"negative repetitions count as none", {{"A", -2, {"x"}}}, {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(names(WorkoutSession::flatten(workoutOf(c.blocks))), c.moves) << c.what;
}

// The repetition count comes from the server: a broken or hostile one (a block "repeated" 10^12
// times) must end in an error, not in copying moves until the memory runs out.
TEST(WorkoutSessionController, AWorkoutLongerThanAnySessionIsRefused)
{
    // Two exercises a round at half the limit give exactly the limit, the largest workout that is
    // still accepted.
    const qint64 rounds = WorkoutSession::kMaxMoves / 2;
    EXPECT_EQ(WorkoutSession::flatten(workoutOf({{"A", rounds, {"x", "y"}}})).size(), WorkoutSession::kMaxMoves);
    // One move over the limit, added by a second block, so the count has to run over all blocks
    // and not start again for each.
    EXPECT_THROW(WorkoutSession::flatten(workoutOf({{"A", rounds, {"x", "y"}}, {"B", 1, {"z"}}})), TooManyMovesFailure);
    // One round more means two moves too many, this time within a single block.
    EXPECT_THROW(WorkoutSession::flatten(workoutOf({{"A", rounds + 1, {"x", "y"}}})), TooManyMovesFailure);
    // The largest possible count has to be refused by arithmetic, before any copying, and without
    // the count itself overflowing.
    EXPECT_THROW(WorkoutSession::flatten(workoutOf({{"A", std::numeric_limits<qint64>::max(), {"x"}}})),
                 TooManyMovesFailure);
}

TEST(WorkoutSessionController, PlayedByTheTimersAlone)
{
    struct Case
    {
        const char *what;
        std::vector<BlockPlan> blocks;
        std::vector<QString> states;
    };
    // "To go" counts the moves after the current one, so move 1 of 6 has 5 to go. Blocks and moves
    // are numbered apart: a block of zero rounds adds no move, yet the phase goes from 1/3 to 3/3.
    // A new phase depends on a change of block name, so two neighbours both called A share one.
    // After Warm, which has no exercises, both moves belong to Main, and no second phase comes
    // between them.
    const std::vector<Case> cases = {
        {"one block, two exercises, three rounds: one phase, a pause before every move",
         {{"A", 3, {"a", "b"}}},
         {"phase 1/1 A", "pause a 1/6", "a 1/6 to go 5 in A", "pause b 2/6", "b 2/6 to go 4 in A", "pause a 3/6",
          "a 3/6 to go 3 in A", "pause b 4/6", "b 4/6 to go 2 in A", "pause a 5/6", "a 5/6 to go 1 in A", "pause b 6/6",
          "b 6/6 to go 0 in A", "complete 6"}},
        {"three blocks of one",
         {{"A", 1, {"x"}}, {"B", 1, {"y"}}, {"C", 1, {"z"}}},
         {"phase 1/3 A", "pause x 1/3", "x 1/3 to go 2 in A", "phase 2/3 B", "pause y 2/3", "y 2/3 to go 1 in B",
          "phase 3/3 C", "pause z 3/3", "z 3/3 to go 0 in C", "complete 3"}},
        {"a block of zero repetitions still counts in the total",
         {{"A", 1, {"x"}}, {"B", 0, {"y"}}, {"C", 1, {"z"}}},
         {"phase 1/3 A", "pause x 1/2", "x 1/2 to go 1 in A", "phase 3/3 C", "pause z 2/2", "z 2/2 to go 0 in C",
          "complete 2"}},
        {"a first block without exercises is the first phase and names the first moves",
         {{"Warm", 1, {}}, {"Main", 2, {"x"}}},
         {"phase 1/2 Warm", "pause x 1/2", "x 1/2 to go 1 in Warm", "pause x 2/2", "x 2/2 to go 0 in Main",
          "complete 2"}},
        {"two blocks of one name are one block",
         {{"A", 1, {"x"}}, {"A", 1, {"y"}}, {"B", 1, {"z"}}},
         {"phase 1/3 A", "pause x 1/3", "x 1/3 to go 2 in A", "pause y 2/3", "y 2/3 to go 1 in A", "phase 3/3 B",
          "pause z 3/3", "z 3/3 to go 0 in B", "complete 3"}},
    };
    for (const auto &c : cases) {
        // A new recorder for each case, so that states and the completion count start from
        // nothing.
        Recorder r;
        // Stops here if the start fails, because playToTheEnd reads the last state without
        // checking that there is one.
        ASSERT_TRUE(r.start(workoutOf(c.blocks))) << c.what;
        r.playToTheEnd();
        EXPECT_EQ(r.states, c.states) << c.what;
        EXPECT_EQ(r.completed, 1) << c.what;
        // Counts the blocks as given, including the ones that add no moves and those that share a
        // name.
        EXPECT_EQ(r.session.totalBlocks(), qint64(c.blocks.size())) << c.what;
    }
}

TEST(WorkoutSessionController, GoingBackShowsTheExerciseBefore)
{
    Recorder r;
    // Three moves, x, y and z, with the change of block between the second and the third.
    ASSERT_TRUE(r.start(workoutOf({{"A", 1, {"x", "y"}}, {"B", 1, {"z"}}})));
    r.session.showComingUp();
    r.session.showExercise();
    r.session.setNextExercise(); // pause y
    r.session.showExercise();
    r.session.setNextExercise(); // phase 2: block changed
    EXPECT_EQ(r.states.back(), "phase 2/2 B");
    // Going back leads straight to the exercise, without its pause or the phase of its block.
    r.session.setPreviousExercise(); // back from phase 2: the last move of block 1
    EXPECT_EQ(r.states.back(), "y 2/3 to go 1 in A");
    r.session.setPreviousExercise();
    EXPECT_EQ(r.states.back(), "x 1/3 to go 2 in A");
    // The block number has to follow the move back, or the next phase would be announced with the
    // wrong number.
    EXPECT_EQ(r.session.currentNumberBlock(), 1);

    // Stray calls: nothing before the first move, nothing after the last.
    const auto published = r.states.size();
    // Already at the first move, so the call must leave the state alone and publish nothing.
    r.session.setPreviousExercise();
    EXPECT_EQ(r.states.size(), published);
    r.session.showPhase(); // back from the pause before move 1
    EXPECT_EQ(r.states.back(), "phase 1/2 A");
    // The first call gives the pause before y, the second the phase of B. The session moves on
    // even though showExercise was not called in between, so the position does not depend on which
    // screen was shown.
    for (int i = 0; i < 2; ++i)
        r.session.setNextExercise();
    EXPECT_EQ(r.states.back(), "phase 2/2 B");
    const auto atLast = r.states.size();
    r.session.setNextExercise();
    EXPECT_EQ(r.states.size(), atLast) << "the last move publishes nothing on next";
    EXPECT_EQ(r.session.movesToGo(), 0);
    r.session.showSuccess();
    r.session.showSuccess();
    // The session does not hold back a second call, so whoever calls it is responsible for calling
    // it once per workout.
    EXPECT_EQ(r.completed, 2) << "each showSuccess counts";
}

TEST(WorkoutSessionController, AWorkoutWithoutMovesDoesNotStart)
{
    // The three ways to have no moves: no blocks, a block with zero rounds, and a block with
    // rounds but no exercises.
    for (const auto &blocks : std::vector<std::vector<BlockPlan>>{{}, {{"A", 0, {"x"}}}, {{"A", 2, {}}}}) {
        Recorder r;
        EXPECT_FALSE(r.start(workoutOf(blocks)));
        // After a refused start there is no current move. Each call has to notice this itself, and
        // showSuccess must not count a workout that was never played.
        r.session.showPhase();
        r.session.showComingUp();
        r.session.showExercise();
        r.session.setNextExercise();
        r.session.setPreviousExercise();
        r.session.showSuccess();
        EXPECT_TRUE(r.states.empty()) << "stray calls on an empty session publish nothing";
        EXPECT_EQ(r.completed, 0);
    }
}

TEST(WorkoutSessionController, TheStateHasATextFormAndEquality)
{
    const WorkoutSessionState a = SessionComplete{5, Workout{}, 3};
    const WorkoutSessionState b = SessionComplete{5, Workout{}, 3};
    EXPECT_EQ(a, b);
    // Only the last number differs, so equality has to include the total and not stop at the
    // workout.
    EXPECT_NE(a, WorkoutSessionState(SessionComplete{5, Workout{}, 4}));
    // Only the beginning and the end are compared, because the text of the whole workout stands
    // between them.
    EXPECT_TRUE(a.text().startsWith("sessionComplete(seconds: 5, workout: Workout(")) << a.text().toStdString();
    EXPECT_TRUE(a.text().endsWith("totalExercises: 3)"));
}

// The holder: the session of the generated workout, counted once completed, disposed with its page.
class FixedWorkout : public BuildrSessionLoadingController
{
public:
    // Keeps its own copy of the workout, so that build can hand it out again if the provider is
    // rebuilt.
    explicit FixedWorkout(Workout w) : workout_(std::move(w)) {}
    // Awaits nothing, so the workout is ready without a server or an event loop.
    QCoro::Task<Workout> build() override { co_return workout_; }

private:
    Workout workout_;
};

TEST(WorkoutSessionController, TheHolderPlaysTheGeneratedWorkoutAndCountsItsEnd)
{
    const Workout w = workoutOf({{"A", 1, {"x"}}});
    // The override captures the workout by value and makes a new controller per call, so the
    // container does not depend on the test's local variable.
    Container container(
        {buildrSessionLoadingControllerProvider.overrideWith([w] { return std::make_shared<FixedWorkout>(w); })});
    // Stays open for the whole test, so the loaded workout remains while the session's page comes
    // and goes.
    auto overview = container.listen(buildrSessionLoadingControllerProvider, [](const auto &) {});
    std::vector<QString> seen;
    {
        // The listener hears changes only. The first phase is therefore read separately below and
        // is missing from seen.
        auto page = container.listen(workoutSessionControllerProvider,
                                     [&](const WorkoutSessionState &s) { seen.push_back(summary(s)); });
        EXPECT_EQ(summary(container.read(workoutSessionControllerProvider)), "phase 1/1 A");
        auto controller = container.read(workoutSessionControllerProvider.notifier());
        // The first state has serial 1 and each of the three published states adds one, which
        // gives 4 after showSuccess.
        EXPECT_EQ(controller->serial(), 1);
        controller->session().showComingUp();
        controller->session().showExercise();
        controller->session().showSuccess();
        EXPECT_EQ(controller->serial(), 4);
        EXPECT_EQ(seen, (std::vector<QString>{"pause x 1/1", "x 1/1 to go 0 in A", "complete 1"}));
        // Shows that the end of the session reaches the usage data, not just the page.
        EXPECT_EQ(container.read(usageDataManagerProvider).workoutsCompleted, 1);
    }
    // Closing the listener at the end of the block is not enough; the session is disposed when the
    // container is flushed.
    container.flush();
    EXPECT_FALSE(container.exists(workoutSessionControllerProvider)) << "gone with its page";
    {
        // Listening again builds a session from the start, so nothing of the completed one may be
        // carried over.
        auto again = container.listen(workoutSessionControllerProvider, [](const auto &) {});
        EXPECT_EQ(summary(container.read(workoutSessionControllerProvider)), "phase 1/1 A") << "a new session";
    }
}

TEST(WorkoutSessionController, AWorkoutThatCannotBePlayedIsTheHoldersError)
{
    // Returns which failure the session's provider raised for this workout, or "played" if it
    // raised none.
    const auto failureOf = [](const Workout &w) -> std::string {
        Container container(
            {buildrSessionLoadingControllerProvider.overrideWith([w] { return std::make_shared<FixedWorkout>(w); })});
        auto overview = container.listen(buildrSessionLoadingControllerProvider, [](const auto &) {});
        auto page = container.listen(workoutSessionControllerProvider, [](const auto &) {});
        // Listening does not throw; the failed build is kept by the provider and comes out when
        // the value is read, so only the read needs to be inside the try.
        try {
            container.read(workoutSessionControllerProvider);
        } catch (const EmptyWorkoutFailure &) {
            return "empty";
        } catch (const TooManyMovesFailure &) {
            return "too many moves";
        }
        return "played";
    };
    EXPECT_EQ(failureOf(workoutOf({{"A", 0, {"x"}}})), "empty");
    // The same limit as in flatten, now reached through the provider: 10^12 rounds must come out
    // as an error instead of filling the memory.
    EXPECT_EQ(failureOf(workoutOf({{"A", 1'000'000'000'000, {"x"}}})), "too many moves");
}

// The exercise's count-down and what it asks of the video, control by control.
TEST(WorkoutSessionController, TheExerciseCountdownDrivesTheVideo)
{
    // The second exercise is needed for the end of the test, where the finished count-down must
    // lead to another pause and not to completion.
    const Workout w = workoutOf({{"A", 1, {"x", "y"}}});
    auto log = std::make_shared<RecordingAudioPlayer::Log>();
    Container container(
        {buildrSessionLoadingControllerProvider.overrideWith([w] { return std::make_shared<FixedWorkout>(w); }),
         audioPlayerFactoryProvider.overrideWithValue(RecordingAudioPlayer::factory(log))});
    auto clock = std::make_shared<ManualTimerDriver>();
    // The manual clock has to be in place before a count-down is created, as the count-down takes
    // its timer from it.
    container.read(workoutClockProvider.notifier())->use(clock);
    auto overview = container.listen(buildrSessionLoadingControllerProvider, [](const auto &) {});
    auto page = container.listen(workoutSessionControllerProvider, [](const auto &) {});
    auto controller = container.read(workoutSessionControllerProvider.notifier());
    controller->session().showComingUp();
    controller->session().showExercise();
    // Taken after the exercise is shown, here 3 after phase and pause. The test keeps this number
    // to address the same screen once the session has moved on.
    const qint64 serial = controller->serial();
    // Keeps the count-down alive, as an open screen would.
    auto screen = container.listen(sessionCountdownProvider(serial), [](const auto &) {});
    // Reads the provider on each call, because a stored state would not follow the changes made by
    // the steps.
    const auto state = [&] { return container.read(sessionCountdownProvider(serial)); };
    const auto countdown = container.read(sessionCountdownProvider(serial).notifier());
    // Runs what is due without moving the time, so the full 30 seconds are still shown.
    clock->fireDue();
    EXPECT_EQ(state().text, "0:30");
    EXPECT_TRUE(state().running);
    EXPECT_TRUE(state().videoPlaying);

    // One control and what has to hold right after it. The control is a pointer to a member
    // function, so the loop can call them all in the same way.
    struct Step
    {
        const char *what;
        void (SessionCountdown::*action)();
        bool running, videoPlaying, showCues;
        qint64 restarts;
    };
    // The rows build on each other and their order matters: each starts from the state the row
    // before it left. The cues stop the count-down but leave the video playing, while pause and
    // stop halt both. Restarts is a running count, so it stays at 1 after the restart.
    const std::vector<Step> steps = {
        {"pause", &SessionCountdown::playPause, false, false, false, 0},
        {"play", &SessionCountdown::playPause, true, true, false, 0},
        {"cues shown: only the count-down stops", &SessionCountdown::toggleCues, false, true, true, 0},
        {"cues hidden: it goes on", &SessionCountdown::toggleCues, true, true, false, 0},
        {"restart", &SessionCountdown::restart, true, true, false, 1},
        {"stop", &SessionCountdown::stop, false, false, false, 1},
        {"start", &SessionCountdown::start, true, true, false, 1},
    };
    for (const auto &step : steps) {
        ((*countdown).*step.action)();
        EXPECT_EQ(state().running, step.running) << step.what;
        EXPECT_EQ(state().videoPlaying, step.videoPlaying) << step.what;
        EXPECT_EQ(state().showCues, step.showCues) << step.what;
        EXPECT_EQ(state().restarts, step.restarts) << step.what;
    }

    // The end of the count-down moves on; a count-down for a screen no longer shown has no timer.
    clock->advance(std::chrono::seconds(31));
    // The 31 seconds pass the end of the 30-second count-down, so the session has gone on by
    // itself from x to the pause before y.
    EXPECT_EQ(summary(container.read(workoutSessionControllerProvider)), "pause y 2/2");
    // The serial belongs to the exercise that has ended. If it were not compared with the current
    // one, this late call would skip the pause before y.
    sessionForward(container, serial);
    EXPECT_EQ(summary(container.read(workoutSessionControllerProvider)), "pause y 2/2") << "a stale screen's call";
    // The serial before the exercise is that of its pause, a screen already left; its count-down
    // can still be created but must not run.
    auto stale = container.listen(sessionCountdownProvider(serial - 1), [](const auto &) {});
    EXPECT_FALSE(container.read(sessionCountdownProvider(serial - 1)).running);
}

// The phase screen plays the welcome sound and the completion screen the completion sound, once
// each; the background stops it; a screen that goes releases its player.
TEST(WorkoutSessionController, PhaseAndCompletionScreensPlayTheirSound)
{
    const Workout w = workoutOf({{"A", 1, {"x"}}});
    // Shared with the players the factory makes, so it can still be read after a player has been
    // disposed.
    auto log = std::make_shared<RecordingAudioPlayer::Log>();
    Container container(
        {buildrSessionLoadingControllerProvider.overrideWith([w] { return std::make_shared<FixedWorkout>(w); }),
         audioPlayerFactoryProvider.overrideWithValue(RecordingAudioPlayer::factory(log))});
    container.read(workoutClockProvider.notifier())->use(std::make_shared<ManualTimerDriver>());
    auto overview = container.listen(buildrSessionLoadingControllerProvider, [](const auto &) {});
    auto page = container.listen(workoutSessionControllerProvider, [](const auto &) {});
    auto controller = container.read(workoutSessionControllerProvider.notifier());
    {
        auto phase = container.listen(sessionCountdownProvider(controller->serial()), [](const auto &) {});
        // The sound is started through the event loop, so the events have to run before the calls
        // are compared.
        zuno::test::processEvents();
        EXPECT_EQ(log->calls,
                  (QStringList{"attach", "append qrc:/qt/qml/Zuno/assets/audio/audio-welcome.mp3", "play"}));
        // The lifecycle object is shared across containers. Sending resumed afterwards puts it
        // back for later tests and also shows that the sound does not start again.
        AppLifecycle::instance()->send(LifecycleState::paused);
        AppLifecycle::instance()->send(LifecycleState::resumed);
        EXPECT_EQ(log->calls.back(), "stop") << "stopped in the background, not resumed";
    }
    // The player is released by the flush, once the block has closed the count-down's listener.
    container.flush();
    EXPECT_TRUE(log->disposed) << "the phase screen's player goes with it";

    // Cleared so that the checks below see only the calls made after the phase screen.
    log->calls.clear();
    controller->session().showComingUp();
    {
        auto pause = container.listen(sessionCountdownProvider(controller->serial()), [](const auto &) {});
        zuno::test::processEvents();
        EXPECT_TRUE(log->calls.isEmpty()) << "the pause screen plays no sound of its own";
    }
    // No count-down is listened to for the exercise, so no sound of its own can mix with that of
    // the completion.
    controller->session().showExercise();
    controller->session().showSuccess();
    auto done = container.listen(sessionCountdownProvider(controller->serial()), [](const auto &) {});
    zuno::test::processEvents();
    EXPECT_EQ(log->calls, (QStringList{"attach", "append qrc:/qt/qml/Zuno/assets/audio/audio-complete.mp3", "play"}));

    // Set before the count-down is created again, because the player is attached at that moment.
    log->failAttach = true;
    log->calls.clear();
    // The old count-down has to be closed and flushed away first. Otherwise listening again with
    // the same serial would find the existing one, and no new player would be attached.
    done.close();
    container.flush();
    auto again = container.listen(sessionCountdownProvider(controller->serial()), [](const auto &) {});
    zuno::test::processEvents();
    // After the failed attach neither append nor play may follow, and no failure may reach the
    // test.
    EXPECT_EQ(log->calls, (QStringList{"attach"})) << "a sound that fails is left out, silently";
}

// The exercise screen's audio: the spoken name and tips once its video is ready, then the
// half-way and count-down sounds when their second is reached or passed, once each; the sound
// button stops the exercise while the workout's audio settings sheet is open.
TEST(WorkoutSessionController, TheExerciseScreenSpeaksAndSoundsItsCues)
{
    Workout w = workoutOf({{"A", 1, {"x"}}});
    // Refers into w itself, so the changes have to be made before w is copied into the override
    // below.
    WorkoutExercise &x = w.workoutTemplateBody.workoutBlocks[0].workoutExercises[0];
    // With 20 seconds the half-way sound is due at 10 seconds left and the count-down sound at 3,
    // which the steps of the clock below are chosen for.
    x.duration = 20;
    x.exerciseData.exerciseAudioNameUrl = QStringLiteral("http://s/x-name.mp3");
    x.exerciseData.exerciseAudioCueUrl = QStringLiteral("http://s/x-tips.mp3");
    const QString half = QStringLiteral("qrc:/qt/qml/Zuno/assets/audio/audio-half-way.mp3");
    const QString count = QStringLiteral("qrc:/qt/qml/Zuno/assets/audio/audio-countdown.mp3");
    auto log = std::make_shared<RecordingAudioPlayer::Log>();
    // Begins at the exercise page, so the settings sheet opens above it. Declared before the
    // container, which holds only a pointer to it, and so outlives it.
    Navigator navigator{SessionExercisesPage::route()};
    Container container(
        {buildrSessionLoadingControllerProvider.overrideWith([w] { return std::make_shared<FixedWorkout>(w); }),
         audioPlayerFactoryProvider.overrideWithValue(RecordingAudioPlayer::factory(log)),
         navigatorProvider.overrideWithValue(&navigator)});
    auto clock = std::make_shared<ManualTimerDriver>();
    container.read(workoutClockProvider.notifier())->use(clock);
    auto overview = container.listen(buildrSessionLoadingControllerProvider, [](const auto &) {});
    auto page = container.listen(workoutSessionControllerProvider, [](const auto &) {});
    auto controller = container.read(workoutSessionControllerProvider.notifier());
    controller->session().showComingUp();
    controller->session().showExercise();
    const qint64 serial = controller->serial();
    auto screen = container.listen(sessionCountdownProvider(serial), [](const auto &) {});
    const auto state = [&] { return container.read(sessionCountdownProvider(serial)); };
    const auto countdown = container.read(sessionCountdownProvider(serial).notifier());
    EXPECT_TRUE(state().running) << "the count-down starts when the screen opens";
    zuno::test::processEvents();
    // Events have been processed, so a spoken item added too early would already be in the list.
    EXPECT_TRUE(log->items.isEmpty()) << "no spoken items before the video is ready";

    countdown->videoReady();
    zuno::test::processEvents();
    // The name comes before the tips, both in the order in which they are to be heard.
    EXPECT_EQ(log->items, (QStringList{"http://s/x-name.mp3", "http://s/x-tips.mp3"}));
    EXPECT_EQ(log->calls.last(), "play");

    // A late wake-up passes the half-way second: its sound still plays, once.
    clock->advance(std::chrono::seconds(13));
    zuno::test::processEvents();
    // 20 minus 13 leaves 7 seconds, so the second at 10 was jumped over. A test for equality with
    // that second would have missed it; the sound has to follow once it is passed.
    EXPECT_EQ(log->items, (QStringList{"http://s/x-name.mp3", "http://s/x-tips.mp3", half}));
    clock->advance(std::chrono::seconds(4)); // 0:03 or less
    zuno::test::processEvents();
    // 7 minus 4 leaves 3, just enough for the count-down sound. The list below still has the
    // half-way sound once, so the further tick did not add it again.
    EXPECT_LE(state().secondsLeft, 3);
    EXPECT_EQ(log->items, (QStringList{"http://s/x-name.mp3", "http://s/x-tips.mp3", half, count}));

    // The sound button: stopped while the sheet is open, playing again from the rebuilt playlist.
    log->calls.clear();
    // Stops the exercise at once and then waits for the sheet to close, so the checks below can
    // look at the time in between.
    auto sheet = countdown->openSettings();
    EXPECT_EQ(navigator.top(), workoutAudioSettingsRoute());
    EXPECT_FALSE(state().running);
    EXPECT_FALSE(state().videoPlaying);
    EXPECT_EQ(log->calls, QStringList{"stop"});
    // Changes the setting while the sheet is open; the playlist takes it up only when it is
    // rebuilt after closing.
    container.read(audioSettingsControllerProvider.notifier())->setFormTips();
    ZunoDialog::close(navigator);
    // The exercise goes on through the event loop after the sheet closes, so the test waits for it
    // instead of checking at once.
    ASSERT_TRUE(zuno::test::waitUntil([&] { return state().running; }));
    EXPECT_TRUE(state().videoPlaying);
    // The list is built anew and not continued, so the half-way and count-down sounds already
    // played are gone from it too.
    EXPECT_EQ(log->items, (QStringList{"http://s/x-name.mp3"})) << "the tips switched off in the sheet";
    // Opening and closing the sheet must not move the session; the same exercise is still shown.
    EXPECT_EQ(summary(container.read(workoutSessionControllerProvider)), "x 1/1 to go 0 in A");

    // At most 3 seconds were left, so 4 more end the count-down. This also shows that it runs on
    // from where it was stopped and does not start again at 20.
    clock->advance(std::chrono::seconds(4));
    EXPECT_EQ(summary(container.read(workoutSessionControllerProvider)), "complete 1") << "the end moves on";
}

} // namespace
