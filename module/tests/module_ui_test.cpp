#include "module_ui_fixture.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace zuno;
using zuno::test::ModuleUiTest;

namespace {

TEST_F(ModuleUiTest, OpensTheDirectoryBeforeAnyConfiguration)
{
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    EXPECT_TRUE(ui.waitForText(QStringLiteral("Test your moves")));
    EXPECT_EQ(runtime->navigator().key(), QStringLiteral("key-directory"));
}

TEST_F(ModuleUiTest, StartingPageOpensItsPage)
{
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    struct Case
    {
        const char *extra;
        const char *shown;
    };
    const std::vector<Case> cases = {
        // No server is configured: the list and the assessment fail.
        {R"(, "startingPage": "assessments")", "Something went wrong."},
        {R"(, "startingPage": "assessment")", "apiKey & userId params are required"},
        {R"(, "startingPage": "assessment", "assessmentId": 3)", "Something went wrong."},
        // No server is configured: the list fails.
        {R"(, "startingPage": "prescriptions")", "Something went wrong."},
        // No server configured: the builder's questions fail to load.
        {R"(, "startingPage": "session-builder")", "Something went wrong."},
        // No server configured: the sessions page ends on the error screen.
        {R"(, "startingPage": "minis")", "Something went wrong."},
        {R"(, "startingPage": "workout")", "building your session"},
        {R"(, "startingPage": "movement-health-dashboard")", "Movement\nHealth Dashboard"},
        {R"(, "startingPage": "relief", "reliefId": 7)", "Welcome message"},
        {R"(, "startingPage": "Relief", "reliefId": 7)", "Test your moves"},
    };
    for (const auto &c : cases) {
        // Through the directory between cases, so every case changes the starting page.
        configure(withTheme(QStringLiteral(R"(, "startingPage": "directory")")));
        configure(withTheme(QString::fromLatin1(c.extra)));
        EXPECT_TRUE(ui.waitForText(QString::fromLatin1(c.shown)))
            << c.extra << " shows " << ui.visibleTexts().join(QStringLiteral(" | ")).toStdString();
    }
}

TEST_F(ModuleUiTest, BackOnTheFirstPageSendsTheCountersAndLeaves)
{
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    // No server: the first page shows the error screen, whose button leaves from the first page.
    configure(withTheme(QStringLiteral(R"(, "startingPage": "minis")")));
    ASSERT_TRUE(ui.waitForText(QStringLiteral("GO BACK")));
    ASSERT_TRUE(ui.tap(QStringLiteral("GO BACK")));
    ASSERT_TRUE(ui.waitUntil([&] { return host.popCount() == 1; }));
    ASSERT_TRUE(ui.waitUntil([&] { return !host.argumentsOf(QStringLiteral("receiveResult")).isEmpty(); }));
    EXPECT_EQ(host.argumentsOf(QStringLiteral("receiveResult")).front().toString(),
              QStringLiteral(R"({"assessmentsStarted":0,"assessmentsSubmitted":0,"exercisesViewed":0,)"
                             R"("workoutsStarted":0,"workoutsCompleted":0})"));
}

} // namespace
