/*
 * Loads the score and flags for the current user, then serves list switches from two lists kept in
 * the controller.
 */
#include "features/health_score/domain/health_score_controller.h"

#include "features/health_score/data/health_score_repository_provider.h"
#include "persistence/module_keys.h"

namespace zuno::health_score {

QCoro::Task<HealthScoreState> HealthScoreController::build()
{
    const Ref r = ref();
    // The selection narrows this watch to the user id, so other key changes need no new requests.
    const QString userId = r.watch(moduleKeysManagerProvider.select(&ModuleKeys::userId));
    const std::shared_ptr<IHealthScoreRepository> repository = r.watch(healthScoreRepositoryProvider);

    // The requests run one after the other, and the lists are assigned only after both succeed, so
    // a failure leaves the earlier lists whole.
    const qint64 score = co_await repository->getUserHealthScore(userId);
    const QList<UserBodyFlag> flags = co_await repository->getUserBodyFlags(userId);
    // The lists are replaced, not appended to: a rebuild (a new user) must not show a flag twice.
    originalUserBodyFlags_ = flags;
    shortList_ = shortListOf(flags);
    co_return HealthScoreState{score, shortList_, static_cast<qint64>(originalUserBodyFlags_.size())};
}

void HealthScoreController::setList(bool showAll)
{
    const HealthScoreState &current = state().requireValue();
    HealthScoreState::Changes changes;
    // Only the flags are set, so copyWith keeps the score and the total: with 7 flags the total
    // stays 7 while 3 are shown.
    changes.userBodyFlags = showAll ? originalUserBodyFlags_ : shortList_;
    setState(AsyncValue<HealthScoreState>::data(current.copyWith(changes)));
}

} // namespace zuno::health_score
