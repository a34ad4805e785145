#pragma once

#include "features/workout/data/equipment.h"
#include "features/workout/data/template_attributes.h"
#include "features/workout/data/workout.h"
#include "features/workout/data/workout_template.h"
#include "query.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <optional>

namespace zuno::workout {

// The workout feature's only door to the server. Every operation is one GET through the second
// client; every failure is one GeneralFailure carrying a message.
class IWorkoutRepository
{
public:
    virtual ~IWorkoutRepository() = default;

    // GET /api/v1/exercises/equipment
    virtual QCoro::Task<QList<Equipment>> fetchEquipment() = 0;
    // GET /api/v1/workout_templates/attributes
    virtual QCoro::Task<TemplateAttributes> fetchTemplateAttributes() = 0;
    // GET /api/v1/workout_templates/generate_workout_from_attributes with every entry of
    // `attributes` as a query parameter, in order.
    virtual QCoro::Task<Workout> getWorkoutFromAttributes(const QueryItems &attributes) = 0;
    // GET /api/v1/workout_templates/<workoutId>/generate_workout?user_id=<userId>
    virtual QCoro::Task<Workout> getWorkout(const QString &userId, qint64 workoutId) = 0;
    // GET /api/v1/workout_templates/list?user_id=<userId>[&tags=<tags>]
    virtual QCoro::Task<QList<WorkoutTemplate>> getPregeneratedWorkouts(const QString &userId,
                                                                        const std::optional<QString> &tags) = 0;
};

} // namespace zuno::workout
