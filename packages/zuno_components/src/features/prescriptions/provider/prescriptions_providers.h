#pragma once

#include "features/prescriptions/provider/prescription_navigation.h"
#include "persistence/module_keys.h"
#include "services/prescriptions_repository_provider.h"
#include "state/state.h"

#include <QCoroTask>
#include <QList>

namespace zuno {

// The user's prescribed exercises per body segment. Only a new user id asks again.
inline const auto prescriptionsProvider = FutureProvider<QList<api::BodySegmentExercise>>::autoDispose(
    "prescriptionsProvider", [](Ref ref) -> QCoro::Task<QList<api::BodySegmentExercise>> {
        const QString userId = ref.watch(moduleKeysManagerProvider.select(&ModuleKeys::userId));
        // The repository is held by this frame across the wait.
        const auto repository = ref.read(prescriptionsRepositoryProvider);
        co_return co_await repository->getBodySegmentExercises(userId);
    });

// One exercise by id (the player page; the relief flow too).
inline const auto getPrescribedExerciseProvider = FutureProviderFamily<api::PrescribedExercise, qint64>::autoDispose(
    "getPrescribedExerciseProvider", [](Ref ref, qint64 id) -> QCoro::Task<api::PrescribedExercise> {
        const auto repository = ref.read(prescriptionsRepositoryProvider);
        co_return co_await repository->getPrescribedExercise(id);
    });

namespace detail {
// The list while it is in its data state; none while it loads, refreshes or failed.
inline std::optional<QList<api::BodySegmentExercise>> shownPrescriptions(Ref &ref)
{
    const auto list = ref.watch(prescriptionsProvider);
    if (list.status() != AsyncValue<QList<api::BodySegmentExercise>>::Status::data || !list.hasValue())
        return std::nullopt;
    return *list.valueOrNull();
}
} // namespace detail

// The exercise after a position (the id is part of the key only).
inline const auto nextPrescriptionProvider = ProviderFamily<NextPrescription, PrescriptionPosition>::autoDispose(
    "nextPrescriptionProvider", [](Ref ref, const PrescriptionPosition &position) {
        const auto list = detail::shownPrescriptions(ref);
        return list ? nextPrescriptionOf(*list, position.index) : NextPrescription{};
    });

inline const auto previousPrescriptionProvider =
    ProviderFamily<PreviousPrescription, PrescriptionPosition>::autoDispose(
        "previousPrescriptionProvider", [](Ref ref, const PrescriptionPosition &position) {
            const auto list = detail::shownPrescriptions(ref);
            return list ? previousPrescriptionOf(*list, position.index) : PreviousPrescription{};
        });

} // namespace zuno
