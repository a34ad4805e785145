#pragma once

#include "assessment_category.h"
#include "persistence/module_keys.h"
#include "records/record.h"
#include "services/assessments_repository_provider.h"
#include "state/state.h"

#include <QList>

#include <optional>

namespace zuno {

class Container;

using AssessmentCategories = QList<assessments::AssessmentCategory>;

// The assessments page's sections and tiles for the configured user. Only a new user id
// reloads it; a submission invalidates it (a refresh that keeps the previous tiles meanwhile).
inline const auto assessmentsProvider = FutureProvider<AssessmentCategories>::autoDispose(
    "assessmentsProvider", [](Ref ref) -> QCoro::Task<AssessmentCategories> {
        const QString userId = ref.watch(moduleKeysManagerProvider.select(&ModuleKeys::userId));
        // The repository is held by this frame across the waits.
        const auto repository = ref.read(assessmentsRepositoryProvider);
        co_return co_await repository->getAssessmentCategories(userId);
    });

// Completed and total tiles over every category (a tile listed twice counts twice).
struct AssessmentsCounter
{
    qint64 completed = 0;
    qint64 total = 0;

    bool operator==(const AssessmentsCounter &) const = default;

    static const auto &fields()
    {
        using Self = AssessmentsCounter;
        static const auto f = std::tuple{
            ZUNO_FIELD("completed", completed, rec::required),
            ZUNO_FIELD("total", total, rec::required),
        };
        return f;
    }
    static constexpr std::string_view recordName = "AssessmentsCounter";
};

AssessmentsCounter countAssessments(const AssessmentCategories &categories);

// "3/8 complete".
QString counterText(const AssessmentsCounter &counter);

// The assessment offered after assessment `id`: the single-assessment tile that follows its tile
// in the same category; none at the end of a category, before a series tile, or for an id no
// single tile carries.
std::optional<qint64> nextAssessmentId(const AssessmentCategories &categories, qint64 id);

// The counter over the list on offer (also while it refreshes); (0, 0) while there is none.
inline const auto assessmentsCounterProvider =
    Provider<AssessmentsCounter>::autoDispose("assessmentsCounterProvider", [](Ref ref) {
        const auto list = ref.watch(assessmentsProvider);
        if (list.hasError())
            return AssessmentsCounter{};
        const AssessmentCategories *categories = list.valueOrNull();
        return categories ? countAssessments(*categories) : AssessmentsCounter{};
    });

inline const auto assessmentsCounterTextProvider = Provider<QString>::autoDispose(
    "assessmentsCounterTextProvider", [](Ref ref) { return counterText(ref.watch(assessmentsCounterProvider)); });

// Null unless the list holder is alive (this holder never creates it) and has a list on offer.
inline const auto nextAssessmentIdProvider = ProviderFamily<std::optional<qint64>, qint64>::autoDispose(
    "nextAssessmentIdProvider", [](Ref ref, const qint64 &id) -> std::optional<qint64> {
        if (!ref.exists(assessmentsProvider))
            return std::nullopt;
        const auto list = ref.watch(assessmentsProvider);
        if (list.hasError())
            return std::nullopt;
        const AssessmentCategories *categories = list.valueOrNull();
        return categories ? nextAssessmentId(*categories, id) : std::nullopt;
    });

} // namespace zuno
