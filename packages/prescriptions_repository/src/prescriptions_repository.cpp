/*
 * Runs the two prescription requests as free coroutines and turns client errors into the failure
 * type of the operation. The public methods only hand over a copy of the shared client, so a
 * running coroutine refers to no repository object.
 */
#include "prescriptions_repository.h"

#include "api_client_error.h"
#include "resources/prescriptions_resource.h"

namespace zuno {

namespace {

// Parameters are taken by value because a coroutine stores reference parameters as references, and
// the caller's string could be gone when it resumes.
QCoro::Task<QList<api::BodySegmentExercise>> fetchSegments(std::shared_ptr<ZunoApi> client, QString userId)
{
    QList<api::BodySegmentExercise> segments;
    try {
        segments = co_await client->prescriptionsResource().getBodySegmentExercises(userId);
    } catch (const ApiClientError &) {
        throw GetBodySegmentExercisesFailure(std::current_exception());
    }
    // Segments without exercises are not shown; the rest keep the server's order.
    segments.removeIf([](const api::BodySegmentExercise &segment) { return segment.prescribedExercises.isEmpty(); });
    co_return segments;
}

QCoro::Task<api::PrescribedExercise> fetchExercise(std::shared_ptr<ZunoApi> client, qint64 id)
{
    std::optional<api::PrescribedExercise> exercise;
    try {
        exercise = co_await client->prescriptionsResource().getPrescribedExercise(id);
    } catch (const ApiClientError &) {
        throw GetPrescribedExerciseFailure(std::current_exception());
    }
    // An answer without an exercise and without an exception ends in the same failure type, here
    // with no cause.
    if (!exercise)
        throw GetPrescribedExerciseFailure();
    co_return std::move(*exercise);
}

} // namespace

QCoro::Task<QList<api::BodySegmentExercise>>
PrescriptionsRepository::getBodySegmentExercises(const QString &userId) const
{
    return fetchSegments(apiClient_, userId);
}

QCoro::Task<api::PrescribedExercise> PrescriptionsRepository::getPrescribedExercise(qint64 id) const
{
    return fetchExercise(apiClient_, id);
}

} // namespace zuno
