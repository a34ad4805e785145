/*
 * Creates the repository behind its interface and moves the provider's own Ref into it, since the
 * repository makes its requests through that reference.
 */
#pragma once

#include "features/health_score/data/health_score_repository.h"
#include "state/state.h"

#include <memory>

namespace zuno::health_score {

inline const auto healthScoreRepositoryProvider = Provider<std::shared_ptr<IHealthScoreRepository>>::autoDispose(
    "healthScoreRepositoryProvider", [](Ref ref) -> std::shared_ptr<IHealthScoreRepository> {
        return std::make_shared<HealthScoreRepository>(std::move(ref));
    });

} // namespace zuno::health_score
