/*
 * Checks how sessionScreen() turns a state of the workout session into a flat SessionScreen record
 * with texts, a count-down in milliseconds and flags. The single test walks through the states in
 * session order: the phase announcement, the pause before a move, the move itself and the
 * completion. The Workout built halfway is shared, so the completion part relies on the modality
 * set for the moves.
 */
#include "features/workout/provider/workout_session_screen.h"

#include "features/exercise_audio/domain/exercise_playback.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <limits>

using namespace zuno;
using namespace zuno::workout;

namespace {

// Sets the name, duration and video address and leaves the other fields at their defaults. The
// duration is in seconds: 30 here becomes a count-down of 31000 ms below.
WorkoutExercise move(const char *name, qint64 duration)
{
    WorkoutExercise e;
    e.duration = duration;
    e.exerciseData.name = QString::fromUtf8(name);
    e.exerciseData.exerciseVideoUrl = QStringLiteral("https://media.example/v.mp4");
    return e;
}

TEST(WorkoutSessionScreen, TextsOfEachScreen)
{
    WorkoutBlock block;
    block.blockName = QStringLiteral("full  BODY warm up");
    const SessionScreen phase = sessionScreen(ShowPhase{5, 2, 3, block}, 7);
    EXPECT_EQ(phase.kind, "showPhase");
    EXPECT_EQ(phase.serial, 7);
    // The count-down runs one second longer than the 5 in the state: (5 + 1) * 1000 = 6000 ms.
    EXPECT_EQ(phase.countdownMs, 6000);
    EXPECT_EQ(phase.caption, "STARTING IN");
    EXPECT_EQ(phase.title, "Phase 2 / 3");
    // Title case also lowers the other letters, so "BODY" becomes "Body", and the double space
    // shrinks to one.
    EXPECT_EQ(phase.name, "Full Body Warm Up");
    EXPECT_FALSE(phase.firstBlock);
    EXPECT_TRUE(sessionScreen(ShowPhase{5, 1, 3, block}, 1).firstBlock);

    struct Pause
    {
        qint64 number;
        const char *caption;
    };
    // The caption depends on the move's number: 1 gives "GET READY", while 2 and 6 give "TAKE A
    // REST". The count-down comes from the pause's 5 seconds, not from the move's 30.
    for (const Pause &p : {Pause{1, "GET READY"}, Pause{2, "TAKE A REST"}, Pause{6, "TAKE A REST"}}) {
        const SessionScreen pause = sessionScreen(ComingUp{5, move("Dead Bug", 30), Workout{}, p.number, 6}, 1);
        EXPECT_EQ(pause.caption, p.caption) << p.number;
        EXPECT_EQ(pause.title, "Next Exercise");
        EXPECT_EQ(pause.name, "Dead Bug");
        EXPECT_EQ(pause.countdownMs, 6000);
        EXPECT_EQ(pause.videoUrl, "https://media.example/v.mp4");
        EXPECT_EQ(pause.firstMove, p.number == 1);
    }

    Workout workout;
    workout.workoutTemplateBody.workoutModality = QStringLiteral("Strength");
    struct Exercise
    {
        qint64 toGo, number, total;
        const char *counter;
    };
    // The moves still to go decide the counter text. With 0 to go it reads "Last move", even when
    // that move is number 1 of 1.
    for (const Exercise &e : {Exercise{5, 1, 6, "Move 1 of 6"}, Exercise{1, 5, 6, "Move 5 of 6"},
                              Exercise{0, 6, 6, "Last move"}, Exercise{0, 1, 1, "Last move"}}) {
        const SessionScreen s =
            sessionScreen(ShowExercise{move("Dead Bug", 30), workout, e.toGo, e.number, e.total, "Warm up"}, 1);
        EXPECT_EQ(s.moveCounter, e.counter);
        EXPECT_EQ(s.blockName, "WARM UP");
        EXPECT_EQ(s.countdownMs, 31000) << "duration + 1 s";
        EXPECT_EQ(s.duration, 30);
        EXPECT_EQ(s.modality, "Strength");
        EXPECT_EQ(s.lastMove, e.toGo == 0);
    }

    // The exercise's count-down is the one its playback runs: a duration from the server that
    // no count-down could hold (or a negative one) is cut the same way, without overflowing.
    for (const qint64 duration : {qint64(-5), qint64(86'400 * 2), std::numeric_limits<qint64>::max()}) {
        // Adding a second to the largest qint64, or turning it into milliseconds, would overflow.
        // The expected value is therefore read from the playback profile and not calculated here.
        const SessionScreen s = sessionScreen(ShowExercise{move("Dead Bug", duration), workout, 0, 1, 1, "A"}, 1);
        EXPECT_EQ(s.countdownMs, ExercisePlaybackProfile::workout(duration).preset.count()) << duration;
    }

    workout.workoutTemplateBody.workoutName = QStringLiteral("core strength builder");
    workout.workoutTemplateBody.workoutDuration = 20;
    workout.workoutTemplateBody.workoutAreaOfBody = QStringLiteral("Core");
    const SessionScreen done = sessionScreen(SessionComplete{5, workout, 6}, 9);
    EXPECT_EQ(done.title, "Core Strength Builder");
    EXPECT_EQ(done.name, "Complete");
    EXPECT_EQ(done.countdownMs, 0) << "no count-down";
    // The list is compared in order. "Focus" shows the modality, which was set before the exercise
    // cases.
    EXPECT_EQ(done.cards, (QList<SessionResultCard>{{"Time", "20 min", "assets/clock_icon.svg"},
                                                    {"Exercises", "6", "assets/stat_icon.svg"},
                                                    {"Body Area", "Core", "assets/icon_body.svg"},
                                                    {"Focus", "Strength", "assets/type_icon.svg"}}));
}

} // namespace
