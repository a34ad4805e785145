#include "features/assessment_series/provider/assessment_series_view.h"

#include <QCoreApplication>

#include "features/assessment/provider/assessment_content.h"
#include "navigation/navigator_provider.h"
#include "routing/zuno_dialog.h"

#include <QPointer>

namespace zuno {

AssessmentSeriesView assessmentSeriesView(const AssessmentSeriesState &state)
{
    AssessmentSeriesView view;
    view.counter = QCoreApplication::translate("AssessmentSeriesPage", "Question %1/%2")
                       .arg(state.currentNumberQuestion)
                       .arg(state.totalQuestions)
                       .toUpper();
    view.assessment = state.currentAssessment;
    view.question = state.currentAssessment.label;
    view.inputKey = QString::number(state.currentAssessment.id);
    view.inputControl = inputControlFor(state.currentAssessment.assessmentType);
    view.selectedValue = state.currentAnswerQuestion;
    view.actionText = state.currentNumberQuestion == state.totalQuestions
                          ? QCoreApplication::translate("AssessmentSeriesPage", "Complete")
                          : QCoreApplication::translate("AssessmentSeriesPage", "Continue");
    // Accepted answers are final: the completion dialog follows, nothing is sent twice.
    view.showAction = !state.currentAnswerQuestion.isEmpty() && state.status != FormSubmissionStatus::success;
    view.inProgress = state.status == FormSubmissionStatus::inProgress;
    view.backClosesPage = state.currentNumberQuestion <= 1;
    view.status = state.status;
    return view;
}

Route assessmentSeriesCompleteRoute(const assessments::AssessmentInfo &info)
{
    return Route{QStringLiteral("assessment-series-complete"),
                 assessment_series_types::completeDialog,
                 {{QStringLiteral("name"), info.name}, {QStringLiteral("thumbnailUrl"), info.thumbnailUrl}},
                 RouteKind::fullScreenDialog};
}

bool closeOwnRoute(Navigator &navigator, int routeId)
{
    if (navigator.topRouteId() != routeId || !navigator.canPop())
        return false;
    navigator.pop();
    return true;
}

void seriesBack(Container &container, qint64 serieId, int pageRouteId)
{
    const auto series = container.read(assessmentSeriesProvider(serieId).notifier());
    // At the first question there is nothing to step back to, so the page closes, without the
    // leave dialog.
    if (series->state().currentNumberQuestion <= 1) {
        if (Navigator *navigator = container.read(navigatorProvider))
            closeOwnRoute(*navigator, pageRouteId);
        return;
    }
    series->setPreviousAssessment();
}

void seriesAction(Container &container, qint64 serieId)
{
    const auto series = container.read(assessmentSeriesProvider(serieId).notifier());
    const AssessmentSeriesState &state = series->state();
    if (state.currentAnswerQuestion.isEmpty() || state.status == FormSubmissionStatus::inProgress ||
        state.status == FormSubmissionStatus::success)
        return;
    // Moving on needs an answer and going back drops the one being left, so in a series of 3 the
    // count reaches 3 at the third question. The submission is started, not awaited; its outcome
    // arrives as the state's status.
    if (state.isValid())
        series->submitAnswers();
    else
        series->setNextAssessment();
}

Route seriesLeaveDialogRoute(const QVariant &actionColour)
{
    QVariantMap arguments{
        {QStringLiteral("title"), QCoreApplication::translate("AssessmentSeriesPage", "Leave without finishing?")},
        {QStringLiteral("content"),
         QCoreApplication::translate("AssessmentSeriesPage", "If you leave now, your responses won't be saved.")},
        {QStringLiteral("confirmText"), QCoreApplication::translate("AssessmentSeriesPage", "Stay and Finish")},
        {QStringLiteral("cancelText"), QCoreApplication::translate("AssessmentSeriesPage", "Leave Anyway")},
    };
    if (actionColour.isValid())
        arguments.insert(QStringLiteral("colorActions"), actionColour);
    return ZunoDialog::route(ZunoDialog::kAlertView, arguments);
}

QCoro::Task<void> askToLeaveSeries(Navigator *navigator, int pageRouteId, QVariant actionColour)
{
    QPointer<Navigator> guard = navigator;
    if (!guard)
        co_return;
    const QVariant result = co_await navigator->push(seriesLeaveDialogRoute(actionColour));
    if (!guard || result != QVariant(QStringLiteral("cancel")))
        co_return;
    closeOwnRoute(*guard, pageRouteId);
}

bool showSeriesComplete(Navigator &navigator, int pageRouteId, const assessments::AssessmentInfo &info)
{
    if (navigator.topRouteId() != pageRouteId)
        return false;
    navigator.push(assessmentSeriesCompleteRoute(info));
    return true;
}

void seriesSeeAll(Navigator &navigator)
{
    // With the dialog no longer on top, a repeated press closes nothing further.
    if (navigator.top().name != QStringLiteral("assessment-series-complete"))
        return;
    navigator.pop();
    // The name is checked because the dialog may lie over another page; canPop keeps a series page
    // that cannot be popped.
    if (navigator.top().name == QStringLiteral("assessment-series") && navigator.canPop())
        navigator.pop();
}

} // namespace zuno
