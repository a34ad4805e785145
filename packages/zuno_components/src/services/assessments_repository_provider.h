#pragma once

#include "assessments_repository.h"
#include "services/api_client_provider.h"
#include "state/state.h"

#include <memory>

namespace zuno {

// The assessments repository over the current REST client; a new configuration (a new client)
// gives a new repository.
inline const auto assessmentsRepositoryProvider =
    Provider<std::shared_ptr<const AssessmentsRepository>>::keepAlive("assessmentsRepositoryProvider", [](Ref ref) {
        return std::make_shared<const AssessmentsRepository>(ref.watch(apiClientProvider));
    });

// One assessment by id (the assessment page and the relief flow).
inline const auto getAssessmentProvider = FutureProviderFamily<api::Assessment, qint64>::autoDispose(
    "getAssessmentProvider", [](Ref ref, qint64 id) -> QCoro::Task<api::Assessment> {
        // The repository is held by this frame across the wait.
        const auto repository = ref.read(assessmentsRepositoryProvider);
        co_return co_await repository->getAssessment(id);
    });

} // namespace zuno
