#pragma once

#include "features/workout/data/workout_template.h"

#include <QVariant>

namespace zuno::workout {

// Makes the sessions page's holders and operations known to the views.
void registerPregeneratedHolders();

// A template as QML holds it (a map of its field names) read back; a value of the wrong type
// raises QmlArgumentError.
WorkoutTemplate workoutTemplateFromQml(const QVariant &value);

} // namespace zuno::workout
