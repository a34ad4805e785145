#include "features/assessment/provider/assessment_routes.h"
#include "features/assessments/provider/assessments_routes.h"
#include "features/dashboard/provider/dashboard_routes.h"
#include "features/directory/view/directory_routes.h"
#include "features/prescription/provider/prescription_page_routes.h"
#include "features/prescriptions/provider/prescriptions_routes.h"
#include "features/relief/domain/relief_routes.h"
#include "features/workout/provider/workout_routes.h"
#include "root/root_routes.h"
#include "root/route_generator.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace zuno;

namespace zuno {
// GoogleTest finds this by argument-dependent lookup, so it has to live in the namespace of Route.
// Failures then show the name and page.
void PrintTo(const Route &route, std::ostream *out)
{
    *out << route.name.toStdString() << " (" << route.page.toStdString() << ")";
}
} // namespace zuno

namespace {

TEST(RouteGeneratorTest, StartingPageChoosesTheFirstRoute)
{
    struct Case
    {
        const char *startingPage;
        std::optional<qint64> assessmentId;
        std::optional<qint64> reliefId;
        Route expected;
    };
    // An id counts just for its own page: "relief" with an assessmentId of 7 but no reliefId ends
    // on the empty-keys page. Names match exactly, so a capital letter, a leading space or an
    // unknown word falls back to the directory, even when an id is given.
    const std::vector<Case> cases = {
        {"directory", {}, {}, DirectoryPage::route()},
        {"assessments", {}, {}, AssessmentsPage::route()},
        {"assessment", 5, {}, AssessmentPage::route(5)},
        {"assessment", {}, {}, ErrorEmptyKeysPage::route()},
        {"prescriptions", {}, {}, PrescriptionsPage::route()},
        {"session-builder", {}, {}, SessionBuilderPage::route()},
        {"minis", {}, {}, SessionsPage::route()},
        {"workout", {}, {}, SessionLoadingPage::route()},
        {"movement-health-dashboard", {}, {}, HealthDashboardPage::route()},
        {"relief", {}, 7, ReliefPage::route(7)},
        {"relief", 7, {}, ErrorEmptyKeysPage::route()},
        {"Assessments", {}, {}, DirectoryPage::route()},
        {"RELIEF", {}, 7, DirectoryPage::route()},
        {"health-score", {}, {}, DirectoryPage::route()},
        {"", {}, {}, DirectoryPage::route()},
        {" directory", {}, {}, DirectoryPage::route()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(initialRoute(QString::fromLatin1(c.startingPage), c.assessmentId, c.reliefId), c.expected)
            << c.startingPage;
}

TEST(RouteGeneratorTest, RouteTableNamesAndArguments)
{
    EXPECT_EQ(navigatorKey(QStringLiteral("directory")), QStringLiteral("key-directory"));
    EXPECT_EQ(ReliefPage::route(7).name, QStringLiteral("relief"));
    EXPECT_EQ(ReliefPage::route(7).arguments.value(QStringLiteral("reliefId")).toLongLong(), 7);
    // A missing index is stored as -1. An absent map entry would read as 0, so this also proves
    // that the entry is there.
    EXPECT_EQ(PrescriptionPage::route(std::nullopt, 41).arguments.value(QStringLiteral("index")).toInt(), -1);
    EXPECT_EQ(PrescriptionPage::route(2, 41).arguments.value(QStringLiteral("index")).toInt(), 2);
    // Route names differ from the starting-page words: "workout" opens the route with this name.
    EXPECT_EQ(SessionLoadingPage::route().name, QStringLiteral("buildr-session-loading"));
    EXPECT_EQ(SessionDetailsPage::route().name, QStringLiteral("buildr-session-overview"));
    EXPECT_EQ(SessionExercisesPage::route().name, QStringLiteral("workout-session-screen"));
    EXPECT_EQ(ErrorEmptyKeysPage::route().page, QStringLiteral("ErrorEmptyKeysPage"));
}

} // namespace
