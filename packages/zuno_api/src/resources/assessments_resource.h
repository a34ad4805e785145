#pragma once

#include "models/assessments/assessment.h"
#include "models/assessments/assessments_dimensions.h"
#include "models/assessments/user_assessment_value.h"
#include "records/json.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <optional>

namespace zuno {

class ZunoApi;

// The five assessment requests. Failures are ApiClientError with the labels of the shared
// pattern; transport errors pass through.
class AssessmentsResource
{
public:
    explicit AssessmentsResource(ZunoApi &apiClient) : apiClient_(apiClient) {}

    // GET /api/v1/assessments
    QCoro::Task<QList<api::Assessment>> getAssessments();
    // GET /api/v1/assessments/<id>; 404 gives none.
    QCoro::Task<std::optional<api::Assessment>> getAssessment(qint64 id);
    // GET /api/v1/assessment_values?user_id=<userId>
    QCoro::Task<QList<api::UserAssessmentValue>> getUserAssessmentsValues(const QString &userId);
    // GET /api/v1/assessments_dimensions
    QCoro::Task<api::AssessmentsDimensions> getAssessmenstDimensions();
    // POST /api/v1/assessment_values with [{"user_id": userId, "assessment_values": values}].
    // `values` maps an assessment id in decimal to the chosen value, or to an object with
    // "left_value" and "right_value" for a bilateral assessment.
    QCoro::Task<void> submitAssessmentValue(const rec::Json &values, const QString &userId);

private:
    ZunoApi &apiClient_;
};

} // namespace zuno
