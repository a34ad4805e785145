/*
 * Checks that the directory's two tiles push their pages on top of the directory, and only while
 * it is the top route. The navigator is made first because the container's override and the
 * controller both use its address.
 */
#include "features/assessments/provider/assessments_routes.h"
#include "features/directory/view/directory_controller.h"
#include "features/directory/view/directory_routes.h"
#include "features/prescriptions/provider/prescriptions_routes.h"
#include "navigation/navigator_provider.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace zuno;

namespace {

TEST(DirectoryControllerTest, EachTilePushesItsPageFromTheTopOnly)
{
    Navigator navigator(DirectoryPage::route());
    Container container({navigatorProvider.overrideWithValue(&navigator)});
    DirectoryController controller;
    controller.start(container, &navigator, navigator.topRouteId());

    controller.openAssessments();
    ASSERT_EQ(navigator.depth(), 2);
    EXPECT_EQ(navigator.top(), AssessmentsPage::route());
    EXPECT_EQ(navigator.routeAt(0), DirectoryPage::route()) << "pushed, not replaced";

    controller.openPrescriptions(); // the directory is covered: nothing
    EXPECT_EQ(navigator.depth(), 2);

    // With the assessments page gone, the directory's own entry is on top again, so the same call
    // that did nothing before now pushes.
    navigator.pop();
    controller.openPrescriptions();
    ASSERT_EQ(navigator.depth(), 2);
    EXPECT_EQ(navigator.top(), PrescriptionsPage::route());
}

} // namespace
