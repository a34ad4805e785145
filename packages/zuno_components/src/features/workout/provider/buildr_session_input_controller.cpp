/*
 * Builds the session builder's questions from two server replies and keeps the user's picks inside
 * that list. A toggle replaces the whole list, and the request parameters are computed from it on
 * demand.
 */
#include "features/workout/provider/buildr_session_input_controller.h"

#include "features/workout/data/workout_repository_provider.h"

namespace zuno::workout {

QCoro::Task<QList<WorkoutQuestion>> BuildrSessionInputController::build()
{
    const auto repository = ref().watch(workoutRepositoryProvider);
    const TemplateAttributes attributes = co_await repository->fetchTemplateAttributes();
    const QList<Equipment> equipment = co_await repository->fetchEquipment();
    co_return makeWorkoutQuestions(attributes, equipment);
}

QList<WorkoutQuestion> BuildrSessionInputController::questions() const
{
    const auto &current = state();
    // Tested before the value, so a failed state gives no questions even if it still carries a
    // list.
    if (current.hasError())
        return {};
    const QList<WorkoutQuestion> *list = current.valueOrNull();
    return list ? *list : QList<WorkoutQuestion>();
}

void BuildrSessionInputController::toggleAnswer(const QuestionAnswer &answer, bool multipleChoice)
{
    // The workout:: prefix is needed: inside the class the bare name finds this member, not the
    // free function that computes the new list.
    setState(AsyncValue<QList<WorkoutQuestion>>::data(workout::toggleAnswer(questions(), answer, multipleChoice)));
}

QueryItems BuildrSessionInputController::selected() const
{
    return selectedParameters(questions());
}

QueryItems BuildrSessionInputController::selectedEquipment() const
{
    return selectedEquipmentParameters(questions());
}

} // namespace zuno::workout
