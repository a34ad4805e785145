#pragma once

#include "features/workout/data/workout_question.h"
#include "features/workout/provider/session_builder_rules.h"
#include "state/state.h"

#include <QList>

namespace zuno::workout {

// The builder's questions, built from the server's template attributes and equipment, and the
// user's picks.
class BuildrSessionInputController : public AsyncNotifier<QList<WorkoutQuestion>>
{
public:
    // Attributes first, then equipment: one request after the other.
    QCoro::Task<QList<WorkoutQuestion>> build() override;

    // `multipleChoice` is the flag of the tapped answer's question, as the page passes it.
    void toggleAnswer(const QuestionAnswer &answer, bool multipleChoice);

    // The answers as request parameters (see session_builder_rules.h); empty while loading.
    QueryItems selected() const;
    QueryItems selectedEquipment() const;

    // The held list, or none while loading or failed.
    QList<WorkoutQuestion> questions() const;
};

inline const auto buildrSessionInputControllerProvider =
    AsyncNotifierProvider<BuildrSessionInputController>::autoDispose("buildrSessionInputControllerProvider");

// True while "BUILD SESSION" may be pressed.
inline const auto validWorkoutBuildrProvider = Provider<bool>::autoDispose("validWorkoutBuildrProvider", [](Ref ref) {
    const auto questions = ref.watch(buildrSessionInputControllerProvider);
    const QList<WorkoutQuestion> *list = questions.hasError() ? nullptr : questions.valueOrNull();
    return isValidWorkoutBuildr(list ? *list : QList<WorkoutQuestion>());
});

} // namespace zuno::workout
