#include "features/assessment_series/provider/assessment_series_state.h"

#include "features/assessments/provider/assessments_provider.h"
#include "persistence/module_keys.h"
#include "persistence/usage_data.h"
#include "records/json.h"
#include "services/assessments_repository_provider.h"

namespace zuno {

namespace {
QString idKey(qint64 id)
{
    return QString::number(id);
}
} // namespace

rec::JsonValue AssessmentSeriesState::valuesObject() const
{
    rec::Json out = rec::Json::object();
    // In the series' order, which is how the questions were answered.
    for (const api::Assessment &assessment : assessmentsSerie) {
        const auto found = answers.constFind(idKey(assessment.id));
        if (found != answers.constEnd())
            out[found.key().toStdString()] = found.value().toStdString();
    }
    return rec::jsonValue(std::move(out));
}

AssessmentSeriesState initialSeriesState(const QList<assessments::AssessmentCategory> &categories, qint64 serieId)
{
    for (const auto &category : categories) {
        for (const auto &tile : category.assessmentInfos) {
            if (tile.serieId != serieId)
                continue;
            // An empty tile ends the search, even if a later tile has the same series id; first()
            // below needs at least one element.
            if (tile.assessments.isEmpty())
                throw AssessmentSeriesUnavailable();
            AssessmentSeriesState state;
            state.assessmentInfo = tile;
            state.assessmentsSerie = tile.assessments;
            state.currentAssessment = tile.assessments.first();
            state.totalQuestions = tile.assessments.size();
            return state;
        }
    }
    throw AssessmentSeriesUnavailable();
}

AssessmentSeriesState withSeriesAnswer(const AssessmentSeriesState &state, const std::optional<QString> &value)
{
    if (!value)
        return state;
    AssessmentSeriesState next = state;
    // Answering the same question again replaces its earlier answer, so the count used by isValid
    // does not grow.
    next.answers.insert(idKey(state.currentAssessment.id), *value);
    next.currentAnswerQuestion = *value;
    return next;
}

AssessmentSeriesState nextSeriesQuestion(const AssessmentSeriesState &state)
{
    const qint64 n = state.currentNumberQuestion;
    if (n + 1 > state.totalQuestions)
        return state;
    AssessmentSeriesState next = state;
    // The question number starts at 1 and the list index at 0, so at(n) is already the next
    // question: from question 1 of 3 it reads index 1, the second. At question 3 the check above
    // returns the state unchanged.
    next.currentAssessment = state.assessmentsSerie.at(n);
    next.currentNumberQuestion = n + 1;
    // An answer given earlier shows again; without one this is an empty string.
    next.currentAnswerQuestion = state.answers.value(idKey(next.currentAssessment.id));
    return next;
}

AssessmentSeriesState previousSeriesQuestion(const AssessmentSeriesState &state)
{
    const qint64 n = state.currentNumberQuestion;
    if (n <= 1)
        return state;
    AssessmentSeriesState next = state;
    // From question 3 this reads index 1, the second question; n is at least 2 here, so the index
    // is not negative.
    const api::Assessment &previous = state.assessmentsSerie.at(n - 2);
    // Removing the answer also makes isValid false again: leaving question 3 of 3 keeps two
    // answers, so the action moves on instead of submitting.
    if (!state.currentAnswerQuestion.isEmpty())
        next.answers.remove(idKey(state.currentAssessment.id));
    next.currentAssessment = previous;
    next.currentNumberQuestion = n - 1;
    next.currentAnswerQuestion = state.answers.value(idKey(previous.id));
    return next;
}

AssessmentSeriesState AssessmentSeries::build()
{
    const Ref r = ref();
    // The list the assessments page loaded, read without watching it: a later reload does not
    // change a series already under way. Never created here.
    QList<assessments::AssessmentCategory> categories;
    if (r.exists(assessmentsProvider)) {
        const auto list = r.read(assessmentsProvider);
        if (const auto *value = list.valueOrNull())
            categories = *value;
    }
    // Without a loaded list the categories are empty and this throws AssessmentSeriesUnavailable.
    return initialSeriesState(categories, arg());
}

void AssessmentSeries::addAnswer(const std::optional<QString> &value)
{
    setState(withSeriesAnswer(state(), value));
}

void AssessmentSeries::setNextAssessment()
{
    setState(nextSeriesQuestion(state()));
}

void AssessmentSeries::setPreviousAssessment()
{
    setState(previousSeriesQuestion(state()));
}

QCoro::Task<void> AssessmentSeries::submitAnswers()
{
    auto self = guard(this);
    AssessmentSeriesState sending = state();
    sending.status = FormSubmissionStatus::inProgress;
    setState(sending);
    try {
        const Ref r = ref();
        Container &container = r.container();
        // Taken before the await, because the container may be gone by the time the repository
        // answers.
        const auto lifetime = container.lifetime();
        const QString userId = r.read(moduleKeysManagerProvider).userId;
        const auto repository = r.read(assessmentsRepositoryProvider);
        co_await repository->submitAssessmentValue(userId, sending.valuesObject());
        // Read afresh rather than reusing `sending`, so a change made to the state during the
        // request is not overwritten.
        AssessmentSeriesState done = state();
        done.status = FormSubmissionStatus::success;
        setState(done);
        if (lifetime.expired())
            co_return;
        // The running series is not rebuilt by this, since build() does not watch the list.
        container.invalidate(assessmentsProvider);
        container.read(usageDataManagerProvider.notifier())->incrementAssessmentsSubmitted();
    } catch (...) {
        // The answers stay in the state, so the action button can send them again.
        AssessmentSeriesState failed = state();
        failed.status = FormSubmissionStatus::failure;
        setState(failed);
    }
}

} // namespace zuno
