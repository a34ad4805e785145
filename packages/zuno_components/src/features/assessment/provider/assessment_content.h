#pragma once

#include "features/assessment/provider/assessment_input_state.h"
#include "models/assessments/assessment.h"
#include "records/record.h"
#include "state/state.h"
#include "utils/side_text.h"

#include <QList>
#include <QString>

namespace zuno {

// The texts and the input key of one stage of an assessment.
struct AssessmentStage
{
    QString sideLabel;  // "", "Left", "Right"
    QString actionText; // the confirm button
    QString inputKey;   // a new key gives a fresh input control

    bool operator==(const AssessmentStage &) const = default;
};

// Not bilateral: "", "Confirm", "assesment". Bilateral with fewer than two values collected:
// the left side; with two: the right side.
AssessmentStage assessmentStage(bool isBilateral, qsizetype collectedValues);

// The question's runs for a side: the question (or the label when there is none) with the side
// words in place of "{side}", or after it for a bilateral assessment.
QList<TextRun> assessmentQuestion(const api::Assessment &assessment, const QString &sideLabel);

// The grey line under the question: the answering directions when there is a video to follow,
// otherwise the question itself.
QString assessmentDirections(const api::Assessment &assessment);

// The QML type of the input control for the assessment's type.
QString inputControlFor(api::AssessmentType type);

// The confirm button takes a press: a value is picked, no submission is on its way, and the
// answers were not accepted yet (success is final: the completion dialog is what follows).
bool confirmOffered(const AssessmentInputState &state);

// Everything the assessment's content shows, derived from its answer state.
struct AssessmentContentView
{
    QString title; // the label in upper case
    QList<TextRun> question;
    QString directions;
    QString sideLabel;
    QString actionText;
    QString inputKey;
    QString inputControl;
    bool showAction = false; // a value is picked, and the answers were not accepted yet
    bool inProgress = false; // a progress indicator in place of the button
    FormSubmissionStatus status = FormSubmissionStatus::initial;

    bool operator==(const AssessmentContentView &) const = default;

    static const auto &fields()
    {
        using Self = AssessmentContentView;
        static const auto f = std::tuple{
            ZUNO_FIELD("title", title, rec::required),
            ZUNO_FIELD("question", question, rec::required),
            ZUNO_FIELD("directions", directions, rec::required),
            ZUNO_FIELD("sideLabel", sideLabel, rec::required),
            ZUNO_FIELD("actionText", actionText, rec::required),
            ZUNO_FIELD("inputKey", inputKey, rec::required),
            ZUNO_FIELD("inputControl", inputControl, rec::required),
            ZUNO_FIELD("showAction", showAction, rec::required),
            ZUNO_FIELD("inProgress", inProgress, rec::required),
            ZUNO_FIELD("status", status, rec::required),
        };
        return f;
    }
    static constexpr std::string_view recordName = "AssessmentContentView";
};

AssessmentContentView assessmentContentView(const AssessmentInputState &state);

// What the content of one assessment shows; watching it keeps the assessment's answer state.
inline const auto assessmentContentProvider = ProviderFamily<AssessmentContentView, api::Assessment>::autoDispose(
    "assessmentContentProvider", [](Ref ref, const api::Assessment &assessment) {
        return assessmentContentView(ref.watch(assessmentInputProvider(assessment)));
    });

} // namespace zuno
