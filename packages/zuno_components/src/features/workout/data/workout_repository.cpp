/*
 * Each operation is one GET made by envelopeGet from a path, query items, a label with the
 * operation's own name and a reader for the answer. The reader fixes the shape expected:
 * arrayReader for the lists, objectReader for a single record. The methods contain no co_await and
 * only hand the task on, so waiting, and putting requests in order, is left to the caller.
 * WorkoutExercise only forward-declares JsonStringToInt, so the full codec is included here, where
 * record readers are instantiated.
 */
#include "features/workout/data/workout_repository.h"

#include "features/workout/data/json_string_to_int.h"
#include "services/http_client_call.h"

namespace zuno::workout {

// The operations return the request's task at once; it holds copies of everything it needs,
// so the repository may go while a request is in flight.

QCoro::Task<QList<Equipment>> WorkoutRepository::fetchEquipment()
{
    return envelopeGet<QList<Equipment>>(ref_, QStringLiteral("/api/v1/exercises/equipment"), {},
                                         QStringLiteral("fetchEquipment"), rec::arrayReader<Equipment>());
}

QCoro::Task<TemplateAttributes> WorkoutRepository::fetchTemplateAttributes()
{
    return envelopeGet<TemplateAttributes>(ref_, QStringLiteral("/api/v1/workout_templates/attributes"), {},
                                           QStringLiteral("fetchTemplateAttributes"),
                                           rec::objectReader<TemplateAttributes>());
}

QCoro::Task<Workout> WorkoutRepository::getWorkoutFromAttributes(const QueryItems &attributes)
{
    return envelopeGet<Workout>(ref_, QStringLiteral("/api/v1/workout_templates/generate_workout_from_attributes"),
                                attributes, QStringLiteral("getWorkoutFromAttributes"), rec::objectReader<Workout>());
}

QCoro::Task<Workout> WorkoutRepository::getWorkout(const QString &userId, qint64 workoutId)
{
    // The id goes into the path and the user into the query: 42 asks for
    // /api/v1/workout_templates/42/generate_workout.
    return envelopeGet<Workout>(ref_, QStringLiteral("/api/v1/workout_templates/%1/generate_workout").arg(workoutId),
                                QueryItems{{QStringLiteral("user_id"), userId}}, QStringLiteral("getWorkout"),
                                rec::objectReader<Workout>());
}

QCoro::Task<QList<WorkoutTemplate>> WorkoutRepository::getPregeneratedWorkouts(const QString &userId,
                                                                               const std::optional<QString> &tags)
{
    QueryItems query{{QStringLiteral("user_id"), userId}};
    // An absent value leaves the item out, while an empty string would still be added as a `tags`
    // item.
    if (tags)
        query.push_back({QStringLiteral("tags"), *tags});
    return envelopeGet<QList<WorkoutTemplate>>(ref_, QStringLiteral("/api/v1/workout_templates/list"), std::move(query),
                                               QStringLiteral("getPregeneratedWorkouts"),
                                               rec::arrayReader<WorkoutTemplate>());
}

} // namespace zuno::workout
