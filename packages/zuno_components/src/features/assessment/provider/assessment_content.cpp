/*
 * Derives everything the assessment page shows from its answer state, without keeping any state
 * here. assessmentContentView picks the stage from the number of collected values, then feeds that
 * stage's side label into the question, so the label, the button text and the input key agree. The
 * same state gives the same view.
 */
#include "features/assessment/provider/assessment_content.h"

#include <QCoreApplication>

namespace zuno {

AssessmentStage assessmentStage(bool isBilateral, qsizetype collectedValues)
{
    // The input keys are spelled so on purpose: they name the controls' places.
    if (!isBilateral)
        return {QString(), QCoreApplication::translate("AssessmentContent", "Confirm"), QStringLiteral("assesment")};
    // One collected value is still the left side, since it can change until it is confirmed.
    // Confirming appends an empty second entry, which brings the count to 2 and moves on to the
    // right side.
    if (collectedValues < 2)
        return {QCoreApplication::translate("AssessmentContent", "Left"),
                QCoreApplication::translate("AssessmentContent", "Confirm Side"), QStringLiteral("assesment-left")};
    return {QCoreApplication::translate("AssessmentContent", "Right"),
            QCoreApplication::translate("AssessmentContent", "Confirm Values"), QStringLiteral("assesment-right")};
}

QList<TextRun> assessmentQuestion(const api::Assessment &assessment, const QString &sideLabel)
{
    const QString text = assessment.assessmentQuestion.isEmpty() ? assessment.label : assessment.assessmentQuestion;
    return generateListText(sideLabel, assessment.isBilateral, text);
}

QString assessmentDirections(const api::Assessment &assessment)
{
    // There is no fallback to the label here, so without a video and a question the line is empty.
    return assessment.assessmentVideo.isEmpty() ? assessment.assessmentQuestion : assessment.answeringDirections;
}

QString inputControlFor(api::AssessmentType type)
{
    switch (type) {
    case api::AssessmentType::dropdown:
        return QStringLiteral("DropDownValues");
    case api::AssessmentType::videoSlider:
        return QStringLiteral("VideoSliderValues");
    case api::AssessmentType::multipleChoice:
        return QStringLiteral("MultipleChoiceValues");
    case api::AssessmentType::discreteSlider:
        return QStringLiteral("DiscreteSliderValues");
    }
    // Reached only by a value outside the listed enumerators, which gets the dropdown.
    return QStringLiteral("DropDownValues");
}

bool confirmOffered(const AssessmentInputState &state)
{
    // A failed submission passes this test, so the same answers can be sent again.
    return state.isValid() && state.status != FormSubmissionStatus::inProgress &&
           state.status != FormSubmissionStatus::success;
}

AssessmentContentView assessmentContentView(const AssessmentInputState &state)
{
    const api::Assessment &a = state.assessment;
    const AssessmentStage stage = assessmentStage(a.isBilateral, state.answers.size());
    AssessmentContentView view;
    view.title = a.label.toUpper();
    view.question = assessmentQuestion(a, stage.sideLabel);
    view.directions = assessmentDirections(a);
    view.sideLabel = stage.sideLabel;
    view.actionText = stage.actionText;
    view.inputKey = stage.inputKey;
    view.inputControl = inputControlFor(a.assessmentType);
    // Unlike confirmOffered, this stays true while a submission runs, so the progress indicator
    // has the button's place to fill. After the left side is confirmed, `answer` is empty and the
    // action is hidden until a right value is picked.
    view.showAction = state.isValid() && state.status != FormSubmissionStatus::success;
    view.inProgress = state.status == FormSubmissionStatus::inProgress;
    view.status = state.status;
    return view;
}

} // namespace zuno
