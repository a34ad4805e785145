/*
 * Checks how the assessment pages, the info sheet and the completion dialog change the route
 * stack, mostly on a bare Navigator without drawing. The tests push routes to build a stack, call
 * one navigation function and compare the route names from bottom to top. Opening a sheet or
 * dialog takes the id of the page that asks, and the call returns false when that page is not on
 * top.
 */
#include "features/assessment/provider/assessment_navigation.h"
#include "features/assessment/provider/assessment_routes.h"
#include "features/assessments/provider/assessments_provider.h"
#include "features/assessments/provider/assessments_routes.h"
#include "features/directory/view/directory_routes.h"
#include "navigation/navigator_provider.h"
#include "persistence/usage_data.h"

#include "../assessments/assessment_test_content.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace zuno;
using namespace zuno::test;

namespace {

QStringList names(const Navigator &navigator)
{
    QStringList out;
    for (int i = 0; i < navigator.depth(); ++i)
        out.push_back(navigator.routeAt(i).name);
    return out;
}

// The sheet and the dialog open over their page only while it is the top route: a page left
// within the sheet's delay must not get it over the page now shown.
TEST(AssessmentNavigationTest, DialogsOpenOnlyOverTheirOwnPage)
{
    const api::Assessment a = makeAssessment(3);
    Navigator navigator(AssessmentsPage::route());
    navigator.push(AssessmentPage::route(3));
    // The id is taken while the page is on top and kept after it is popped, which is how the later
    // calls stand for a page already left.
    const int page = navigator.topRouteId();

    EXPECT_TRUE(showAssessmentInfo(navigator, page, a));
    EXPECT_EQ(navigator.top(), assessmentInfoRoute(a));
    EXPECT_EQ(navigator.top().kind, RouteKind::bottomSheet);
    EXPECT_FALSE(showAssessmentInfo(navigator, page, a)) << "covered by its own sheet";
    navigator.pop();

    navigator.pop(); // the page is left
    EXPECT_FALSE(showAssessmentInfo(navigator, page, a));
    EXPECT_FALSE(showAssessmentComplete(navigator, page, a));
    EXPECT_EQ(names(navigator), QStringList{"assessments"});

    navigator.push(AssessmentPage::route(3));
    EXPECT_TRUE(showAssessmentComplete(navigator, navigator.topRouteId(), a));
    EXPECT_EQ(navigator.top().kind, RouteKind::fullScreenDialog);
}

TEST(AssessmentNavigationTest, ContinueReplacesTheFinishedPage)
{
    Navigator navigator(DirectoryPage::route());
    // Hands this navigator to code that looks it up through the container. It is declared first,
    // so it outlives the container that points to it.
    Container container({navigatorProvider.overrideWithValue(&navigator)});
    navigator.push(AssessmentsPage::route());
    navigator.push(AssessmentPage::route(3));
    navigator.push(assessmentCompleteRoute(makeAssessment(3)));

    // Takes the dialog and the page of assessment 3 off the stack and pushes the page of 4: four
    // routes become three, with the list right below the new page.
    continueToNextAssessment(container, 4);
    EXPECT_EQ(names(navigator), (QStringList{"directory", "assessments", "assessment"}));
    // The names alone cannot tell assessment 3 from 4, so the whole route is compared.
    EXPECT_EQ(navigator.top(), AssessmentPage::route(4));
    EXPECT_EQ(container.read(usageDataManagerProvider).assessmentsStarted, 1);
    navigator.pop();
    EXPECT_EQ(navigator.topName(), "assessments") << "Back from the next one returns to the list";
}

TEST(AssessmentNavigationTest, SeeAllReturnsToTheListOrToTheFirstRoute)
{
    struct Case
    {
        const char *what;
        std::vector<Route> stack; // above the first route
        Route first;
        QStringList after;
    };
    const api::Assessment a = makeAssessment(3);
    const std::vector<Case> cases = {
        {"from the list",
         {AssessmentsPage::route(), AssessmentPage::route(3), assessmentCompleteRoute(a)},
         DirectoryPage::route(),
         {"directory", "assessments"}},
        // Started on the assessment: no list to return to, so the list takes the first route's
        // place (the stack neither empties nor keeps the answered page).
        {"started on the assessment", {assessmentCompleteRoute(a)}, AssessmentPage::route(3), {"assessments"}},
        {"started on the list",
         {AssessmentPage::route(3), assessmentCompleteRoute(a)},
         AssessmentsPage::route(),
         {"assessments"}},
    };
    for (const auto &c : cases) {
        Navigator navigator(c.first);
        for (const auto &r : c.stack)
            navigator.push(r);
        // Unwinds to the list if the stack has one: directory, assessments, assessment, dialog
        // loses its top two routes.
        seeAllAssessments(navigator);
        EXPECT_EQ(names(navigator), c.after) << c.what;
    }
}

} // namespace
