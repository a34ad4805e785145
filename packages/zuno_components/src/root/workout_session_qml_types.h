/*
 * Makes three zuno::workout classes available to QML under their own class names, without the
 * namespace. The structs are only carriers for the macros and need no instance.
 */
#pragma once

// The workout session player's QML types (their C++ lives in the workout feature's library).

#include "features/workout/presentation/workout_exercise/exercise_video_lookup.h"
#include "features/workout/presentation/workout_exercise/session_exercises_controller.h"
#include "features/workout/presentation/workout_exercise/session_screen_controller.h"

#include <QObject>
#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>

namespace zuno {

// The class is written with its full namespace because the type registration takes the name as
// text from here and cannot rely on the enclosing scope.
struct SessionExercisesControllerForeign
{
    Q_GADGET
    QML_FOREIGN(zuno::workout::SessionExercisesController)
    QML_NAMED_ELEMENT(SessionExercisesController)
};

struct SessionScreenControllerForeign
{
    Q_GADGET
    QML_FOREIGN(zuno::workout::SessionScreenController)
    QML_NAMED_ELEMENT(SessionScreenController)
};

struct ExerciseVideoLookupForeign
{
    Q_GADGET
    QML_FOREIGN(zuno::workout::ExerciseVideoLookup)
    QML_NAMED_ELEMENT(ExerciseVideoLookup)
};

} // namespace zuno
