/*
 * Fetches and submits assessments through the API client and turns its errors into the
 * repository's own failures. Each public method passes the shared client and its arguments to a
 * free coroutine, which takes them by value and so keeps its own copies across the waits.
 */
#include "assessments_repository.h"

#include "api_client_error.h"
#include "assessment_grouping.h"
#include "resources/assessments_resource.h"

namespace zuno {

namespace {

// The operations run as free coroutines over the client they were given: nothing of the
// repository object is used after a wait.

QCoro::Task<QList<api::Assessment>> fetchMarkedAssessments(std::shared_ptr<ZunoApi> client, QString userId)
{
    try {
        const auto assessments = co_await client->assessmentsResource().getAssessments();
        const auto values = co_await client->assessmentsResource().getUserAssessmentsValues(userId);
        co_return assessments::markAnswered(assessments, values);
    } catch (const ApiClientError &) {
        // Only client errors are replaced, with the original kept as the cause; any other
        // exception passes through unchanged.
        throw GetAssessmentsFailure(std::current_exception());
    }
}

QCoro::Task<api::Assessment> fetchAssessment(std::shared_ptr<ZunoApi> client, qint64 id)
{
    std::optional<api::Assessment> assessment;
    try {
        assessment = co_await client->assessmentsResource().getAssessment(id);
    } catch (const ApiClientError &) {
        throw GetAssessmentFailure(std::current_exception());
    }
    // The request succeeded but brought no assessment: the same failure type, this time without a
    // cause.
    if (!assessment)
        throw GetAssessmentFailure();
    co_return std::move(*assessment);
}

QCoro::Task<void> submit(std::shared_ptr<ZunoApi> client, QString userId, rec::Json values)
{
    try {
        co_await client->assessmentsResource().submitAssessmentValue(values, userId);
    } catch (const ApiClientError &) {
        throw SubmitAssessmentValue(std::current_exception());
    }
}

// Makes four requests, one after another: assessments, the user's values, categories, values
// again. A client error in the first two ends as GetAssessmentsFailure, in the last two as
// GetAssessmentCategoriesFailure.
QCoro::Task<QList<assessments::AssessmentCategory>> fetchCategories(std::shared_ptr<ZunoApi> client, QString userId)
{
    // Requests 1 and 2; their GetAssessmentsFailure passes as it is.
    const auto assessments = co_await fetchMarkedAssessments(client, userId);
    // Declared outside the try block because the grouping after it needs both.
    QList<api::AssessmentCategory> categories;
    QList<api::UserAssessmentValue> values;
    try {
        categories = (co_await client->assessmentsResource().getAssessmenstDimensions()).assessmentCategories;
        values = co_await client->assessmentsResource().getUserAssessmentsValues(userId);
    } catch (const ApiClientError &) {
        throw GetAssessmentCategoriesFailure(std::current_exception());
    }
    // The marks are worked out again from the second set of values before the tiles are made,
    // since a series tile is complete when one of its assessments is answered.
    co_return assessments::groupAssessments(assessments::markAnswered(assessments, values), categories);
}

} // namespace

QCoro::Task<QList<api::Assessment>> AssessmentsRepository::getAssessments(const QString &userId) const
{
    return fetchMarkedAssessments(apiClient_, userId);
}

QCoro::Task<api::Assessment> AssessmentsRepository::getAssessment(qint64 id) const
{
    return fetchAssessment(apiClient_, id);
}

QCoro::Task<void> AssessmentsRepository::submitAssessmentValue(const QString &userId,
                                                               const rec::JsonValue &values) const
{
    return submit(apiClient_, userId, rec::jsonOf(values));
}

QCoro::Task<QList<assessments::AssessmentCategory>>
AssessmentsRepository::getAssessmentCategories(const QString &userId) const
{
    return fetchCategories(apiClient_, userId);
}

} // namespace zuno
