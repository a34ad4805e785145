/*
 * Turns a generated workout into a flat list of moves and steps through it, publishing a screen
 * state at each step. start must run first, because it fills the list; with an empty list the show
 * methods publish nothing. moveTo updates the index, the counters and the current block together,
 * and the show methods build their states from those fields. The controller owns one session,
 * gives each published state a new serial and returns the first state from build instead of
 * publishing it.
 */
#include "features/workout/provider/workout_session_controller.h"

#include "features/workout/provider/buildr_session_loading_controller.h"
#include "persistence/usage_data.h"

namespace zuno::workout {

WorkoutSession::WorkoutSession(Publish publish, Completed completed)
    : publish_(std::move(publish)), completed_(std::move(completed))
{}

QList<WorkoutExercise> WorkoutSession::flatten(const Workout &workout)
{
    // Counted before anything is copied; each step stays far below overflow.
    qint64 count = 0;
    for (const WorkoutBlock &block : workout.workoutTemplateBody.workoutBlocks) {
        const qint64 perRound = block.workoutExercises.size();
        if (perRound == 0 || block.numberOfRepetitions <= 0)
            continue;
        // Dividing the room that is left avoids a multiplication that could overflow. With count
        // at 9000 and 4 exercises per round, 1000 / 4 allows 250 repetitions, and 251 throws.
        if (block.numberOfRepetitions > (kMaxMoves - count) / perRound)
            throw TooManyMovesFailure();
        count += perRound * block.numberOfRepetitions;
    }
    QList<WorkoutExercise> moves;
    moves.reserve(count);
    for (const WorkoutBlock &block : workout.workoutTemplateBody.workoutBlocks)
        for (qint64 round = 0; round < block.numberOfRepetitions; ++round)
            for (WorkoutExercise exercise : block.workoutExercises) {
                // The loop variable is a copy, so naming it leaves the workout's own exercises
                // unchanged.
                exercise.blockName = block.blockName;
                moves.append(std::move(exercise));
            }
    return moves;
}

void WorkoutSession::setWorkoutExcercices()
{
    workoutExercises_ = flatten(workout_);
    // start reports this case to its caller through hasMoves, and the controller's build turns it
    // into EmptyWorkoutFailure.
    if (workoutExercises_.isEmpty())
        return;
    totalExercises_ = workoutExercises_.size();
    currentWorkoutBloc_ = workout_.workoutTemplateBody.workoutBlocks.first();
    currentNumberBlock_ = 1;
    currentExercise_ = workoutExercises_.first();
    currentExerciseIndex_ = 0;
    currentNumberExercise_ = 1;
    movesToGo_ = totalExercises_ - 1;
}

bool WorkoutSession::start(const Workout &workout)
{
    workout_ = workout;
    totalBlocks_ = workout.workoutTemplateBody.workoutBlocks.size();
    setWorkoutExcercices();
    return hasMoves();
}

ShowPhase WorkoutSession::phaseState() const
{
    return ShowPhase{5, currentNumberBlock_, totalBlocks_, currentWorkoutBloc_};
}

void WorkoutSession::showPhase()
{
    if (hasMoves())
        publish_(phaseState());
}

void WorkoutSession::showComingUp()
{
    if (hasMoves())
        publish_(ComingUp{5, currentExercise_, workout_, currentNumberExercise_, totalExercises_});
}

void WorkoutSession::showExercise()
{
    if (hasMoves())
        publish_(ShowExercise{currentExercise_, workout_, movesToGo_, currentNumberExercise_, totalExercises_,
                              currentWorkoutBloc_.blockName});
}

std::optional<std::pair<qint64, WorkoutBlock>> WorkoutSession::blockNamed(const QString &name) const
{
    const auto &blocks = workout_.workoutTemplateBody.workoutBlocks;
    for (qsizetype i = 0; i < blocks.size(); ++i)
        if (blocks[i].blockName == name)
            return std::pair{qint64(i + 1), blocks[i]};
    return std::nullopt;
}

// The index must lie within the list, which both callers check first. In a workout of 6 moves,
// index 1 gives exercise number 2 with 4 moves to go.
void WorkoutSession::moveTo(qint64 index)
{
    currentExercise_ = workoutExercises_[index];
    currentExerciseIndex_ = index;
    // Every move carries the name of a block of this workout.
    if (const auto block = blockNamed(currentExercise_.blockName.value_or(QString()))) {
        currentNumberBlock_ = block->first;
        currentWorkoutBloc_ = block->second;
    }
    currentNumberExercise_ = index + 1;
    movesToGo_ = totalExercises_ - currentNumberExercise_;
}

void WorkoutSession::setNextExercise()
{
    if (currentExerciseIndex_ + 1 >= totalExercises_)
        return;
    const WorkoutExercise &next = workoutExercises_[currentExerciseIndex_ + 1];
    // Compared before moveTo, which overwrites currentExercise_.
    const bool blockChanged = next.blockName != currentExercise_.blockName;
    moveTo(currentExerciseIndex_ + 1);
    if (blockChanged)
        showPhase();
    else
        showComingUp();
}

void WorkoutSession::setPreviousExercise()
{
    if (currentExerciseIndex_ - 1 < 0 || !hasMoves())
        return;
    moveTo(currentExerciseIndex_ - 1);
    showExercise();
}

void WorkoutSession::showSuccess()
{
    if (!hasMoves())
        return;
    publish_(SessionComplete{5, workout_, totalExercises_});
    completed_();
}

WorkoutSessionController::WorkoutSessionController()
    : session_(
          [this](WorkoutSessionState state) {
              // Raised before setState, so a provider that recomputes on the new state already
              // reads the matching serial.
              ++serial_;
              setState(std::move(state));
          },
          [this]() { ref().read(usageDataManagerProvider.notifier())->incrementWorkoutsCompleted(); })
{}

WorkoutSessionState WorkoutSessionController::build()
{
    const auto generated = ref().read(buildrSessionLoadingControllerProvider);
    if (!session_.start(generated.requireValue()))
        throw EmptyWorkoutFailure();
    // The first state is returned and does not pass through the publish callback, so its serial is
    // set here; the next publication gets 2.
    serial_ = 1;
    return session_.phaseState();
}

} // namespace zuno::workout
