/*
 * Fetches a user's body segment exercises and single prescribed exercises by handing a path, label
 * and record reader to the shared request helpers. Both methods need a client owned by a
 * std::shared_ptr, since they call shared_from_this.
 */
#include "resources/prescriptions_resource.h"

#include "resources/resource_call.h"

namespace zuno {

QCoro::Task<QList<api::BodySegmentExercise>> PrescriptionsResource::getBodySegmentExercises(const QString &userId)
{
    return resource::get<QList<api::BodySegmentExercise>>(
        apiClient_.shared_from_this(), QStringLiteral("/api/v1/body_segments/body_segment_exercises"),
        QueryItems{{QStringLiteral("user_id"), userId},
                   {QStringLiteral("exclude_all_equipment"), QStringLiteral("true")}},
        QStringLiteral("GET /body_segments/body_segment_exercises"), rec::arrayReader<api::BodySegmentExercise>());
}

QCoro::Task<std::optional<api::PrescribedExercise>> PrescriptionsResource::getPrescribedExercise(qint64 id)
{
    // Path and label share this text, so a failure for id 5 names GET /api/v1/partner_exercises/5.
    const QString path = QStringLiteral("/api/v1/partner_exercises/") + QString::number(id);
    return resource::getOptional<api::PrescribedExercise>(apiClient_.shared_from_this(), path, std::nullopt,
                                                          QStringLiteral("GET ") + path,
                                                          rec::objectReader<api::PrescribedExercise>());
}

} // namespace zuno
