#include "module_ui_fixture.h"

#include "support/fixture_server.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace zuno;
using zuno::test::FixtureResponse;
using zuno::test::FixtureServer;
using zuno::test::ModuleUiTest;

namespace {

constexpr qint64 kHostsLimit = 64 * 1024;

// A host that takes at most 64 KiB per answer.
class ServerLimitsUiTest : public ModuleUiTest
{
protected:
    ServerLimitsUiTest() : ModuleUiTest({}, limited()) {}

    static ModuleSettings limited()
    {
        ModuleSettings settings;
        settings.maxResponseBytes = kHostsLimit;
        return settings;
    }

    QString shown() const { return ui.visibleTexts().join(QStringLiteral(" | ")); }

    FixtureServer server;
};

// An answer past the host's limit ends the page in its error screen, whether the server never
// stops or sends a well-formed list that is merely too long; the stream is cut off early. The
// same list a little shorter is a list.
TEST_F(ServerLimitsUiTest, AnAnswerPastTheLimitShowsTheErrorScreen)
{
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    FixtureResponse endless{200, std::string(16 * 1024, ' '), "application/octet-stream"};
    endless.endless = true;
    // Valid JSON, and well under the 16 MiB default: only the host's setting refuses it.
    const FixtureResponse padded{200, R"({"result": [])" + std::string(kHostsLimit, ' ') + "}"};
    const FixtureResponse fits{200, R"({"result": [])" + std::string(kHostsLimit / 2, ' ') + "}"};
    const struct
    {
        const char *name;
        FixtureResponse answer;
        const char *shown;
    } cases[] = {
        {"endless", endless, "Something went wrong."},
        {"past the setting", padded, "Something went wrong."},
        {"within the setting", fits, "0/0 complete"},
    };
    server.on("GET", "/api/v1/assessment_values", FixtureResponse{200, R"({"result": []})"});
    server.on("GET", "/api/v1/assessments_dimensions",
              FixtureResponse{200, R"({"result": {"assessment_series": [], "assessment_categories": []}})"});
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        server.on("GET", "/api/v1/assessments", c.answer);
        configure(withTheme(QStringLiteral(R"(, "startingPage": "directory")")));
        configure(
            withTheme(QStringLiteral(R"(, "apiBaseUrl": "%1", "startingPage": "assessments")").arg(server.baseUrl())));
        EXPECT_TRUE(ui.waitForText(QString::fromLatin1(c.shown))) << shown().toStdString();
    }
    EXPECT_LT(server.streamedBytes(), 32 * 1024 * 1024) << "the endless body was read on";
}

} // namespace
