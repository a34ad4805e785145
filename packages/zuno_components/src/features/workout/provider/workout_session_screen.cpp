/*
 * Turns the session's state into the flat SessionScreen record that the page draws. state.when
 * picks the handler for the current state: a block's announcement, the pause before a move, the
 * move itself or the completion. That handler names its screen in kind and fills just the fields
 * the screen needs, so the others keep their defaults. Texts are translated in the
 * SessionExercisesPage context and cased here, so the page gets them ready to show.
 */
#include "features/workout/provider/workout_session_screen.h"

#include <QCoreApplication>

#include "features/exercise_audio/domain/exercise_playback.h"
#include "utils/text_case.h"

namespace zuno::workout {

namespace {
// Gives milliseconds with one second on top of the state's count: 5 seconds become 6000, and 0
// still gives 1000.
qint64 countdownOf(qint64 seconds)
{
    return (seconds + 1) * 1000;
}

QList<QString> cueLabels(const ExerciseData &data)
{
    QList<QString> labels;
    for (const ExerciseCue &cue : data.exerciseCues)
        labels.append(cue.label);
    return labels;
}
} // namespace

SessionScreen sessionScreen(const WorkoutSessionState &state, qint64 serial)
{
    SessionScreen s;
    // Ties the screen to one publication, so a late timer or tap can be told from one for the
    // state on show.
    s.serial = serial;
    state.when(
        [&](qint64 seconds, qint64 currentBlock, qint64 totalBlocks, const WorkoutBlock &block) {
            s.kind = QStringLiteral("showPhase");
            s.countdownMs = countdownOf(seconds);
            s.caption = QCoreApplication::translate("SessionExercisesPage", "starting in").toUpper();
            s.title = toTitleCase(QCoreApplication::translate("SessionExercisesPage", "Phase %1 / %2")
                                      .arg(currentBlock)
                                      .arg(totalBlocks));
            s.name = toTitleCase(block.blockName);
            s.firstBlock = currentBlock == 1;
        },
        [&](qint64 seconds, const WorkoutExercise &exercise, const Workout &, qint64 number, qint64) {
            s.kind = QStringLiteral("comingUp");
            s.countdownMs = countdownOf(seconds);
            // Nothing has been played before move 1, so its pause says "get ready"; from move 2 on
            // it is a rest.
            s.caption = (number == 1 ? QCoreApplication::translate("SessionExercisesPage", "get ready")
                                     : QCoreApplication::translate("SessionExercisesPage", "take a rest"))
                            .toUpper();
            // The source text is all capitals, so it is lower-cased before toTitleCase to come out
            // as "Next Exercise".
            s.title = toTitleCase(QCoreApplication::translate("SessionExercisesPage", "NEXT EXERCISE").toLower());
            s.name = exercise.exerciseData.name;
            s.videoUrl = exercise.exerciseData.exerciseVideoUrl;
            s.firstMove = number == 1;
        },
        [&](const WorkoutExercise &exercise, const Workout &workout, qint64 movesToGo, qint64 number, qint64 total,
            const QString &blockName) {
            s.kind = QStringLiteral("showExercise");
            // The count-down its playback runs, which bounds what the server may send.
            s.countdownMs = ExercisePlaybackProfile::workout(exercise.duration).preset.count();
            s.name = exercise.exerciseData.name;
            s.blockName = blockName.toUpper();
            // With 6 moves, number 2 and moves still to go this reads "Move 2 of 6"; at 0 to go it
            // reads "Last move", matching lastMove below.
            s.moveCounter =
                movesToGo != 0
                    ? QCoreApplication::translate("SessionExercisesPage", "Move %1 of %2").arg(number).arg(total)
                    : QCoreApplication::translate("SessionExercisesPage", "Last move");
            s.modality = workout.workoutTemplateBody.workoutModality;
            s.cues = cueLabels(exercise.exerciseData);
            s.videoUrl = exercise.exerciseData.exerciseVideoUrl;
            // The exercise's own seconds, not the playback's count-down, so it need not agree with
            // countdownMs.
            s.duration = exercise.duration;
            s.firstMove = number == 1;
            s.lastMove = movesToGo == 0;
        },
        [&](qint64, const Workout &workout, qint64 totalExercises) {
            // The seconds of this state are ignored, so countdownMs stays 0 on the completion
            // screen.
            const WorkoutTemplateBody &body = workout.workoutTemplateBody;
            s.kind = QStringLiteral("sessionComplete");
            s.title = toTitleCase(body.workoutName);
            s.name = QCoreApplication::translate("SessionExercisesPage", "Complete");
            // SessionResultCard takes title as its rowKey, so the cards' titles must stay
            // distinct.
            s.cards = {
                {QCoreApplication::translate("SessionExercisesPage", "Time"),
                 QCoreApplication::translate("SessionExercisesPage", "%1 min").arg(body.workoutDuration),
                 QStringLiteral("assets/clock_icon.svg")},
                {QCoreApplication::translate("SessionExercisesPage", "Exercises"), QString::number(totalExercises),
                 QStringLiteral("assets/stat_icon.svg")},
                {QCoreApplication::translate("SessionExercisesPage", "Body Area"), body.workoutAreaOfBody,
                 QStringLiteral("assets/icon_body.svg")},
                {QCoreApplication::translate("SessionExercisesPage", "Focus"), body.workoutModality,
                 QStringLiteral("assets/type_icon.svg")},
            };
        });
    return s;
}

} // namespace zuno::workout
