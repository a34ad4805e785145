/*
 * Builds the routes for an assessment's sheet and completion dialog and moves the navigator
 * between assessment pages and the list. Both routes carry the assessment as a single
 * AssessmentRecord argument, and the two show functions push them only over the page that asked.
 * The last two functions lead on from a finished assessment, to the next one or to the list; they
 * work on the navigator's stack, so the order of pops and replacements decides what lies
 * underneath.
 */
#include "features/assessment/provider/assessment_navigation.h"

#include "features/assessment/provider/assessment_routes.h"
#include "features/assessment/view/assessment_record.h"
#include "features/assessments/provider/assessments_routes.h"
#include "navigation/navigator_provider.h"
#include "persistence/usage_data.h"
#include "state/state.h"

namespace zuno {

namespace {
QVariantMap assessmentArgument(const api::Assessment &assessment)
{
    return {{QStringLiteral("assessment"), QVariant::fromValue(AssessmentRecord(assessment))}};
}
} // namespace

Route assessmentInfoRoute(const api::Assessment &assessment)
{
    return Route{QStringLiteral("assessment-info"), assessment_types::infoSheet, assessmentArgument(assessment),
                 RouteKind::bottomSheet};
}

Route assessmentCompleteRoute(const api::Assessment &assessment)
{
    return Route{QStringLiteral("assessment-complete"), assessment_types::completeDialog,
                 assessmentArgument(assessment), RouteKind::fullScreenDialog};
}

bool showAssessmentInfo(Navigator &navigator, int pageRouteId, const api::Assessment &assessment)
{
    if (navigator.topRouteId() != pageRouteId)
        return false;
    navigator.push(assessmentInfoRoute(assessment));
    return true;
}

bool showAssessmentComplete(Navigator &navigator, int pageRouteId, const api::Assessment &assessment)
{
    // The false result matters to the caller: it means no dialog was opened and a later try is
    // still due.
    if (navigator.topRouteId() != pageRouteId)
        return false;
    navigator.push(assessmentCompleteRoute(assessment));
    return true;
}

void continueToNextAssessment(Container &container, qint64 nextAssessmentId)
{
    // Comes before the navigator lookup, so the start is counted even when there is no navigator
    // and no page opens.
    container.read(usageDataManagerProvider.notifier())->incrementAssessmentsStarted();
    Navigator *navigator = container.read(navigatorProvider);
    if (!navigator)
        return;
    // The dialog has to go first, because pushReplacement swaps only the top route. From list,
    // assessment, assessment-complete the pop leaves list, assessment, and the replacement gives
    // list, next assessment.
    if (navigator->top().name == QStringLiteral("assessment-complete"))
        navigator->pop();
    navigator->pushReplacement(AssessmentPage::route(nextAssessmentId));
}

void seeAllAssessments(Navigator &navigator)
{
    // The search and the check below both take the name from this one route, so they can't drift
    // apart.
    const Route list = AssessmentsPage::route();
    navigator.popUntil(list.name);
    // No list below (the module started on an assessment): the list takes the first route's place,
    // so Back from it leaves the module.
    if (navigator.topName() != list.name)
        navigator.pushReplacement(list);
}

} // namespace zuno
