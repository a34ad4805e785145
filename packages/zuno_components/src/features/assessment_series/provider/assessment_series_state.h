#pragma once

#include "assessment_category.h"
#include "errors/failure.h"
#include "features/assessment/provider/form_submission_status.h"
#include "models/assessments/assessment.h"
#include "records/json_value.h"
#include "records/record.h"
#include "state/state.h"

#include <QCoroTask>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

namespace zuno {

// A series id the list holds no series for, or a series without assessments: there is no
// question to show (the page shows the error screen).
ZUNO_DECLARE_FAILURE(AssessmentSeriesUnavailable);

// A series answered question by question; all answers are sent at the end.
struct AssessmentSeriesState
{
    assessments::AssessmentInfo assessmentInfo;
    api::Assessment currentAssessment;
    qint64 totalQuestions = 0;
    qint64 currentNumberQuestion = 1; // from 1
    QMap<QString, QString> answers;   // assessment id in decimal -> answer
    QString currentAnswerQuestion;    // "" when none
    QList<api::Assessment> assessmentsSerie;
    FormSubmissionStatus status = FormSubmissionStatus::initial;

    bool operator==(const AssessmentSeriesState &) const = default;

    // Every question is answered.
    bool isValid() const { return answers.size() == totalQuestions; }
    // {"<id>": answer, ...}: the values object of the submission.
    rec::JsonValue valuesObject() const;
};

// Builds the first state of series `serieId` from the list on offer: its first tile with that
// series id. AssessmentSeriesUnavailable when there is none or it holds no assessments.
AssessmentSeriesState initialSeriesState(const QList<assessments::AssessmentCategory> &categories, qint64 serieId);

// The series' moves, as pure steps (the notifier publishes their results).
AssessmentSeriesState withSeriesAnswer(const AssessmentSeriesState &state, const std::optional<QString> &value);
AssessmentSeriesState nextSeriesQuestion(const AssessmentSeriesState &state);
// Going back discards the answer of the question being left.
AssessmentSeriesState previousSeriesQuestion(const AssessmentSeriesState &state);

class AssessmentSeries : public FamilyNotifier<Notifier<AssessmentSeriesState>, qint64>
{
public:
    AssessmentSeriesState build() override;

    void addAnswer(const std::optional<QString> &value);
    void setNextAssessment();
    void setPreviousAssessment();
    // Sends every answer for the configured user. On success: status success, the list
    // refetches, one submission is counted; any failure only sets status failure.
    QCoro::Task<void> submitAnswers();
};

inline const auto assessmentSeriesProvider =
    NotifierProviderFamily<AssessmentSeries>::autoDispose("assessmentSeriesProvider");

} // namespace zuno
