/*
 * Turns each assessment operation into one call of the shared helpers in
 * resources/resource_call.h, passing a path, a label for errors and, for reads, an optional query
 * and a converter for the "result" member. No method here is a coroutine: each returns the
 * helper's task, and arguments taken by reference are copied into the request or body before that
 * return. The calls go through shared_from_this, so the client must be owned by a std::shared_ptr,
 * or std::bad_weak_ptr is thrown.
 */
#include "resources/assessments_resource.h"

#include "resources/resource_call.h"

namespace zuno {

QCoro::Task<QList<api::Assessment>> AssessmentsResource::getAssessments()
{
    return resource::get<QList<api::Assessment>>(apiClient_.shared_from_this(), QStringLiteral("/api/v1/assessments"),
                                                 std::nullopt, QStringLiteral("GET /assessments"),
                                                 rec::arrayReader<api::Assessment>());
}

QCoro::Task<std::optional<api::Assessment>> AssessmentsResource::getAssessment(qint64 id)
{
    // The id is formatted once for both path and label: 7 asks for /api/v1/assessments/7 and fails
    // as GET /assessments/7.
    const QString number = QString::number(id);
    return resource::getOptional<api::Assessment>(
        apiClient_.shared_from_this(), QStringLiteral("/api/v1/assessments/") + number, std::nullopt,
        QStringLiteral("GET /assessments/") + number, rec::objectReader<api::Assessment>());
}

QCoro::Task<QList<api::UserAssessmentValue>> AssessmentsResource::getUserAssessmentsValues(const QString &userId)
{
    return resource::get<QList<api::UserAssessmentValue>>(
        apiClient_.shared_from_this(), QStringLiteral("/api/v1/assessment_values"),
        QueryItems{{QStringLiteral("user_id"), userId}}, QStringLiteral("GET /api/v1/assessment_values"),
        rec::arrayReader<api::UserAssessmentValue>());
}

QCoro::Task<api::AssessmentsDimensions> AssessmentsResource::getAssessmenstDimensions()
{
    const QString path = QStringLiteral("/api/v1/assessments_dimensions");
    return resource::get<api::AssessmentsDimensions>(apiClient_.shared_from_this(), path, std::nullopt,
                                                     QStringLiteral("GET ") + path,
                                                     rec::objectReader<api::AssessmentsDimensions>());
}

QCoro::Task<void> AssessmentsResource::submitAssessmentValue(const rec::Json &values, const QString &userId)
{
    // The request body is a list of entries, so this user's single entry is wrapped in an array
    // below.
    rec::Json entry = rec::Json::object();
    entry["user_id"] = userId.toStdString();
    entry["assessment_values"] = values;
    return resource::postWithoutResult(apiClient_.shared_from_this(), QStringLiteral("/api/v1/assessment_values"),
                                       rec::Json::array({std::move(entry)}),
                                       QStringLiteral("POST /api/v1/assessment_values"));
}

} // namespace zuno
