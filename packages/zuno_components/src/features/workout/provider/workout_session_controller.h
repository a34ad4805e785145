#pragma once

#include "features/workout/data/workout.h"
#include "features/workout/provider/workout_session_state.h"
#include "state/state.h"

#include <QList>

#include <functional>
#include <optional>
#include <stdexcept>

namespace zuno::workout {

// The player's position in a workout and its moves through it. Pure: it publishes each state
// through `publish` and counts a completed workout through `completed`.
class WorkoutSession
{
public:
    using Publish = std::function<void(WorkoutSessionState)>;
    using Completed = std::function<void()>;

    WorkoutSession(Publish publish, Completed completed);

    // Takes the workout and flattens it; the first state is then phaseState() of block 1.
    // Returns false when the workout has no move to play. Publishes nothing.
    bool start(const Workout &workout);
    // The phase of the current block.
    ShowPhase phaseState() const;

    // More moves than any session holds (ten thousand pauses alone last almost 17 hours).
    static constexpr qint64 kMaxMoves = 10000;

    // Every block `numberOfRepetitions` times, each exercise once per round, named after its block.
    // Throws TooManyMovesFailure past kMaxMoves: a repetition count from the server must not make
    // the player allocate without bound.
    static QList<WorkoutExercise> flatten(const Workout &workout);

    void setWorkoutExcercices();
    void showPhase();
    void showComingUp();
    void showExercise();
    // Moves on and publishes the phase (block changed) or the pause; nothing on the last move.
    void setNextExercise();
    // Moves back and publishes the exercise; nothing on the first move.
    void setPreviousExercise();
    void showSuccess();

    bool hasMoves() const { return !workoutExercises_.isEmpty(); }
    const Workout &workout() const { return workout_; }
    qint64 totalExercises() const { return totalExercises_; }
    qint64 totalBlocks() const { return totalBlocks_; }
    qint64 currentExerciseIndex() const { return currentExerciseIndex_; }
    qint64 currentNumberExercise() const { return currentNumberExercise_; }
    qint64 movesToGo() const { return movesToGo_; }
    qint64 currentNumberBlock() const { return currentNumberBlock_; }

private:
    // The first block with this name, as (1-based number, block).
    std::optional<std::pair<qint64, WorkoutBlock>> blockNamed(const QString &name) const;
    void moveTo(qint64 index);

    Publish publish_;
    Completed completed_;
    Workout workout_;
    QList<WorkoutExercise> workoutExercises_;
    qint64 totalExercises_ = 0;
    qint64 totalBlocks_ = 0;
    qint64 currentExerciseIndex_ = 0;
    qint64 currentNumberExercise_ = 0;
    qint64 movesToGo_ = 0;
    WorkoutExercise currentExercise_;
    WorkoutBlock currentWorkoutBloc_;
    qint64 currentNumberBlock_ = 0;
};

// A workout without a move to play: the session page shows the error screen.
class EmptyWorkoutFailure : public std::runtime_error
{
public:
    EmptyWorkoutFailure() : std::runtime_error("the workout has no exercise to play") {}
};

// A workout whose blocks and repetitions add up to more than WorkoutSession::kMaxMoves: the session
// page shows the error screen.
class TooManyMovesFailure : public std::runtime_error
{
public:
    TooManyMovesFailure() : std::runtime_error("the workout has more moves than a session can play") {}
};

// The holder's notifier: one session per build, over the generated workout. Each publication
// has its own serial, so a screen's late timer or tap for an earlier state changes nothing.
class WorkoutSessionController : public Notifier<WorkoutSessionState>
{
public:
    WorkoutSessionController();
    WorkoutSessionState build() override;

    WorkoutSession &session() { return session_; }
    // The number of the state on show; every publication increases it.
    qint64 serial() const { return serial_; }

private:
    WorkoutSession session_;
    qint64 serial_ = 0;
};

inline const auto workoutSessionControllerProvider =
    NotifierProvider<WorkoutSessionController>::autoDispose("workoutSessionControllerProvider");

} // namespace zuno::workout
