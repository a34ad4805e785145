#include "common_controls/go_back.h"
#include "features/assessment/provider/assessment_routes.h"
#include "features/assessments/provider/assessments_routes.h"
#include "features/directory/view/directory_routes.h"
#include "navigation/navigator_provider.h"
#include "services/host_providers.h"

#include "support/async.h"
#include "support/qt_printers.h"
#include "support/recording_host.h"

#include <gtest/gtest.h>

using namespace zuno;
using zuno::test::RecordingHost;

namespace {

class GoBackTest : public ::testing::Test
{
protected:
    // Members are destroyed in reverse order, so the host and the navigator outlive the container
    // that is given pointers to them.
    RecordingHost host;
    Navigator navigator{DirectoryPage::route()};
    Container container{{binaryMessengerProvider.overrideWithValue(&host.moduleMessenger()),
                         hostPlatformProvider.overrideWithValue(&host.platform()),
                         navigatorProvider.overrideWithValue(&navigator)}};
};

TEST_F(GoBackTest, APageThatCouldPopWhenDrawnPops)
{
    navigator.push(AssessmentsPage::route());
    goBack(container, true, navigator.topRouteId());
    EXPECT_EQ(navigator.depth(), 1);
    EXPECT_EQ(host.popCount(), 0);
    EXPECT_TRUE(host.calls().empty());
}

// A back press that arrives late (a second tap, a leaving page's button) closes its own page or
// nothing: never the page or dialog that is on top by then.
TEST_F(GoBackTest, ABackButtonClosesOnlyItsOwnPage)
{
    navigator.push(AssessmentsPage::route());
    const int assessments = navigator.topRouteId();
    navigator.push(AssessmentPage::route(7));
    goBack(container, true, assessments);
    EXPECT_EQ(navigator.depth(), 2);
    EXPECT_EQ(navigator.top(), AssessmentPage::route(7)) << "the page above stays";
    goBack(container, true, assessments);
    EXPECT_EQ(navigator.depth(), 2) << "a page that left is not closed twice";
    EXPECT_EQ(host.popCount(), 0);
}

// Decided when drawn: the first page leaves the module even when something was pushed over it
// since (the button's page is below, still drawn as the first page).
TEST_F(GoBackTest, TheFirstPageLeavesTheModule)
{
    navigator.push(AssessmentsPage::route());
    goBack(container, false, navigator.topRouteId());
    EXPECT_EQ(navigator.depth(), 2) << "leaving does not touch the stack";
    ASSERT_TRUE(zuno::test::waitUntil([&] { return host.popCount() == 1; }));
    ASSERT_FALSE(host.argumentsOf("receiveResult").isEmpty()) << "sent before the pop";
    EXPECT_EQ(host.argumentsOf("receiveResult").front().toString(),
              QStringLiteral(R"({"assessmentsStarted":0,"assessmentsSubmitted":0,"exercisesViewed":0,)"
                             R"("workoutsStarted":0,"workoutsCompleted":0})"));
}

} // namespace
