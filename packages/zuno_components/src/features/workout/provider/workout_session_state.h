/*
 * Defines the four screens a workout session can show and the class that holds one of them. Each
 * screen is a plain record with memberwise equality and a fields tuple that names its members for
 * the record helpers. WorkoutSession builds these records, which convert to WorkoutSessionState on
 * publication, and sessionScreen reads them back through when. The case numbers in when follow the
 * order of the types in Variant, so the two must change together.
 */
#pragma once

#include "features/workout/data/workout.h"
#include "records/record.h"

#include <QString>

#include <utility>
#include <variant>

namespace zuno::workout {

// The phase screen that introduces a block.
struct ShowPhase
{
    // sessionScreen adds a second to this, so 5 gives a countdown of 6000 ms.
    qint64 seconds = 5;
    qint64 currentBlock = 0; // 1-based
    qint64 totalBlocks = 0;
    WorkoutBlock block;

    bool operator==(const ShowPhase &) const = default;

    static const auto &fields()
    {
        using Self = ShowPhase;
        // Built once, on the first call, and shared by later ones, which is why a reference to it
        // can be returned.
        static const auto f = std::tuple{
            ZUNO_FIELD("seconds", seconds, rec::required),
            ZUNO_FIELD("currentBlock", currentBlock, rec::required),
            ZUNO_FIELD("totalBlocks", totalBlocks, rec::required),
            ZUNO_FIELD("block", block, rec::required),
        };
        return f;
    }
    // text() puts this name first, and sessionScreen uses the same word as its kind.
    static constexpr std::string_view recordName = "showPhase";
};

// The pause that announces the next exercise.
struct ComingUp
{
    qint64 seconds = 5;
    WorkoutExercise workoutExercise;
    Workout workout;
    // Number 1 selects the "get ready" caption; later numbers give "take a rest".
    qint64 currentNumberExercise = 0; // 1-based
    qint64 totalExercises = 0;

    bool operator==(const ComingUp &) const = default;

    static const auto &fields()
    {
        using Self = ComingUp;
        static const auto f = std::tuple{
            ZUNO_FIELD("seconds", seconds, rec::required),
            ZUNO_FIELD("workoutExercise", workoutExercise, rec::required),
            ZUNO_FIELD("workout", workout, rec::required),
            ZUNO_FIELD("currentNumberExercise", currentNumberExercise, rec::required),
            ZUNO_FIELD("totalExercises", totalExercises, rec::required),
        };
        return f;
    }
    static constexpr std::string_view recordName = "comingUp";
};

// The exercise itself.
struct ShowExercise
{
    WorkoutExercise workoutExercise;
    Workout workout;
    // The total minus the current number: move 2 of 6 has 4 to go. Zero marks the last move.
    qint64 movesToGo = 0;
    qint64 currentNumberExercise = 0; // 1-based
    qint64 totalExercises = 0;
    QString currentBlocName;

    bool operator==(const ShowExercise &) const = default;

    static const auto &fields()
    {
        using Self = ShowExercise;
        static const auto f = std::tuple{
            ZUNO_FIELD("workoutExercise", workoutExercise, rec::required),
            ZUNO_FIELD("workout", workout, rec::required),
            ZUNO_FIELD("movesToGo", movesToGo, rec::required),
            ZUNO_FIELD("currentNumberExercise", currentNumberExercise, rec::required),
            ZUNO_FIELD("totalExercises", totalExercises, rec::required),
            ZUNO_FIELD("currentBlocName", currentBlocName, rec::required),
        };
        return f;
    }
    static constexpr std::string_view recordName = "showExercise";
};

// The completion screen.
struct SessionComplete
{
    qint64 seconds = 5; // no screen reads it
    Workout workout;
    // The length of the flattened list, so an exercise counts once for each round.
    qint64 totalExercises = 0;

    bool operator==(const SessionComplete &) const = default;

    static const auto &fields()
    {
        using Self = SessionComplete;
        static const auto f = std::tuple{
            ZUNO_FIELD("seconds", seconds, rec::required),
            ZUNO_FIELD("workout", workout, rec::required),
            ZUNO_FIELD("totalExercises", totalExercises, rec::required),
        };
        return f;
    }
    static constexpr std::string_view recordName = "sessionComplete";
};

// What the session page shows: exactly one of the four screens.
class WorkoutSessionState
{
public:
    using Variant = std::variant<ShowPhase, ComingUp, ShowExercise, SessionComplete>;

    // These constructors are not explicit, so a screen record can be published or returned where a
    // WorkoutSessionState is expected, as WorkoutSessionController::build does with phaseState().
    // There is no default constructor: a state starts out with a screen.
    WorkoutSessionState(ShowPhase s) : value_(std::move(s)) {}
    WorkoutSessionState(ComingUp s) : value_(std::move(s)) {}
    WorkoutSessionState(ShowExercise s) : value_(std::move(s)) {}
    WorkoutSessionState(SessionComplete s) : value_(std::move(s)) {}

    // Calls the handler of the variant held, with the variant's fields as arguments, in order.
    template <class OnPhase, class OnComingUp, class OnExercise, class OnComplete>
    decltype(auto) when(OnPhase &&showPhase, OnComingUp &&comingUp, OnExercise &&showExercise,
                        OnComplete &&sessionComplete) const
    {
        // The return type is deduced, so all four handlers must return the same type. They receive
        // references into this state, which hold only while it lives unchanged.
        switch (value_.index()) {
        case 0: {
            const auto &s = std::get<ShowPhase>(value_);
            return showPhase(s.seconds, s.currentBlock, s.totalBlocks, s.block);
        }
        case 1: {
            const auto &s = std::get<ComingUp>(value_);
            return comingUp(s.seconds, s.workoutExercise, s.workout, s.currentNumberExercise, s.totalExercises);
        }
        case 2: {
            const auto &s = std::get<ShowExercise>(value_);
            return showExercise(s.workoutExercise, s.workout, s.movesToGo, s.currentNumberExercise, s.totalExercises,
                                s.currentBlocName);
        }
        // Also reached if a failed assignment left the variant without a value; std::get then
        // throws std::bad_variant_access.
        default: {
            const auto &s = std::get<SessionComplete>(value_);
            return sessionComplete(s.seconds, s.workout, s.totalExercises);
        }
        }
    }

    const Variant &variant() const { return value_; }
    template <class T>
    const T *get() const
    {
        // Null when another screen is held; otherwise the pointer refers into this object and must
        // not outlive it.
        return std::get_if<T>(&value_);
    }

    // The variant's name followed by its fields.
    QString text() const
    {
        return std::visit([](const auto &s) { return rec::textOf(s); }, value_);
    }

    // Two states are equal only if they hold the same screen type with equal fields; the
    // controller's serial plays no part.
    bool operator==(const WorkoutSessionState &) const = default;

private:
    Variant value_;
};

} // namespace zuno::workout
