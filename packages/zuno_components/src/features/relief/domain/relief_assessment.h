#pragma once

#include "models/assessments/assessment.h"
#include "services/assessments_repository_provider.h"
#include "state/state.h"

namespace zuno::relief {

// A relief step takes one value per assessment, so a bilateral assessment is asked there as a
// one-sided one: no side in its question, one "Confirm". The "{side}" placeholder goes with the
// blank before it (or, at the start, the blank after it).
api::Assessment oneSidedAssessment(api::Assessment assessment);

// The assessment of a relief step (getAssessmentProvider), one-sided.
inline const auto reliefAssessmentProvider = ProviderFamily<AsyncValue<api::Assessment>, qint64>::autoDispose(
    "reliefAssessmentProvider", [](Ref ref, const qint64 &assessmentId) {
        const AsyncValue<api::Assessment> loaded = ref.watch(getAssessmentProvider(assessmentId));
        if (loaded.hasError())
            return AsyncValue<api::Assessment>::error(loaded.error());
        const api::Assessment *assessment = loaded.valueOrNull();
        if (!assessment)
            return AsyncValue<api::Assessment>::loading();
        auto shown = AsyncValue<api::Assessment>::data(oneSidedAssessment(*assessment));
        return loaded.isLoading() ? shown.refreshing() : shown;
    });

} // namespace zuno::relief
