/*
 * Sends the workout repository's requests to a local fixture server and checks both what goes out
 * and what comes back. The fixture writes the key and base address into the container and takes
 * the repository from its provider, so settings, client and decoding are tested together. A table
 * of operations gives path, call and a valid result to the tests that treat the endpoints alike.
 * An answer has to be registered on the server before the task that needs it runs. Failures are
 * compared as message text, with "ok" for a call that succeeded.
 */
#include "features/workout/data/workout_repository_provider.h"
#include "persistence/module_keys.h"

#include "support/async.h"
#include "support/failure_outcome.h"
#include "support/fixture_server.h"

#include "features/workout/data/json_string_to_int.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

using namespace zuno;
using namespace zuno::workout;
using rec::Json;
using zuno::test::FixtureResponse;
using zuno::test::FixtureServer;
using zuno::test::runTask;
using zuno::test::waitUntil;

namespace {

using QueryList = std::vector<std::pair<std::string, std::string>>;

// Serves as the valid result of both workout-generating operations. ResultShapes erases one field
// of a parsed copy, so the text has to stay complete and parseable.
const char *workoutResult = R"({"id": 9, "partner_id": 2, "created_at": "2024-05-01T10:00:00Z",
    "updated_at": "2024-05-01T10:00:00Z", "workout_template_body": {"workout_name": "Legs", "workout_blocks": [],
    "workout_duration": 20, "workout_modality": "Strength", "workout_description": "d",
    "workout_area_of_body": "Lower body"}})";

// The argument is pasted in as raw JSON, not as a quoted string, so it must be valid JSON itself:
// "[]" gives {"success": true, "result": []}.
std::string success(const std::string &result)
{
    return R"({"success": true, "result": )" + result + "}";
}

class WorkoutRepositoryTest : public ::testing::Test
{
protected:
    void SetUp() override { configure(QStringLiteral("key-1"), server.baseUrl()); }

    // Tests call this again to change the key midway. The flush at the end settles the change in
    // the container before the next request is made.
    void configure(const QString &key, const QString &base)
    {
        ModuleKeys::Changes changes;
        changes.apiKey = key;
        changes.apiBaseUrl = base;
        container->read(moduleKeysManagerProvider.notifier())->replace(changes);
        container->flush();
    }
    // Reads the provider anew each time, which lets a test compare the pointer with one taken
    // earlier. The shared pointer also keeps a repository alive after the container is reset.
    std::shared_ptr<IWorkoutRepository> repository() { return container->read(workoutRepositoryProvider); }

    QString messageOf(const std::function<void()> &call) { return zuno::test::generalFailureMessage(call); }

    // Declared before the container and therefore destroyed after it, so the server is still there
    // while the container's objects go.
    FixtureServer server;
    // Held by pointer so that a test can destroy the container midway and build another.
    std::unique_ptr<Container> container = std::make_unique<Container>();
};

struct Operation
{
    // Also forms the expected fallback message: "fetchEquipment" gives "Error fetchEquipment".
    const char *name;
    std::string path;
    // Runs the task to its end and drops the value; a failure leaves as an exception, which
    // messageOf turns into text.
    std::function<void(IWorkoutRepository &)> call;
    // Raw JSON for the envelope's result, in the shape this operation decodes: a list for some, an
    // object for others.
    std::string result;
};

std::vector<Operation> operations()
{
    // The 17 passed to getWorkout has to match the 17 in its path, because the server's answer is
    // registered under that path.
    return {
        {"fetchEquipment", "/api/v1/exercises/equipment", [](IWorkoutRepository &r) { runTask(r.fetchEquipment()); },
         "[]"},
        {"fetchTemplateAttributes", "/api/v1/workout_templates/attributes",
         [](IWorkoutRepository &r) { runTask(r.fetchTemplateAttributes()); },
         R"({"Modality": [], "Duration": [], "Area_of_body": []})"},
        {"getWorkoutFromAttributes", "/api/v1/workout_templates/generate_workout_from_attributes",
         [](IWorkoutRepository &r) { runTask(r.getWorkoutFromAttributes({})); }, workoutResult},
        {"getWorkout", "/api/v1/workout_templates/17/generate_workout",
         [](IWorkoutRepository &r) { runTask(r.getWorkout(QStringLiteral("u"), 17)); }, workoutResult},
        {"getPregeneratedWorkouts", "/api/v1/workout_templates/list",
         [](IWorkoutRepository &r) { runTask(r.getPregeneratedWorkouts(QStringLiteral("u"), std::nullopt)); }, "[]"},
    };
}

TEST_F(WorkoutRepositoryTest, EnvelopeFailuresCarryAMessage)
{
    auto repo = repository();
    for (const auto &op : operations()) {
        const QString fixed = QStringLiteral("Error ") + QString::fromUtf8(op.name);
        // Registers a new answer for the same path, which takes the place of the one before, then
        // makes the call and returns its message.
        const auto answer = [&](int status, std::string body) {
            server.on("GET", op.path, FixtureResponse{status, std::move(body)});
            return messageOf([&] { op.call(*repo); });
        };
        // The good answer goes first: it proves that path and result fit the call, so the failures
        // below come from the changed envelope.
        EXPECT_EQ(answer(200, success(op.result)), QStringLiteral("ok")) << op.name;
        // A missing error_message and a null one lead to the same fixed text, here and in the next
        // check.
        EXPECT_EQ(answer(200, R"({"success": false})"), fixed) << op.name;
        EXPECT_EQ(answer(200, R"({"success": false, "error_message": null})"), fixed) << op.name;
        EXPECT_TRUE(answer(200, R"({"success": false, "error_message": "No workout fits"})")
                        .contains(QStringLiteral("No workout fits")))
            << op.name;
        // In turn: no success flag, the flag as a string, a body that is not JSON, success without
        // a result, and a number where a list or an object is expected.
        for (const std::string &bad :
             {std::string(R"({"result": [], "error_message": null})"),
              std::string(R"({"success": "true", "result": []})"), std::string("<html>"),
              std::string(R"({"success": true})"), std::string(R"({"success": true, "result": 5})")}) {
            const QString message = answer(200, bad);
            // The exact wording is left open, since it differs with the kind of damage; it must
            // only be neither "ok" nor a text starting with "<not".
            EXPECT_FALSE(message == QStringLiteral("ok") || message.startsWith(QStringLiteral("<not")))
                << op.name << " " << bad << ": " << message.toStdString();
        }
        // The body is a valid success, so only the status 500 can make this call fail.
        const QString status = answer(500, success(op.result));
        EXPECT_FALSE(status == QStringLiteral("ok") || status.startsWith(QStringLiteral("<not"))) << op.name;
    }
}

TEST_F(WorkoutRepositoryTest, ResultShapes)
{
    auto repo = repository();
    server.on("GET", "/api/v1/exercises/equipment",
              FixtureResponse{200, success(R"([{"id": 1, "label": "Mat"}, {"id": 2, "label": "Band"}])")});
    const auto equipment = runTask(repo->fetchEquipment());
    // Stops the test on a wrong size, because the next line indexes the second element.
    ASSERT_EQ(equipment.size(), 2);
    EXPECT_EQ(equipment[1], (Equipment{2, QStringLiteral("Band")}));

    // The object would be a valid element, but it is not wrapped in a list and must not be
    // accepted as a list of one.
    server.on("GET", "/api/v1/exercises/equipment", FixtureResponse{200, success(R"({"id": 1, "label": "Mat"})")});
    EXPECT_NE(messageOf([&] { runTask(repo->fetchEquipment()); }), QStringLiteral("ok")) << "an object for a list";
    // Here the outer list is right and its element is wrong, so the error has to come from
    // decoding the element.
    server.on("GET", "/api/v1/exercises/equipment", FixtureResponse{200, success(R"([[1]])")});
    EXPECT_TRUE(messageOf([&] { runTask(repo->fetchEquipment()); }).contains(QStringLiteral("expected an object")));

    Json nameless = Json::parse(workoutResult);
    nameless["workout_template_body"].erase("workout_name");
    server.on("GET", "/api/v1/workout_templates/generate_workout_from_attributes",
              FixtureResponse{200, success(nameless.dump())});
    // The message has to name the absent field, so that a broken answer can be traced to its
    // cause.
    EXPECT_TRUE(
        messageOf([&] { runTask(repo->getWorkoutFromAttributes({})); }).contains(QStringLiteral("workout_name")));

    server.on(
        "GET", "/api/v1/workout_templates/list",
        FixtureResponse{200, success(R"([{"id": 301, "name": "Morning", "num_exercises": 6, "modality": "Mobility",
                                                "duration": 15}])")});
    const auto templates = runTask(repo->getPregeneratedWorkouts(QStringLiteral("u"), QStringLiteral("recommended")));
    ASSERT_EQ(templates.size(), 1);
    // The row has no image link. Unlike the workout's name above, that is no error and decodes to
    // an empty string.
    EXPECT_EQ(templates[0].linkToImage, QString());
}

TEST_F(WorkoutRepositoryTest, RequestShapes)
{
    for (const auto &op : operations())
        server.on("GET", op.path, FixtureResponse{200, success(op.result)});
    // Replaces the empty attributes registered by the loop, so that a decoded duration can be
    // checked below.
    server.on(
        "GET", "/api/v1/workout_templates/attributes",
        FixtureResponse{200, success(R"({"Modality": ["Strength"], "Duration": [20], "Area_of_body": ["Core"]})")});
    auto repo = repository();
    runTask(repo->fetchEquipment());
    EXPECT_EQ(runTask(repo->fetchTemplateAttributes()).duration, (QList<qint64>{20}));
    // The user id holds "&" and "=", which would split the query into further items if they were
    // sent unencoded.
    runTask(repo->getWorkoutFromAttributes({{QStringLiteral("duration"), QStringLiteral("20")},
                                            {QStringLiteral("area_of_body"), QStringLiteral("Full Body")},
                                            {QStringLiteral("modality"), QStringLiteral("Strength")},
                                            {QStringLiteral("user_id"), QStringLiteral("a&b=c")},
                                            {QStringLiteral("available_equipment[3]"), QStringLiteral("3")},
                                            {QStringLiteral("available_equipment[5]"), QStringLiteral("5")}}));
    runTask(repo->getWorkoutFromAttributes({}));
    runTask(repo->getWorkout(QStringLiteral("a&b=c"), 17));
    runTask(repo->getPregeneratedWorkouts(QStringLiteral("u1"), std::nullopt));
    runTask(repo->getPregeneratedWorkouts(QStringLiteral("u1"), QStringLiteral("recommended")));

    const auto requests = server.requests();
    // Seven calls were made above, in the order of the indexes below; a wrong count stops the test
    // before they are used.
    ASSERT_EQ(requests.size(), 7u);
    EXPECT_EQ(requests[0].path, "/api/v1/exercises/equipment");
    EXPECT_EQ(requests[0].query, "");
    EXPECT_EQ(requests[1].path, "/api/v1/workout_templates/attributes");
    EXPECT_EQ(requests[2].path, "/api/v1/workout_templates/generate_workout_from_attributes");
    // The items must arrive in the order they were passed, and "a&b=c" must come back as one
    // value.
    EXPECT_EQ(requests[2].queryItems, (QueryList{{"duration", "20"},
                                                 {"area_of_body", "Full Body"},
                                                 {"modality", "Strength"},
                                                 {"user_id", "a&b=c"},
                                                 {"available_equipment[3]", "3"},
                                                 {"available_equipment[5]", "5"}}));
    // Looks at the raw query, since the decoded items cannot show whether the brackets were
    // percent-encoded.
    EXPECT_NE(requests[2].query.find("available_equipment%5B3%5D=3"), std::string::npos) << requests[2].query;
    EXPECT_EQ(requests[3].query, "") << "no attributes, no query";
    EXPECT_EQ(requests[4].path, "/api/v1/workout_templates/17/generate_workout");
    EXPECT_EQ(requests[4].queryItems, (QueryList{{"user_id", "a&b=c"}}));
    EXPECT_EQ(requests[5].path, "/api/v1/workout_templates/list");
    // Without a tag the "tags" item is left out altogether, not sent empty; the next request shows
    // it present.
    EXPECT_EQ(requests[5].queryItems, (QueryList{{"user_id", "u1"}}));
    EXPECT_EQ(requests[6].queryItems, (QueryList{{"user_id", "u1"}, {"tags", "recommended"}}));
    for (const auto &request : requests)
        EXPECT_EQ(request.header("authorization"), "Apikey key-1");
}

TEST_F(WorkoutRepositoryTest, EachCallUsesTheClientOfItsMoment)
{
    server.on("GET", "/api/v1/exercises/equipment", FixtureResponse{200, success("[]")});
    auto repo = repository();
    runTask(repo->fetchEquipment());
    // The added slash checks the joining of base and path: the second request must still have the
    // plain path, without a doubled slash.
    configure(QStringLiteral("key-2"), server.baseUrl() + QStringLiteral("/"));
    container->flush(); // the unwatched client of the first call is gone
    // Uses the repository taken before the change, so the new key can reach the request only if it
    // is looked up per call.
    runTask(repo->fetchEquipment());
    EXPECT_EQ(repository(), repo) << "one repository for the life of the module";
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].header("authorization"), "Apikey key-1");
    EXPECT_EQ(requests[1].header("authorization"), "Apikey key-2");
    EXPECT_EQ(requests[1].path, "/api/v1/exercises/equipment");
}

TEST_F(WorkoutRepositoryTest, RepositoryClientAndContainerMayGoWhileARequestRuns)
{
    server.on("GET", "/api/v1/exercises/equipment",
              FixtureResponse{200, success(R"([{"id": 1, "label": "Mat"}])"), "application/json", false, 150});
    auto repo = repository();
    auto task = repo->fetchEquipment();
    // Waits until the server has seen the request; otherwise the objects could go before anything
    // was under way.
    ASSERT_TRUE(waitUntil([&] { return server.requestCount() == 1; }));
    repo.reset();
    container.reset(); // the holder of the client, the repository's Ref and the network holder go
    // The task has to finish with its list although nothing but the task itself is left of the
    // client's side.
    EXPECT_EQ(runTask(std::move(task)).size(), 1);

    // A repository that outlived its container fails with a message instead of touching it.
    container = std::make_unique<Container>();
    auto orphan = repository();
    container.reset();
    EXPECT_FALSE(messageOf([&] { runTask(orphan->fetchEquipment()); }).isEmpty());
}

} // namespace
