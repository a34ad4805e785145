#include "module_ui_fixture.h"

#include "support/fixture_server.h"
#include "support/qt_printers.h"

#include <QThread>

#include <gtest/gtest.h>

using namespace zuno;
using zuno::test::FixtureResponse;
using zuno::test::FixtureServer;
using zuno::test::ModuleUiTest;
using zuno::test::RecordedRequest;

namespace {

// A page left while its request is still on the way (the host sends a new configuration, which
// replaces the whole stack): the late answer lands on nothing, and the new first page shows.
TEST_F(ModuleUiTest, PagesLeftMidRequestIgnoreTheLateAnswer)
{
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    FixtureServer server;
    server.fallback([](const RecordedRequest &) {
        return FixtureResponse{200, R"({"success": true, "result": []})", "application/json", false, 400};
    });
    const std::vector<const char *> pages = {
        R"("startingPage": "assessments")",           R"("startingPage": "assessment", "assessmentId": 3)",
        R"("startingPage": "prescriptions")",         R"("startingPage": "minis")",
        R"("startingPage": "session-builder")",       R"("startingPage": "movement-health-dashboard")",
        R"("startingPage": "relief", "reliefId": 1)",
    };
    for (const char *page : pages) {
        SCOPED_TRACE(page);
        const auto before = server.requestCount();
        configure(withTheme(QStringLiteral(R"(, "apiBaseUrl": "%1", %2)").arg(server.baseUrl(), QLatin1String(page))));
        if (!ui.waitUntil([&] { return server.requestCount() > before; }, std::chrono::milliseconds(1000)))
            continue; // this page asks nothing before a tap
        configure(withTheme(QStringLiteral(R"(, "startingPage": "directory")")));
        EXPECT_TRUE(ui.waitForText(QStringLiteral("Test your moves")));
        QThread::msleep(450);
        zuno::test::processEvents(20);
        EXPECT_TRUE(ui.waitForText(QStringLiteral("Test your moves")));
        EXPECT_EQ(runtime->navigator().depth(), 1);
    }
    EXPECT_GT(server.requestCount(), 3u);
}

} // namespace
