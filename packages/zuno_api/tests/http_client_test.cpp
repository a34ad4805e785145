/*
 * Checks how HttpClient builds addresses and sends its key, and how envelope::get turns an answer
 * into a value or a GeneralFailure. Address tests need no server, since addressFor merely computes
 * a URL. The other tests send real requests to the fixture server; the envelope cases go through
 * call(), which reduces success and failure alike to one string that a table can compare.
 */
#include "envelope.h"
#include "http_client.h"

#include "support/async.h"
#include "support/fixture_server.h"

#include <gtest/gtest.h>

using namespace zuno;
using zuno::test::FixtureResponse;
using zuno::test::FixtureServer;
using zuno::test::runTask;

namespace {

class HttpClientTest : public ::testing::Test
{
protected:
    std::shared_ptr<const HttpClient> client(const QString &base, const QString &key = QStringLiteral("k"))
    {
        return std::make_shared<const HttpClient>(base, key, network);
    }
    // Serves the body, fetches it once and returns "ok " with the number of elements, or the
    // failure's message. A result of [1, 2] gives "ok 2". Exceptions other than GeneralFailure are
    // not caught and fail the test.
    QString call(const std::string &body, int status = 200)
    {
        server.on("GET", "/api/v1/exercises/equipment", FixtureResponse{status, body});
        try {
            const auto n = runTask(
                envelope::get<int>(client(server.baseUrl()), QStringLiteral("/api/v1/exercises/equipment"), {},
                                   QStringLiteral("fetchEquipment"), [](const rec::Json &j) { return int(j.size()); }));
            return QStringLiteral("ok ") + QString::number(n);
        } catch (const GeneralFailure &failure) {
            return failure.message();
        }
    }
    std::shared_ptr<Network> network = std::make_shared<Network>();
    FixtureServer server;
};

TEST_F(HttpClientTest, AddressKeepsTheBasePathAndJoinsOneSlash)
{
    // The base ends with a slash and the path starts with one, yet a single slash must remain; the
    // next case has no trailing slash and must give the same address.
    EXPECT_EQ(client(QStringLiteral("http://h:1/base/"))->addressFor(QStringLiteral("/api/v1/x")).toString(),
              QStringLiteral("http://h:1/base/api/v1/x"));
    EXPECT_EQ(client(QStringLiteral("http://h:1/base"))->addressFor(QStringLiteral("/api/v1/x")).toString(),
              QStringLiteral("http://h:1/base/api/v1/x"));
    // Brackets in a parameter name must be percent-encoded, [ as %5B and ] as %5D. FullyEncoded
    // makes toString show them that way.
    EXPECT_EQ(client(QStringLiteral("http://h:1"))
                  ->addressFor(QStringLiteral("/p"), {{QStringLiteral("available_equipment[3]"), QStringLiteral("3")}})
                  .toString(QUrl::FullyEncoded),
              QStringLiteral("http://h:1/p?available_equipment%5B3%5D=3"));
}

TEST_F(HttpClientTest, SendsTheLowerCaseAuthorizationHeader)
{
    server.on("GET", "/p", FixtureResponse{204, ""});
    runTask(client(server.baseUrl(), QStringLiteral("secret"))->get(QStringLiteral("/p")));
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].header("authorization"), "Apikey secret");
}

TEST_F(HttpClientTest, EnvelopeCases)
{
    struct Case
    {
        std::string body;
        int status;
        QString expected;
    };
    // A missing and a null error_message both fall back to "Error " plus the operation name. The
    // success flag must be a real boolean: the string "true" is rejected, not converted.
    const std::vector<Case> cases = {
        {R"({"success": true, "result": [1, 2]})", 200, QStringLiteral("ok 2")},
        {R"({"success": true, "result": []})", 201, QStringLiteral("ok 0")},
        {R"({"success": false})", 200, QStringLiteral("Error fetchEquipment")},
        {R"({"success": false, "error_message": null})", 200, QStringLiteral("Error fetchEquipment")},
        {R"({"success": false, "error_message": "no equipment today"})", 200, QStringLiteral("no equipment today")},
        {R"({"result": []})", 200, QStringLiteral("\"success\": is missing")},
        {R"({"success": "true", "result": []})", 200, QStringLiteral("\"success\": expected a boolean, got a string")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(call(c.body, c.status), c.expected) << c.body;
    EXPECT_TRUE(call("not json").contains(QStringLiteral("parse error"))) << call("not json").toStdString();
    // The body alone would read as a success, so this shows that the status is enough to fail the
    // call.
    EXPECT_TRUE(call(R"({"success": true, "result": []})", 500).contains(QStringLiteral("500")));
}

} // namespace
