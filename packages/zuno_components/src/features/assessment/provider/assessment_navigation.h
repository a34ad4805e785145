#pragma once

#include "models/assessments/assessment.h"
#include "navigation/navigator.h"
#include "navigation/route.h"

namespace zuno {

// The QML types the assessment page opens over itself, named here once.
namespace assessment_types {
inline const QString infoSheet = QStringLiteral("AssessmenInfoDialog");
inline const QString completeDialog = QStringLiteral("AssessmentCompleteDialog");
} // namespace assessment_types

class Container;

// The information sheet of an assessment (its video and cues).
Route assessmentInfoRoute(const api::Assessment &assessment);
// The full-screen dialog shown once the answers are accepted.
Route assessmentCompleteRoute(const api::Assessment &assessment);

// Open over the page whose route is `pageRouteId` only while that page is the top route: a page
// that has been left, or covered meanwhile, gets nothing opened over someone else.
bool showAssessmentInfo(Navigator &navigator, int pageRouteId, const api::Assessment &assessment);
bool showAssessmentComplete(Navigator &navigator, int pageRouteId, const api::Assessment &assessment);

// "Continue" of the completion dialog: counts a started assessment, closes the dialog and
// replaces the finished assessment's page with the next one's (Back from it returns to the list).
void continueToNextAssessment(Container &container, qint64 nextAssessmentId);

// "See All Assessments": back to the list. When no list is on the stack (the module started on an
// assessment) the list replaces the first route.
void seeAllAssessments(Navigator &navigator);

} // namespace zuno
