#pragma once

#include "features/workout/data/i_workout_repository.h"
#include "state/state.h"

namespace zuno::workout {

// Keeps only its reference into the container: each operation reads the second client's holder
// when it runs, so it uses the client of the configuration of that moment. No cache.
class WorkoutRepository final : public IWorkoutRepository
{
public:
    explicit WorkoutRepository(Ref ref) : ref_(std::move(ref)) {}

    QCoro::Task<QList<Equipment>> fetchEquipment() override;
    QCoro::Task<TemplateAttributes> fetchTemplateAttributes() override;
    QCoro::Task<Workout> getWorkoutFromAttributes(const QueryItems &attributes) override;
    QCoro::Task<Workout> getWorkout(const QString &userId, qint64 workoutId) override;
    QCoro::Task<QList<WorkoutTemplate>> getPregeneratedWorkouts(const QString &userId,
                                                                const std::optional<QString> &tags) override;

private:
    Ref ref_;
};

} // namespace zuno::workout
