/*
 * Builds the routes that the rest of the module pushes: each page pairs a route name with a QML
 * type, and ids travel in the argument map under string keys. All of them go through one helper,
 * which fixes the kind to page; dialog routes are built by ZunoDialog instead.
 */
#include "routing/pages.h"

namespace zuno {

namespace {
// `type` is the base name of a QML file under viewsUrl(), so renaming a view means changing it
// here too. `name` is independent of it: SessionsPage has the route name "minis".
Route page(const char *name, const char *type, QVariantMap arguments = {})
{
    return Route{QString::fromLatin1(name), QString::fromLatin1(type), std::move(arguments), RouteKind::page};
}
} // namespace

Route DirectoryPage::route()
{
    return page("directory", "DirectoryPage");
}
Route HealthDashboardPage::route()
{
    return page("movement-health-dashboard", "HealthDashboardPage");
}
Route ErrorEmptyKeysPage::route()
{
    return page("empty-keys", "ErrorEmptyKeysPage");
}
Route AssessmentsPage::route()
{
    return page("assessments", "AssessmentsPage");
}
Route AssessmentPage::route(qint64 assessmentId)
{
    return page("assessment", "AssessmentPage", {{QStringLiteral("assessmentId"), assessmentId}});
}
Route AssessmentSeriesPage::route(qint64 serieId)
{
    return page("assessment-series", "AssessmentSeriesPage", {{QStringLiteral("serieId"), serieId}});
}
Route PrescriptionsPage::route()
{
    return page("prescriptions", "PrescriptionsPage");
}
// A known index of 0 stays 0, since value_or replaces only an absent one.
Route PrescriptionPage::route(std::optional<int> index, qint64 prescribedExerciseId)
{
    QVariantMap arguments{{QStringLiteral("prescribedExerciseId"), prescribedExerciseId}};
    // An absent index is passed as -1: QML properties have no "absent".
    arguments.insert(QStringLiteral("index"), index.value_or(-1));
    return page("prescription", "PrescriptionPage", arguments);
}
Route SessionBuilderPage::route()
{
    return page("session-builder", "SessionBuilderPage");
}
// The route name is not the starting page text: initialRoute reaches this page through "workout".
Route SessionLoadingPage::route()
{
    return page("buildr-session-loading", "SessionLoadingPage");
}
Route SessionDetailsPage::route()
{
    return page("buildr-session-overview", "SessionDetailsPage");
}
Route SessionExercisesPage::route()
{
    return page("workout-session-screen", "SessionExercisesPage");
}
Route SessionsPage::route()
{
    return page("minis", "SessionsPage");
}
Route HealthScorePage::route()
{
    return page("health-score", "HealthScorePage");
}
Route ReliefPage::route(qint64 reliefId)
{
    return page("relief", "ReliefPage", {{QStringLiteral("reliefId"), reliefId}});
}
// Uses the same argument key as ReliefPage; the id comes from ReliefActions.openFlow.
Route ReliefFlowPage::route(qint64 reliefId)
{
    return page("relief-flow", "ReliefFlowPage", {{QStringLiteral("reliefId"), reliefId}});
}

} // namespace zuno
