#pragma once

#include "features/health_score/domain/health_score_state.h"
#include "state/state.h"

#include <QCoroTask>

namespace zuno::health_score {

// The user's score and body-segment flags; `setList` switches between the short and the full
// list without asking the server again.
class HealthScoreController : public AsyncNotifier<HealthScoreState>
{
public:
    QCoro::Task<HealthScoreState> build() override;

    // true: every flag; false: the short list. Fails when there is no state to keep the score of.
    void setList(bool showAll);

private:
    QList<UserBodyFlag> originalUserBodyFlags_;
    QList<UserBodyFlag> shortList_;
};

inline const auto healthScoreControllerProvider =
    AsyncNotifierProvider<HealthScoreController>::autoDispose("healthScoreControllerProvider");

} // namespace zuno::health_score
