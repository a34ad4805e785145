#pragma once

#include "features/assessment_series/provider/assessment_series_state.h"
#include "navigation/navigator.h"
#include "navigation/route.h"

#include <QCoroTask>

namespace zuno {

// The QML types the series opens over its page, named here once (its leave dialog is the
// furniture's ZunoDialog::kAlertView).
namespace assessment_series_types {
inline const QString completeDialog = QStringLiteral("AssessmentSeriesCompleteDialog");
} // namespace assessment_series_types

class Container;

// Everything the series page shows, derived from the series state.
struct AssessmentSeriesView
{
    QString counter; // "QUESTION 2/3"
    api::Assessment assessment;
    QString question;     // the assessment's label
    QString inputKey;     // the assessment's id: each question gets a fresh control
    QString inputControl; // the QML type of the control
    QString selectedValue;
    QString actionText; // "Complete" at the last question, else "Continue"
    bool showAction = false;
    bool inProgress = false;
    bool backClosesPage = false; // at question 1 the back arrow closes the page
    FormSubmissionStatus status = FormSubmissionStatus::initial;

    bool operator==(const AssessmentSeriesView &) const = default;

    static const auto &fields()
    {
        using Self = AssessmentSeriesView;
        static const auto f = std::tuple{
            ZUNO_FIELD("counter", counter, rec::required),
            ZUNO_FIELD("assessment", assessment, rec::required),
            ZUNO_FIELD("question", question, rec::required),
            ZUNO_FIELD("inputKey", inputKey, rec::required),
            ZUNO_FIELD("inputControl", inputControl, rec::required),
            ZUNO_FIELD("selectedValue", selectedValue, rec::required),
            ZUNO_FIELD("actionText", actionText, rec::required),
            ZUNO_FIELD("showAction", showAction, rec::required),
            ZUNO_FIELD("inProgress", inProgress, rec::required),
            ZUNO_FIELD("backClosesPage", backClosesPage, rec::required),
            ZUNO_FIELD("status", status, rec::required),
        };
        return f;
    }
    static constexpr std::string_view recordName = "AssessmentSeriesView";
};

AssessmentSeriesView assessmentSeriesView(const AssessmentSeriesState &state);

// What the series page shows; watching it keeps the series state.
inline const auto assessmentSeriesViewProvider = ProviderFamily<AssessmentSeriesView, qint64>::autoDispose(
    "assessmentSeriesViewProvider",
    [](Ref ref, const qint64 &serieId) { return assessmentSeriesView(ref.watch(assessmentSeriesProvider(serieId))); });

// The completion dialog of a series.
Route assessmentSeriesCompleteRoute(const assessments::AssessmentInfo &info);

// Pops the route `routeId` when it is the top one; anything else stays.
bool closeOwnRoute(Navigator &navigator, int routeId);

// The series' buttons. The page is the route `pageRouteId`.
void seriesBack(Container &container, qint64 serieId, int pageRouteId);
// "Continue" moves on; "Complete" (every question answered) submits. Nothing once the answers
// were accepted.
void seriesAction(Container &container, qint64 serieId);
// The leave dialog over the series page (the module's dialog with an AlertDialogView).
Route seriesLeaveDialogRoute(const QVariant &actionColour);
// The leave dialog; "Leave Anyway" closes the page and nothing is sent, "Stay and Finish" keeps
// it as it was. `actionColour` is the dialog's button colour.
QCoro::Task<void> askToLeaveSeries(Navigator *navigator, int pageRouteId, QVariant actionColour);
// Opens the completion dialog over the page while the page is on top.
bool showSeriesComplete(Navigator &navigator, int pageRouteId, const assessments::AssessmentInfo &info);
// "See All Assessments" of that dialog: closes it and the series page.
void seriesSeeAll(Navigator &navigator);

} // namespace zuno
