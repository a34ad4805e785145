/*
 * Follows module keys into the navigator without any view: a test replaces keys in the container,
 * the app reacts, and the stack is read. A change of starting page restarts the stack, while other
 * changes leave it as it is.
 */
#include "features/assessment/provider/assessment_routes.h"
#include "features/assessments/provider/assessments_routes.h"
#include "features/relief/domain/relief_routes.h"
#include "my_app.h"
#include "persistence/module_keys.h"
#include "root/root_routes.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace zuno;

namespace {

class MyAppTest : public ::testing::Test
{
protected:
    // The tests read the navigator right after this, so the app must have reacted by the time
    // replace returns.
    void configure(const ModuleKeys::Changes &changes)
    {
        container.read(moduleKeysManagerProvider.notifier())->replace(changes);
    }
    Container container;
    // The first route is worked out from the container, and the app takes both, so the three
    // members must stay in this order.
    Navigator navigator{MyApp::firstRoute(container), QStringLiteral("key-directory")};
    MyApp app{container, navigator};
};

TEST_F(MyAppTest, DefaultConfigurationOpensTheDirectory)
{
    EXPECT_EQ(app.navigatorKey(), QStringLiteral("key-directory"));
    EXPECT_EQ(navigator.topName(), QStringLiteral("directory"));
    EXPECT_EQ(navigator.depth(), 1);
    EXPECT_EQ(MyApp::title(), QStringLiteral("ZUNO SDK Module"));
}

TEST_F(MyAppTest, NewStartingPageRestartsNavigationSameOneKeepsTheStack)
{
    ModuleKeys::Changes toAssessment;
    toAssessment.startingPage = QStringLiteral("assessment");
    toAssessment.assessmentId = 5;
    configure(toAssessment);
    EXPECT_EQ(app.navigatorKey(), QStringLiteral("key-assessment"));
    EXPECT_EQ(navigator.top(), AssessmentPage::route(5));

    navigator.push(AssessmentsPage::route());
    // A key left unset keeps its value, so the starting page is still "assessment". The id goes
    // from 5 to 9, but the bottom route keeps 5.
    ModuleKeys::Changes otherId;
    otherId.assessmentId = 9;
    configure(otherId);
    EXPECT_EQ(navigator.depth(), 2) << "the same starting page keeps the stack";
    EXPECT_EQ(navigator.routeAt(0), AssessmentPage::route(5));

    ModuleKeys::Changes fixedId;
    fixedId.startingPage = QStringLiteral("relief");
    configure(fixedId);
    ASSERT_EQ(navigator.top(), ErrorEmptyKeysPage::route()) << "no relief id yet";
    fixedId.reliefId = 3;
    configure(fixedId);
    EXPECT_EQ(navigator.top(), ErrorEmptyKeysPage::route()) << "an id that arrives later keeps the stack";

    // Goes through the dashboard so that "relief" counts as a change again. This time the id is
    // there when the page opens, and the route carries 7, not the earlier 3.
    ModuleKeys::Changes toRelief;
    toRelief.startingPage = QStringLiteral("movement-health-dashboard");
    configure(toRelief);
    toRelief.startingPage = QStringLiteral("relief");
    toRelief.reliefId = 7;
    configure(toRelief);
    EXPECT_EQ(navigator.depth(), 1);
    EXPECT_EQ(navigator.top(), ReliefPage::route(7));
}

TEST_F(MyAppTest, MissingIdShowsTheEmptyKeysPage)
{
    ModuleKeys::Changes changes;
    changes.startingPage = QStringLiteral("assessment");
    configure(changes);
    EXPECT_EQ(navigator.top(), ErrorEmptyKeysPage::route());
}

} // namespace
