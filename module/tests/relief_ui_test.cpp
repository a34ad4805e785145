#include "module_ui_fixture.h"
#include "routing/pages.h"

#include "support/fixture_server.h"
#include "support/qt_printers.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <deque>
#include <mutex>

using namespace zuno;
using zuno::test::FixtureResponse;
using zuno::test::FixtureServer;
using zuno::test::ModuleUiTest;
using zuno::test::RecordedRequest;
using Json = nlohmann::ordered_json;

namespace {

class ReliefUiTest : public ModuleUiTest
{
protected:
    ReliefUiTest()
    {
        server.on("POST", "/api/v1/relief/7/next_page", [this](const RecordedRequest &) {
            std::lock_guard lock(mutex);
            if (steps.empty())
                return FixtureResponse{500, "{}"};
            FixtureResponse r{200, steps.front()};
            steps.pop_front();
            return r;
        });
    }
    void answer(const std::string &nodeId, const std::string &page)
    {
        std::lock_guard lock(mutex);
        steps.push_back(R"({"result": {"node_id": )" + nodeId + R"(, "page": )" + page + "}}");
    }
    void openWelcome()
    {
        configure(QStringLiteral(R"({"apiKey": "k", "userId": "u1", "theme": {}, "apiBaseUrl": "%1",)"
                                 R"( "startingPage": "relief", "reliefId": 7})")
                      .arg(server.baseUrl()));
        ASSERT_TRUE(ui.waitForText(QStringLiteral("Welcome message"))) << shown().toStdString();
    }
    Json body(std::size_t i) const { return Json::parse(server.requests().at(i).body); }
    QString shown() const { return ui.visibleTexts().join(QStringLiteral(" | ")); }

    FixtureServer server;
    std::mutex mutex;
    std::deque<std::string> steps;
};

TEST_F(ReliefUiTest, InfographicContinuesToTheSuccessPageAndAnotherCircuitStartsAgain)
{
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    answer("43", R"({"type": "Infographic", "id": 0})");
    answer("null", R"({"type": "Assessment", "id": 5})");
    answer("43", R"({"type": "Infographic", "id": 0})");
    openWelcome();
    EXPECT_TRUE(ui.findByName(QStringLiteral("A bit of context to let them know what they're in for.")));
    EXPECT_EQ(server.requestCount(), 0) << "the welcome page asks nothing";

    ASSERT_TRUE(ui.tap(QStringLiteral("GET STARTED")));
    ASSERT_TRUE(ui.waitForText(QStringLiteral("Infographic"))) << shown().toStdString();
    EXPECT_EQ(runtime->navigator().top(), ReliefFlowPage::route(7));
    ASSERT_TRUE(ui.tap(QStringLiteral("CONTINUE")));
    ASSERT_TRUE(ui.waitForText(QStringLiteral("Confirmation message"))) << shown().toStdString();
    EXPECT_TRUE(ui.findByName(QStringLiteral("LEAVE FOR NOW")));
    EXPECT_EQ(runtime->navigator().depth(), 2) << "steps replace one another in the flow page";

    ASSERT_TRUE(ui.tap(QStringLiteral("TRY ANOTHER MOVE")));
    ASSERT_TRUE(ui.waitForText(QStringLiteral("Infographic"))) << shown().toStdString();
    ASSERT_EQ(server.requestCount(), 3);
    EXPECT_EQ(body(0), Json::parse(R"({"current_node": 0, "assessment_values": {}})"));
    EXPECT_EQ(body(1), Json::parse(R"({"current_node": 43, "assessment_values": {}})"));
    EXPECT_EQ(body(2), Json::parse(R"({"current_node": 0, "assessment_values": {}})"));
}

TEST_F(ReliefUiTest, BackToTheWelcomePageAndAgainShowsTheSameStepWithoutARequest)
{
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    answer("43", R"({"type": "Infographic", "id": 0})");
    openWelcome();
    ASSERT_TRUE(ui.tap(QStringLiteral("GET STARTED")));
    ASSERT_TRUE(ui.waitForText(QStringLiteral("Infographic")));
    runtime->navigator().pop();
    ASSERT_TRUE(ui.waitForText(QStringLiteral("Welcome message")));
    ASSERT_TRUE(ui.tap(QStringLiteral("GET STARTED")));
    ASSERT_TRUE(ui.waitForText(QStringLiteral("Infographic")));
    EXPECT_EQ(server.requestCount(), 1);
}

TEST_F(ReliefUiTest, LeaveForNowLeavesTheModule)
{
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    answer("null", "null");
    openWelcome();
    ASSERT_TRUE(ui.tap(QStringLiteral("GET STARTED")));
    ASSERT_TRUE(ui.waitForText(QStringLiteral("LEAVE FOR NOW"))) << shown().toStdString();
    ASSERT_TRUE(ui.tap(QStringLiteral("LEAVE FOR NOW")));
    EXPECT_TRUE(ui.waitUntil([&] { return host.popCount() == 1; }));
}

TEST_F(ReliefUiTest, AFailedStepShowsTheErrorScreen)
{
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    openWelcome(); // nothing queued: the server answers 500
    ASSERT_TRUE(ui.tap(QStringLiteral("GET STARTED")));
    EXPECT_TRUE(ui.waitForText(QStringLiteral("Something went wrong."))) << shown().toStdString();
}

} // namespace
