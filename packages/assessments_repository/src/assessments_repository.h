#pragma once

#include "assessment_category.h"
#include "assessments_failures.h"
#include "models/assessments/assessment.h"
#include "records/json_value.h"
#include "records/record.h"
#include "zuno_api.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <memory>

namespace zuno {

// The assessments pages' door to the server. Translates ApiClientError into the failure types
// of assessments_failures.h (keeping it as the cause); other errors pass unchanged.
//
// Each operation holds the client for its whole run, so a repository (or client) replaced or
// dropped while a request is in flight is never touched after the wait.
class AssessmentsRepository
{
public:
    explicit AssessmentsRepository(std::shared_ptr<ZunoApi> apiClient) : apiClient_(std::move(apiClient)) {}

    // All assessments in server order, each marked with whether the user has answered it.
    // GetAssessmentsFailure.
    QCoro::Task<QList<api::Assessment>> getAssessments(const QString &userId) const;

    // One assessment (not marked); unknown ids and client errors are GetAssessmentFailure.
    QCoro::Task<api::Assessment> getAssessment(qint64 id) const;

    // `values`: assessment id in decimal → value, or → {"left_value", "right_value"}.
    // SubmitAssessmentValue.
    QCoro::Task<void> submitAssessmentValue(const QString &userId, const rec::JsonValue &values) const;

    // The assessments page's sections and tiles, from four requests made one after another:
    // assessments, the user's values, the dimensions and the user's values again (whose marks
    // count). GetAssessmentsFailure for the first two, GetAssessmentCategoriesFailure after.
    QCoro::Task<QList<assessments::AssessmentCategory>> getAssessmentCategories(const QString &userId) const;

    const std::shared_ptr<ZunoApi> &apiClient() const { return apiClient_; }

private:
    std::shared_ptr<ZunoApi> apiClient_;
};

} // namespace zuno
