// Every sandbox endpoint read with the module's own clients, readers and repositories: what the
// demo shows is what the module can read.

#include "running_sandbox.h"
#include "sandbox.h"

#include "features/health_score/data/health_score_repository_provider.h"
#include "features/workout/data/workout_repository_provider.h"
#include "persistence/module_keys.h"
#include "resources/configuration_resource.h"
#include "resources/relief_resource.h"
#include "services/api_client_provider.h"
#include "services/assessments_repository_provider.h"
#include "services/prescriptions_repository_provider.h"

#include "support/async.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <set>

using namespace zuno;
using zuno::health_score::healthScoreRepositoryProvider;
using zuno::test::runTask;
using zuno::workout::workoutRepositoryProvider;

namespace {

// One server is started for the whole suite, while each test gets its own fixture, with a new
// container and freshly set keys. What a test submits stays in the server's memory after that test
// ends, and all tests here use the same user id, so a test that submits answers can change what a
// later one reads.
class SandboxContractTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        running_ = new sandbox::test::RunningSandbox("contract-key");
        server_ = &running_->sandbox();
        // The RunningSandbox constructor also returns when the bind fails or when its 5000 polls
        // run out, so this check is what stops the suite from running against a server that isn't
        // accepting connections.
        ASSERT_TRUE(server_->isListening());
    }
    static void TearDownTestSuite()
    {
        // Deleting the holder stops the server and joins its thread. server_ points into the
        // holder, so it is cleared along with it.
        delete running_;
        running_ = nullptr;
        server_ = nullptr;
    }

    // Runs before each test body, so the key, user and address are in place before a test reads
    // its first client. The api key must equal the one given to RunningSandbox, and the port is
    // known only once the server has bound, because the holder asks for port 0.
    SandboxContractTest()
    {
        ModuleKeys::Changes changes;
        changes.apiKey = QStringLiteral("contract-key");
        changes.userId = userId;
        changes.apiBaseUrl = QStringLiteral("http://127.0.0.1:%1").arg(server_->port());
        container.read(moduleKeysManagerProvider.notifier())->replace(changes);
    }

    static sandbox::test::RunningSandbox *running_;
    // Not owned: refers to the sandbox inside running_ and is valid only as long as that is.
    static sandbox::Sandbox *server_;
    QString userId = QStringLiteral("contract-user");
    Container container;
};

sandbox::test::RunningSandbox *SandboxContractTest::running_ = nullptr;
sandbox::Sandbox *SandboxContractTest::server_ = nullptr;

TEST_F(SandboxContractTest, ThemeAssessmentsAndSubmissionsRead)
{
    auto api = container.read(apiClientProvider);
    const auto theme = runTask(api->configurationResource().getTheme());
    ASSERT_TRUE(theme.has_value());
    EXPECT_TRUE(theme->contains("colors"));
    EXPECT_TRUE(theme->contains("text_styles"));

    auto repository = container.read(assessmentsRepositoryProvider);
    const auto assessments = runTask(repository->getAssessments(userId));
    ASSERT_FALSE(assessments.isEmpty());
    std::set<int> types;
    for (const auto &a : assessments) {
        const auto one = runTask(repository->getAssessment(a.id));
        EXPECT_EQ(one.label, a.label);
        types.insert(static_cast<int>(a.assessmentType));
    }
    // The set folds repeated types together, so this counts distinct types, not assessments. A
    // fifth type in the sample data would fail it as well as a missing one.
    EXPECT_EQ(types.size(), 4u) << "every input type is represented";

    const auto categories = runTask(repository->getAssessmentCategories(userId));
    ASSERT_FALSE(categories.isEmpty());
    const auto &first = categories.front().assessmentInfos.front();
    ASSERT_FALSE(first.assessments.isEmpty());
    // Holds only while nothing has been submitted for this user, so it must come before the
    // submission below.
    EXPECT_FALSE(first.isComplete);

    const auto &answered = first.assessments.front();
    rec::Json values = rec::Json::object();
    // The answer is keyed by the assessment id as text. With id 7 and a first available value of
    // "3", a bilateral assessment sends {"7": {"left_value": "3", "right_value": "3"}} and any
    // other sends {"7": "3"}.
    values[std::to_string(answered.id)] =
        answered.isBilateral
            ? rec::Json{{"left_value", answered.availableAssessmentValues.value(0).value.toStdString()},
                        {"right_value", answered.availableAssessmentValues.value(0).value.toStdString()}}
            : rec::Json(answered.availableAssessmentValues.value(0).value.toStdString());
    runTask(repository->submitAssessmentValue(userId, rec::jsonValue(std::move(values))));
    const auto after = runTask(repository->getAssessmentCategories(userId));
    EXPECT_TRUE(after.front().assessmentInfos.front().isComplete) << "the submitted assessment reads back as answered";
}

TEST_F(SandboxContractTest, PrescriptionsAndTheReliefFlowRead)
{
    auto prescriptions = container.read(prescriptionsRepositoryProvider);
    const auto segments = runTask(prescriptions->getBodySegmentExercises(userId));
    ASSERT_FALSE(segments.isEmpty());
    for (const auto &segment : segments) {
        EXPECT_FALSE(segment.prescribedExercises.isEmpty()) << "empty segments are dropped";
        // Fetches each listed exercise again by its id, so the list and the single-exercise
        // endpoint must agree on the name.
        for (const auto &exercise : segment.prescribedExercises)
            EXPECT_EQ(runTask(prescriptions->getPrescribedExercise(exercise.id)).name, exercise.name);
    }

    auto api = container.read(apiClientProvider);
    for (qint64 relief : {1, 2, 3}) {
        QMap<QString, QString> values;
        qint64 node = 0;
        int steps = 0;
        // Walks one relief from node 0, passing each returned node back to get the next page. The
        // cap keeps a flow that loops from hanging the test: three pages and then no node leave
        // steps at 3, while a flow that never ends leaves it at 20 and fails below.
        for (; steps < 20; ++steps) {
            const api::ReliefResponse step = runTask(api->reliefResource().nextPage(values, node, relief));
            // A response without a node ends the flow, so it is tested before the page is
            // required.
            if (!step.nodeId)
                break;
            ASSERT_TRUE(step.page.has_value());
            if (step.page->type == api::PageType::assessment) {
                runTask(container.read(assessmentsRepositoryProvider)->getAssessment(step.page->id));
                // Answers pile up over the walk and go out with every later request; the map
                // starts empty again for the next relief.
                values.insert(QString::number(step.page->id), QStringLiteral("1"));
            } else if (step.page->type == api::PageType::prescription) {
                runTask(prescriptions->getPrescribedExercise(step.page->id));
            }
            node = *step.nodeId;
        }
        EXPECT_GT(steps, 1) << "relief " << relief;
        EXPECT_LT(steps, 20) << "relief " << relief << " ends";
    }
}

TEST_F(SandboxContractTest, WorkoutsAndTheHealthScoreRead)
{
    auto workouts = container.read(workoutRepositoryProvider);
    const auto equipment = runTask(workouts->fetchEquipment());
    ASSERT_FALSE(equipment.isEmpty());
    const auto attributes = runTask(workouts->fetchTemplateAttributes());
    ASSERT_FALSE(attributes.duration.isEmpty());
    const auto templates = runTask(workouts->getPregeneratedWorkouts(userId, std::nullopt));
    const auto recommended = runTask(workouts->getPregeneratedWorkouts(userId, QStringLiteral("recommended")));
    ASSERT_FALSE(templates.isEmpty());
    ASSERT_FALSE(recommended.isEmpty());
    // Strictly fewer, so a server that ignored the category and returned the full list would fail.
    EXPECT_LT(recommended.size(), templates.size());
    for (const auto &t : templates)
        EXPECT_FALSE(runTask(workouts->getWorkout(userId, t.id)).workoutTemplateBody.workoutBlocks.isEmpty()) << t.id;

    // Every answer is taken from what the server has just offered, so the request stays valid when
    // the sample data changes. Equipment with id 3 is sent as available_equipment[3]=3.
    QueryItems answers;
    answers.append({QStringLiteral("duration"), QString::number(attributes.duration.front())});
    answers.append({QStringLiteral("area_of_body"), attributes.areaOfBody.front()});
    answers.append({QStringLiteral("modality"), attributes.modality.front()});
    answers.append({QStringLiteral("user_id"), userId});
    answers.append(
        {QStringLiteral("available_equipment[%1]").arg(equipment.front().id), QString::number(equipment.front().id)});
    const auto built = runTask(workouts->getWorkoutFromAttributes(answers));
    EXPECT_FALSE(built.workoutTemplateBody.workoutName.isEmpty());

    // The health-score repository lives while its holder is watched.
    auto keep = container.listen(healthScoreRepositoryProvider, [](const auto &) {});
    // The subscription in keep has to stay in scope until the last call on this repository, though
    // nothing reads it.
    auto health = container.read(healthScoreRepositoryProvider);
    EXPECT_GT(runTask(health->getUserHealthScore(userId)), 0);
    EXPECT_GE(runTask(health->getUserBodyFlags(userId)).size(), 5);
}

} // namespace
