/*
 * Sends real requests from ZunoApi to a fixture server and checks both what the server recorded
 * and what the caller got back. Calls run to completion through runTask, so server.requests() can
 * be read right after them, in sending order. A raw get hands back a response even for status 500,
 * while a failed connection throws TransportError. The resource layer turns status and body into a
 * value, nothing or a client error text.
 */
#include "api_client_error.h"
#include "resources/configuration_resource.h"
#include "resources/resource_call.h"
#include "zuno_api.h"

#include "client_error_text.h"

#include "support/async.h"
#include "support/fixture_server.h"

#include <gtest/gtest.h>

using namespace zuno;
using zuno::test::clientErrorOf;
using zuno::test::FixtureResponse;
using zuno::test::FixtureServer;
using zuno::test::runTask;

namespace {

// Googletest builds a new fixture for each test, so recorded requests and registered responses
// start afresh; the clients of one test share a single Network.
class ZunoApiTest : public ::testing::Test
{
protected:
    std::shared_ptr<ZunoApi> client(const QString &key, const QString &base)
    {
        return std::make_shared<ZunoApi>(key, base, network);
    }
    std::shared_ptr<Network> network = std::make_shared<Network>();
    FixtureServer server;
};

TEST_F(ZunoApiTest, BasePathIsReplacedAndItsQueryKeptUnlessParametersAreGiven)
{
    // The path /prefix/v9 gives way to the request's own path, while tenant=7 survives as long as
    // the call passes no parameters.
    auto api = client(QStringLiteral("k"), server.baseUrl() + QStringLiteral("/prefix/v9?tenant=7"));
    runTask(api->get(QStringLiteral("/api/v1/assessments")));
    // Unencoded, a&b=c would arrive as user_id=a plus a second parameter b=c, so a count of one
    // proves both the encoding and the loss of tenant=7.
    runTask(api->get(QStringLiteral("/api/v1/assessment_values"),
                     QueryItems{{QStringLiteral("user_id"), QStringLiteral("a&b=c")}}));
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].path, "/api/v1/assessments");
    EXPECT_EQ(requests[0].query, "tenant=7");
    EXPECT_EQ(requests[1].path, "/api/v1/assessment_values");
    ASSERT_EQ(requests[1].queryItems.size(), 1u) << "the base query is replaced; a&b=c stays one parameter";
    EXPECT_EQ(requests[1].queryItems[0], (std::pair<std::string, std::string>{"user_id", "a&b=c"}));
}

TEST_F(ZunoApiTest, QueryValuesKeepTheirExactText)
{
    auto api = client(QStringLiteral("k"), server.baseUrl());
    // These characters have a meaning in URLs: a plus sign can be read as a blank, a percent sign
    // starts an escape, # starts the fragment and & splits parameters.
    const QStringList values = {QStringLiteral("a+b"), QStringLiteral("50% off"), QStringLiteral("ü/ß?#"),
                                QStringLiteral("x=y&z")};
    for (const auto &value : values)
        runTask(api->get(QStringLiteral("/q"), QueryItems{{QStringLiteral("v"), value}}));
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), static_cast<std::size_t>(values.size()));
    for (int i = 0; i < values.size(); ++i) {
        ASSERT_EQ(requests[i].queryItems.size(), 1u) << values[i].toStdString();
        EXPECT_EQ(QString::fromStdString(requests[i].queryItems[0].second), values[i]);
    }
}

TEST_F(ZunoApiTest, HeadersCarryTheKeyAndPostsAreJson)
{
    auto empty = client(QString(), server.baseUrl());
    // The header's own name is lowercased but `name` is not, so callers pass it in lower case;
    // "<absent>" keeps a missing header apart from an empty one.
    const auto header = [](const HttpRequest &r, const QByteArray &name) {
        for (const auto &[n, v] : r.headers)
            if (n.toLower() == name)
                return v;
        return QByteArray("<absent>");
    };
    // The request is inspected as built, without a trip through the server, so the trailing blank
    // is compared exactly.
    EXPECT_EQ(header(empty->getRequest(QStringLiteral("/a")), "authorization"), QByteArray("Apikey "))
        << "an empty key still sends the header, ending in the blank";

    auto api = client(QStringLiteral("key-1"), server.baseUrl());
    runTask(api->get(QStringLiteral("/a")));
    runTask(api->post(QStringLiteral("/b"), QByteArrayLiteral("[1]")));
    const auto requests = server.requests();
    EXPECT_EQ(requests[0].header("authorization"), "Apikey key-1");
    EXPECT_FALSE(requests[0].hasHeader("content-type"));
    EXPECT_EQ(requests[1].header("authorization"), "Apikey key-1");
    EXPECT_EQ(requests[1].header("content-type"), "application/json");
    EXPECT_EQ(requests[1].body, "[1]");
    EXPECT_EQ(requests[1].method, "POST");
}

TEST_F(ZunoApiTest, TransportFailuresAreNotApiClientErrors)
{
    auto noHost = client(QStringLiteral("k"), QString());
    EXPECT_THROW(runTask(noHost->get(QStringLiteral("/api/v1/theme"))), TransportError);
    // Unlike the client above, this one has a host, but nothing is expected to listen on its port
    // 1.
    auto refused = client(QStringLiteral("k"), QStringLiteral("http://127.0.0.1:1"));
    EXPECT_THROW(runTask(refused->get(QStringLiteral("/api/v1/theme"))), TransportError);
}

TEST_F(ZunoApiTest, SharedPatternTexts)
{
    auto api = client(QStringLiteral("k"), server.baseUrl());
    // Registers the route again before fetching it, so each check relies on the latest response
    // replacing the one before.
    auto item = [&](int status, std::string body) {
        server.on("GET", "/api/v1/assessments/7", FixtureResponse{status, std::move(body)});
        return runTask(resource::getOptional<int>(api, QStringLiteral("/api/v1/assessments/7"), std::nullopt,
                                                  QStringLiteral("GET /assessments/7"),
                                                  [](const rec::Json &j) { return rec::Codec<int>::read(j); }));
    };
    EXPECT_EQ(item(404, "{}"), std::nullopt);
    EXPECT_EQ(item(200, R"({"result": 5})"), 5);
    EXPECT_EQ(clientErrorOf([&] { item(403, "denied"); }),
              QStringLiteral("GET /assessments/7 returned status 403 with the following response: \"denied\""));
    EXPECT_EQ(clientErrorOf([&] { item(200, "not json"); }),
              QStringLiteral("GET /assessments/7 returned invalid response \"not json\""));
    // This body is valid JSON, but 5.5 is no int, so it ends in the same error as text that does
    // not parse; the body is quoted as received, its inner quotes unescaped.
    EXPECT_EQ(clientErrorOf([&] { item(200, R"({"result": 5.5})"); }),
              QStringLiteral("GET /assessments/7 returned invalid response \"{\"result\": 5.5}\""));
    EXPECT_EQ(clientErrorOf([&] { item(200, R"({"other": 5})"); }),
              QStringLiteral("GET /assessments/7 returned invalid response \"{\"other\": 5}\""));

    server.on("POST", "/api/v1/assessment_values", FixtureResponse{201, "created"});
    EXPECT_EQ(clientErrorOf([&] {
                  runTask(resource::postWithoutResult(api, QStringLiteral("/api/v1/assessment_values"),
                                                      rec::Json::array(),
                                                      QStringLiteral("POST /api/v1/assessment_values")));
              }),
              QStringLiteral("POST /api/v1/assessment_values returned status 201 with the following response: "
                             "\"created\""))
        << "only 200 is success";
}

TEST_F(ZunoApiTest, ThemeResource)
{
    auto api = client(QStringLiteral("k"), server.baseUrl());
    auto theme = [&] { return runTask(api->configurationResource().getTheme()); };
    // The route changes its answer several times under one client, so getTheme must not hold on to
    // an earlier result.
    server.on("GET", "/api/v1/theme", FixtureResponse{404, ""});
    EXPECT_EQ(theme(), std::nullopt);
    server.on("GET", "/api/v1/theme", FixtureResponse{200, R"({"result": {"colors": {"zuno_navy": "#000000"}}})"});
    ASSERT_TRUE(theme().has_value());
    EXPECT_EQ((*theme())["colors"]["zuno_navy"], "#000000");
    // An array where the theme's object is expected counts as invalid; the error names the route
    // /theme/, not the path requested.
    server.on("GET", "/api/v1/theme", FixtureResponse{200, R"({"result": []})"});
    EXPECT_EQ(clientErrorOf([&] { theme(); }),
              QStringLiteral("GET /theme/ returned invalid response \"{\"result\": []}\""));
    server.on("GET", "/api/v1/theme", FixtureResponse{500, "oops"});
    EXPECT_EQ(clientErrorOf([&] { theme(); }),
              QStringLiteral("GET /theme/ returned status 500 with the following response: \"oops\""));
}

TEST_F(ZunoApiTest, BodyTextFollowsTheDeclaredCharset)
{
    auto api = client(QStringLiteral("k"), server.baseUrl());
    // The byte e9 is é in ISO-8859-1 but an incomplete sequence in UTF-8, so the text is right
    // only when the declared charset is used.
    FixtureResponse latin1{500, std::string("caf\xe9"), "text/plain; charset=ISO-8859-1"};
    server.on("GET", "/x", latin1);
    const HttpResponse response = runTask(api->get(QStringLiteral("/x")));
    EXPECT_EQ(response.text(), QStringLiteral("café"));
}

} // namespace
