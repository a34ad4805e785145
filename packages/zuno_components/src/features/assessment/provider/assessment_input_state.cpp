/*
 * Holds the answers of one assessment from the first pick to the submission. addAnswer records
 * picks, confirmAnswer either opens the right side or builds the values object, and submitAnswers
 * sends it and tracks the status. The length of `answers` doubles as the stage: for a bilateral
 * assessment, 1 means the left side is being chosen and 2 the right.
 */
#include "features/assessment/provider/assessment_input_state.h"

#include "features/assessments/provider/assessments_provider.h"
#include "persistence/module_keys.h"
#include "persistence/usage_data.h"
#include "records/json.h"
#include "services/assessments_repository_provider.h"

namespace zuno {

namespace {
std::string idKey(qint64 id)
{
    return std::to_string(id);
}
} // namespace

rec::JsonValue singleValueObject(qint64 assessmentId, const QString &value)
{
    rec::Json out = rec::Json::object();
    out[idKey(assessmentId)] = value.toStdString();
    return rec::jsonValue(std::move(out));
}

rec::JsonValue bilateralValueObject(qint64 assessmentId, const QString &left, const QString &right)
{
    rec::Json out = rec::Json::object();
    // For id 7 with left "3" and right "5" this gives {"7": {"left_value": "3", "right_value":
    // "5"}}.
    out[idKey(assessmentId)] = rec::Json{{"left_value", left.toStdString()}, {"right_value", right.toStdString()}};
    return rec::jsonValue(std::move(out));
}

rec::JsonValue AssessmentInputState::mapValues() const
{
    if (answers.size() == 2)
        return bilateralValueObject(assessment.id, answers[0], answers[1]);
    if (answers.size() == 1)
        return singleValueObject(assessment.id, answers[0]);
    return rec::jsonValue(rec::Json::object());
}

AssessmentInputState AssessmentInput::build()
{
    return AssessmentInputState{arg(), {}, QString(), FormSubmissionStatus::initial};
}

// A bilateral run: picking "3" then "4" gives ["4"], confirming gives ["4", ""], and picking "5"
// gives ["4", "5"]. Picks replace the current side's entry and never open the next side; only
// confirmAnswer does.
void AssessmentInput::addAnswer(const std::optional<QString> &value)
{
    if (!value)
        return;
    const AssessmentInputState &current = state();
    QList<QString> answers = current.answers;
    if (current.assessment.isBilateral) {
        if (answers.isEmpty())
            answers.push_back(*value);
        else if (answers.size() == 1)
            answers[0] = *value; // the left value changes
        else if (answers.size() == 2)
            answers[1] = *value; // the right value changes
        else
            return;
    } else if (answers.isEmpty()) {
        answers.push_back(*value);
    } else {
        answers[0] = *value;
    }
    // The status is carried over unchanged, so a pick after a failed submission leaves it at
    // failure.
    setState(current.copyWith(*value, answers));
}

void AssessmentInput::confirmAnswer()
{
    const AssessmentInputState &current = state();
    const api::Assessment &assessment = current.assessment;
    if (!assessment.isBilateral) {
        if (!current.answers.isEmpty())
            submitAnswers(singleValueObject(assessment.id, current.answers[0]));
        return;
    }
    if (current.answers.size() == 1) {
        // The empty second entry marks the right side as open, and clearing `answer` makes
        // isValid() false until a right value is picked.
        setState(current.copyWith(QString(), QList<QString>{current.answers[0], QString()}));
        return;
    }
    if (current.answers.size() == 2)
        submitAnswers(bilateralValueObject(assessment.id, current.answers[0], current.answers[1]));
}

// `values` is taken by value so that the coroutine owns it across the wait; confirmAnswer passes a
// temporary and does not await the task.
QCoro::Task<void> AssessmentInput::submitAnswers(rec::JsonValue values)
{
    auto self = guard(this);
    // The absent arguments keep the picked and collected values, so they are still there if the
    // submission fails.
    setState(state().copyWith(std::nullopt, std::nullopt, FormSubmissionStatus::inProgress));
    try {
        const Ref r = ref();
        Container &container = r.container();
        // Taken before the wait, because the container may be gone when the server answers.
        const auto lifetime = container.lifetime();
        const QString userId = r.read(moduleKeysManagerProvider).userId;
        const auto repository = r.read(assessmentsRepositoryProvider);
        co_await repository->submitAssessmentValue(userId, values);
        // The server has taken the answers: the list and the counter learn of it even when the
        // page was left meanwhile (the status then has no one to show it to).
        setState(state().copyWith(std::nullopt, std::nullopt, FormSubmissionStatus::success));
        // `container` is a plain reference, so it must not be touched once its lifetime has
        // expired.
        if (lifetime.expired())
            co_return;
        container.invalidate(assessmentsProvider);
        container.read(usageDataManagerProvider.notifier())->incrementAssessmentsSubmitted();
    } catch (...) {
        // The exception ends here and shows only as the status, which is what the page watches.
        setState(state().copyWith(std::nullopt, std::nullopt, FormSubmissionStatus::failure));
    }
}

} // namespace zuno
