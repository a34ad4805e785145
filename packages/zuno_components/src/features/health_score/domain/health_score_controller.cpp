#include "features/health_score/domain/health_score_controller.h"

#include "features/health_score/data/health_score_repository_provider.h"
#include "persistence/module_keys.h"

namespace zuno::health_score {

QCoro::Task<HealthScoreState> HealthScoreController::build()
{
    const Ref r = ref();
    const QString userId = r.watch(moduleKeysManagerProvider.select(&ModuleKeys::userId));
    const std::shared_ptr<IHealthScoreRepository> repository = r.watch(healthScoreRepositoryProvider);
    // A rebuild (a new user) starts from empty lists: the notifier outlives its builds, and
    // appending to the previous user's flags would show every flag twice.
    originalUserBodyFlags_.clear();
    shortList_.clear();
    const std::uint64_t serial = ++buildSerial_;

    const qint64 score = co_await repository->getUserHealthScore(userId);
    const QList<UserBodyFlag> flags = co_await repository->getUserBodyFlags(userId);
    const QList<UserBodyFlag> shortList = shortListOf(flags);
    // A build overtaken by a newer one leaves the lists to it (its result is dropped anyway).
    if (serial == buildSerial_) {
        originalUserBodyFlags_ = flags;
        shortList_ = shortList;
    }
    co_return HealthScoreState{score, shortList, static_cast<qint64>(flags.size())};
}

void HealthScoreController::setList(bool showAll)
{
    const HealthScoreState &current = state().requireValue();
    HealthScoreState::Changes changes;
    changes.userBodyFlags = showAll ? originalUserBodyFlags_ : shortList_;
    setState(AsyncValue<HealthScoreState>::data(current.copyWith(changes)));
}

} // namespace zuno::health_score
