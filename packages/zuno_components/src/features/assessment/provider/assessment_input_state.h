#pragma once

#include "features/assessment/provider/form_submission_status.h"
#include "models/assessments/assessment.h"
#include "records/json_value.h"
#include "records/record.h"
#include "state/state.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <optional>

namespace zuno {

// The answer of the assessment on screen: what is picked now (`answer`), what has been collected
// (`answers`: none, [value], or [left, right] for a bilateral assessment) and the submission.
struct AssessmentInputState
{
    api::Assessment assessment;
    QList<QString> answers;
    QString answer;
    FormSubmissionStatus status = FormSubmissionStatus::initial;

    bool operator==(const AssessmentInputState &) const = default;

    AssessmentInputState copyWith(std::optional<QString> newAnswer, std::optional<QList<QString>> newAnswers = {},
                                  std::optional<FormSubmissionStatus> newStatus = {}) const
    {
        AssessmentInputState copy = *this;
        if (newAnswer)
            copy.answer = *newAnswer;
        if (newAnswers)
            copy.answers = *newAnswers;
        if (newStatus)
            copy.status = *newStatus;
        return copy;
    }

    // A value is picked on screen.
    bool isValid() const { return !answer.isEmpty(); }
    // The values object of a submission: {"<id>": value} for one collected value,
    // {"<id>": {"left_value", "right_value"}} for two, {} otherwise.
    rec::JsonValue mapValues() const;

    static const auto &fields()
    {
        using Self = AssessmentInputState;
        static const auto f = std::tuple{
            ZUNO_FIELD("assessment", assessment, rec::required),
            ZUNO_FIELD("answers", answers, rec::required),
            ZUNO_FIELD("answer", answer, rec::required),
            ZUNO_FIELD("status", status, rec::required),
        };
        return f;
    }
    static constexpr std::string_view recordName = "AssessmentInputState";
};

// The values object for one assessment answered with one value.
rec::JsonValue singleValueObject(qint64 assessmentId, const QString &value);
// ... and with a left and a right value.
rec::JsonValue bilateralValueObject(qint64 assessmentId, const QString &left, const QString &right);

// The answer state's operations. Lives while the assessment's content is shown.
class AssessmentInput : public FamilyNotifier<Notifier<AssessmentInputState>, api::Assessment>
{
public:
    AssessmentInputState build() override;

    // A value picked on screen (absent: ignored). A bilateral assessment changes its left value
    // until the left side is confirmed, then its right value.
    void addAnswer(const std::optional<QString> &value);
    // The confirm button: submits, or for a bilateral assessment with the left value collected,
    // moves on to the right side.
    void confirmAnswer();
    // Sends `values` for the configured user. On success: status success, the assessments list
    // refetches, the submission is counted; any failure only sets status failure.
    QCoro::Task<void> submitAnswers(rec::JsonValue values);
};

inline const auto assessmentInputProvider =
    NotifierProviderFamily<AssessmentInput>::autoDispose("assessmentInputProvider");

} // namespace zuno
