/*
 * Turns the configured starting page into the first route and into a key for the navigator. Both
 * take the same text but are independent: the route falls back to the directory for unknown text,
 * while the key keeps whatever text it was given.
 */
#include "root/route_generator.h"

#include "features/assessment/provider/assessment_routes.h"
#include "features/assessments/provider/assessments_routes.h"
#include "features/dashboard/provider/dashboard_routes.h"
#include "features/directory/view/directory_routes.h"
#include "features/prescriptions/provider/prescriptions_routes.h"
#include "features/relief/domain/relief_routes.h"
#include "features/workout/provider/workout_routes.h"
#include "root/root_routes.h"

namespace zuno {

Route initialRoute(const QString &startingPage, std::optional<qint64> assessmentId, std::optional<qint64> reliefId)
{
    if (startingPage == QLatin1String("assessments"))
        return AssessmentsPage::route();
    // Tests whether an id was sent, not its value: an id of 0 still opens the assessment page.
    if (startingPage == QLatin1String("assessment"))
        return assessmentId ? AssessmentPage::route(*assessmentId) : ErrorEmptyKeysPage::route();
    if (startingPage == QLatin1String("prescriptions"))
        return PrescriptionsPage::route();
    if (startingPage == QLatin1String("session-builder"))
        return SessionBuilderPage::route();
    if (startingPage == QLatin1String("minis"))
        return SessionsPage::route();
    // The route carries no workout id; the selection has to be set before this page is built.
    if (startingPage == QLatin1String("workout"))
        return SessionLoadingPage::route();
    if (startingPage == QLatin1String("movement-health-dashboard"))
        return HealthDashboardPage::route();
    if (startingPage == QLatin1String("relief"))
        return reliefId ? ReliefPage::route(*reliefId) : ErrorEmptyKeysPage::route();
    return DirectoryPage::route();
}

QString navigatorKey(const QString &startingPage)
{
    // "relief" gives "key-relief". Ids play no part, so a new reliefId with the same starting page
    // gives the same key.
    return QStringLiteral("key-") + startingPage;
}

} // namespace zuno
