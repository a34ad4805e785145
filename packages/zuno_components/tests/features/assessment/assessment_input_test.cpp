/*
 * Plays picks and confirms through the answer state of one assessment against a fixture server and
 * checks what is shown, sent and counted. The fixture tests go through input() to the notifier,
 * wait for the submission to settle, then compare the state, the view derived from it, the
 * recorded requests and the usage counter. The container holds both the answer state and the usage
 * data, so tests that loop over cases build a new one per case. The later tests need no server:
 * they check the plain functions for stage, texts, button and control, and the conversion of an
 * assessment from QML.
 */
#include "features/assessment/provider/assessment_content.h"
#include "features/assessment/provider/assessment_input_state.h"
#include "features/assessments/provider/assessments_provider.h"
#include "persistence/usage_data.h"
#include "qml/record_from_qml.h"

#include "../assessments/assessment_test_content.h"
#include "support/async.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace zuno;
using namespace zuno::test;
using api::AssessmentType;
using rec::Json;

namespace {

// A step on screen: a pick ("3"), an absent pick ("-") or a confirm ("confirm").
using Steps = std::vector<const char *>;

// Member order matters at teardown: members are destroyed in reverse, so the subscription goes
// first, then the container, and the server last, after the container that talks to it.
class AssessmentInputTest : public ::testing::Test
{
protected:
    AssessmentInputTest() { configureFor(*container, content.server.baseUrl()); }

    // Returns the notifier that takes picks and confirms, after making sure the answer state is
    // listened to. Without a listener the state is dropped once the container flushes, and picks
    // made over several calls would be lost.
    std::shared_ptr<AssessmentInput> input(const api::Assessment &a)
    {
        // One subscription is kept for the whole run and is bound to the assessment of the first
        // call, so a test works with a single assessment per container.
        if (!watching.active())
            watching = container->listen(assessmentInputProvider(a), [](const AssessmentInputState &) {});
        return container->read(assessmentInputProvider(a).notifier());
    }
    void run(const api::Assessment &a, const Steps &steps)
    {
        for (const char *step : steps) {
            if (std::string(step) == "confirm")
                input(a)->confirmAnswer();
            else if (std::string(step) == "-")
                input(a)->addAnswer(std::nullopt);
            else
                input(a)->addAnswer(QString::fromLatin1(step));
        }
    }
    AssessmentInputState state(const api::Assessment &a) { return container->read(assessmentInputProvider(a)); }

    AssessmentServer content;
    std::unique_ptr<Container> container = std::make_unique<Container>();
    Subscription watching;
};

TEST_F(AssessmentInputTest, PicksAndConfirmsWalkTheStages)
{
    content.server.on("POST", "/api/v1/assessment_values", FixtureResponse{200, "{}"});
    struct Case
    {
        const char *what;
        bool bilateral;
        Steps steps;
        // Empty before a pick, then one entry per side reached: {"5"} on the left, {"5", ""} once
        // the right is open.
        QList<QString> answers;
        QString answer;
        // Keyed by the assessment id. The value is a plain string while one answer is held, even
        // for a bilateral assessment on its left side, and an object with left_value and
        // right_value once there are two.
        Json mapValues;
        const char *stage; // the input key shown after the steps
        bool submitted;
    };
    // For {"3", "confirm", "1", "2"} the answers go {"3"}, {"3", ""}, {"3", "1"}, {"3", "2"}: a
    // pick replaces the last entry, and a confirm on the left adds an empty one.
    const std::vector<Case> cases = {
        {"fresh", false, {}, {}, "", Json::object(), "assesment", false},
        {"one pick", false, {"2"}, {"2"}, "2", Json{{"17", "2"}}, "assesment", false},
        {"a second pick replaces the first", false, {"2", "4"}, {"4"}, "4", Json{{"17", "4"}}, "assesment", false},
        {"an absent pick is ignored", false, {"2", "-"}, {"2"}, "2", Json{{"17", "2"}}, "assesment", false},
        {"one confirm submits", false, {"2", "4", "confirm"}, {"4"}, "4", Json{{"17", "4"}}, "assesment", true},
        {"bilateral left changed", true, {"3", "5"}, {"5"}, "5", Json{{"17", "5"}}, "assesment-left", false},
        {"bilateral first confirm moves to the right side",
         true,
         {"3", "5", "confirm"},
         {"5", ""},
         "",
         Json{{"17", {{"left_value", "5"}, {"right_value", ""}}}},
         "assesment-right",
         false},
        {"right picks replace the right value",
         true,
         {"3", "confirm", "1", "2"},
         {"3", "2"},
         "2",
         Json{{"17", {{"left_value", "3"}, {"right_value", "2"}}}},
         "assesment-right",
         false},
        {"second confirm submits both",
         true,
         {"5", "confirm", "1", "confirm"},
         {"5", "1"},
         "1",
         Json{{"17", {{"left_value", "5"}, {"right_value", "1"}}}},
         "assesment-right",
         true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Requests pile up on the shared server; cleared, the POST count below covers this case
        // alone.
        content.server.clearRequests();
        container = std::make_unique<Container>();
        // The old subscription belonged to the container just replaced; emptied, it lets input()
        // subscribe on the new one.
        watching = {};
        configureFor(*container, content.server.baseUrl());
        const api::Assessment a = makeAssessment(17, AssessmentType::dropdown, c.bilateral);
        run(a, c.steps);
        if (c.submitted) {
            ASSERT_TRUE(waitUntil([&] { return state(a).status == FormSubmissionStatus::success; }));
        }
        const AssessmentInputState s = state(a);
        EXPECT_EQ(s.answers, c.answers);
        EXPECT_EQ(s.answer, c.answer);
        EXPECT_EQ(rec::jsonOf(s.mapValues()), c.mapValues);
        EXPECT_EQ(assessmentContentView(s).inputKey, QString::fromLatin1(c.stage));
        EXPECT_EQ(content.posts().size(), c.submitted ? 1u : 0u);
        if (c.submitted) {
            const Json expected = Json::array({{{"user_id", "u-1"}, {"assessment_values", c.mapValues}}});
            EXPECT_EQ(Json::parse(content.posts()[0].body), expected);
            // Counts submissions, not sides: the bilateral case sends two values and still adds
            // one.
            EXPECT_EQ(container->read(usageDataManagerProvider).assessmentsSubmitted, 1);
        }
    }
}

TEST_F(AssessmentInputTest, ASuccessRefreshesTheListAndCountsOnce)
{
    content.list = {makeAssessment(17)};
    // Marks 17 as answered when the POST arrives, so a list fetched before it says incomplete and
    // one fetched after it says complete.
    content.server.on("POST", "/api/v1/assessment_values", [&](const RecordedRequest &) {
        content.answered = {17};
        return FixtureResponse{200, "{}"};
    });
    auto list = container->listen(assessmentsProvider, [](const AsyncValue<AssessmentCategories> &) {});
    ASSERT_TRUE(waitUntil([&] { return container->read(assessmentsProvider).hasValue(); }));
    EXPECT_FALSE(container->read(assessmentsProvider).requireValue()[0].assessmentInfos[0].isComplete);

    const api::Assessment a = makeAssessment(17);
    run(a, {"1", "confirm"});
    EXPECT_EQ(state(a).status, FormSubmissionStatus::inProgress);
    EXPECT_TRUE(assessmentContentView(state(a)).inProgress);
    ASSERT_TRUE(waitUntil([&] { return state(a).status == FormSubmissionStatus::success; }));
    EXPECT_EQ(state(a).answers, QList<QString>{"1"}) << "kept after the submission";
    EXPECT_EQ(container->read(usageDataManagerProvider).assessmentsSubmitted, 1);
    // A refresh may still carry the earlier value while it loads, so isLoading() is tested first;
    // that also keeps requireValue() from being called during loading.
    ASSERT_TRUE(waitUntil([&] {
        const auto v = container->read(assessmentsProvider);
        return !v.isLoading() && v.requireValue()[0].assessmentInfos[0].isComplete;
    }));
}

TEST_F(AssessmentInputTest, AFailureKeepsTheValuesAndCountsNothing)
{
    struct Case
    {
        const char *what;
        FixtureResponse response;
    };
    // The 201 row pins down that a reply of 201 counts as a failure, although HTTP calls it a
    // success.
    const std::vector<Case> cases = {
        {"server error", FixtureResponse{500, "{}"}},
        {"created is not accepted", FixtureResponse{201, "{}"}},
        {"connection dropped", FixtureResponse{200, "", "application/json", true}},
    };
    content.list = {makeAssessment(17)}; // set once: the server's thread reads it
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        container = std::make_unique<Container>();
        watching = {};
        configureFor(*container, content.server.baseUrl());
        // Set anew per case, because the retry at the end of the loop body leaves the accepting
        // reply in place.
        content.server.on("POST", "/api/v1/assessment_values", c.response);
        auto list = container->listen(assessmentsProvider, [](const AsyncValue<AssessmentCategories> &) {});
        ASSERT_TRUE(waitUntil([&] { return container->read(assessmentsProvider).hasValue(); }));
        // Counts list fetches by method, so the POSTs to the same server do not disturb the
        // comparison. The requests are stored in one local so that both iterators come from the
        // same list.
        const auto listFetches = [&] {
            const auto all = content.server.requests();
            return std::count_if(all.begin(), all.end(), [](const auto &r) { return r.method == "GET"; });
        };
        // Requests of the previous case's container may still be arriving.
        waitUntil([] { return false; }, std::chrono::milliseconds(200));
        const auto before = listFetches();

        const api::Assessment a = makeAssessment(17, AssessmentType::multipleChoice, true);
        run(a, {"2", "confirm", "3", "confirm"});
        ASSERT_TRUE(waitUntil([&] { return state(a).status == FormSubmissionStatus::failure; }));
        EXPECT_EQ(state(a).answers, (QList<QString>{"2", "3"}));
        EXPECT_TRUE(assessmentContentView(state(a)).showAction) << "the button comes back";
        EXPECT_EQ(container->read(usageDataManagerProvider).assessmentsSubmitted, 0);
        processEvents();
        EXPECT_EQ(listFetches(), before) << "the list is not fetched again";

        // Confirming again sends the same values.
        content.server.on("POST", "/api/v1/assessment_values", FixtureResponse{200, "{}"});
        input(a)->confirmAnswer();
        ASSERT_TRUE(waitUntil([&] { return state(a).status == FormSubmissionStatus::success; }));
        // The requests are not cleared between cases, so the retry is the last POST, not the
        // first.
        EXPECT_EQ(Json::parse(content.posts().back().body)[0]["assessment_values"],
                  (Json{{"17", {{"left_value", "2"}, {"right_value", "3"}}}}));
    }
}

// The page was left while its answers were on the way: nothing is touched after the holder went,
// and an accepted submission is still counted.
TEST_F(AssessmentInputTest, LeavingDuringASubmissionIsHarmless)
{
    content.server.on("POST", "/api/v1/assessment_values", FixtureResponse{200, "{}", "application/json", false, 300});
    const api::Assessment a = makeAssessment(17);
    run(a, {"1", "confirm"});
    // input() opened the sole listener; closing it and flushing disposes of the answer state while
    // the reply is still due.
    watching.close();
    container->flush();
    EXPECT_FALSE(container->exists(assessmentInputProvider(a)));
    // Waits on the usage count instead of state(a), since reading that provider would build a new
    // answer state. The count outlives the state that was dropped.
    ASSERT_TRUE(waitUntil([&] { return container->read(usageDataManagerProvider).assessmentsSubmitted == 1; }));

    // And the container itself going is harmless too.
    run(a, {"1", "confirm"});
    container.reset();
    processEvents(20);
    // The condition is never true, so this keeps waiting for the full time and lets the late reply
    // come in after the container is gone.
    waitUntil([] { return false; }, std::chrono::milliseconds(400));
}

TEST(AssessmentStageTest, LabelsTextsAndKeysByStage)
{
    struct Case
    {
        bool bilateral;
        // The size of the answers list. A bilateral assessment is on its left side at 0 and 1,
        // before and after the first pick, and on its right at 2, since confirming the left adds
        // an empty second entry.
        qsizetype collected;
        AssessmentStage expected;
    };
    const std::vector<Case> cases = {
        {false, 0, {"", "Confirm", "assesment"}},
        {false, 1, {"", "Confirm", "assesment"}},
        {true, 0, {"Left", "Confirm Side", "assesment-left"}},
        {true, 1, {"Left", "Confirm Side", "assesment-left"}},
        {true, 2, {"Right", "Confirm Values", "assesment-right"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(assessmentStage(c.bilateral, c.collected), c.expected) << c.bilateral << " " << c.collected;
}

// The button shows once a value is picked and takes a press unless a submission is on its way;
// accepted answers are final: neither shown nor sent again.
TEST(AssessmentStageTest, TheConfirmButtonUntilTheAnswersAreAccepted)
{
    struct Case
    {
        const char *answer;
        FormSubmissionStatus status;
        bool shown;
        bool offered;
    };
    using S = FormSubmissionStatus;
    // Shown and offered differ in one row, a pick in progress: the button stays visible but takes
    // no press. In the rows without a value both are false, after a failure too.
    const std::vector<Case> cases = {
        {"", S::initial, false, false}, {"2", S::initial, true, true},   {"2", S::inProgress, true, false},
        {"2", S::failure, true, true},  {"2", S::success, false, false}, {"", S::failure, false, false},
    };
    for (const auto &c : cases) {
        AssessmentInputState state{
            makeAssessment(17), {QString::fromLatin1(c.answer)}, QString::fromLatin1(c.answer), c.status};
        EXPECT_EQ(assessmentContentView(state).showAction, c.shown) << c.answer << " " << int(c.status);
        EXPECT_EQ(confirmOffered(state), c.offered) << c.answer << " " << int(c.status);
    }
}

TEST(AssessmentStageTest, QuestionAndDirections)
{
    struct Case
    {
        const char *what;
        bool bilateral;
        const char *question;
        const char *video;
        const char *directions;
        QList<TextRun> runs; // on the left side
        const char *shownDirections;
    };
    // With {side} the question is cut at the placeholder and the side words go in between; without
    // it they follow the question. The directions keep the placeholder as written, because without
    // a video they are the raw question text.
    const std::vector<Case> cases = {
        {"no video: the question twice", false, "How far?", "", "Slide it", {{"How far?", false}}, "How far?"},
        {"a video: the directions", false, "How far?", "http://v/1.mp4", "Slide it", {{"How far?", false}}, "Slide it"},
        {"empty question and no video: the label, empty directions",
         false,
         "",
         "",
         "Slide it",
         {{"Assessment 5", false}},
         ""},
        {"bilateral without placeholder: side words after",
         true,
         "How far?",
         "",
         "",
         {{"How far?", false}, {" Left", true}, {" Side", false}},
         "How far?"},
        {"placeholder in the middle keeps the text around it",
         true,
         "Turn your {side} hip in",
         "",
         "",
         {{"Turn your ", false}, {"Left", true}, {" Side", false}, {" hip in", false}},
         "Turn your {side} hip in"},
    };
    for (const auto &c : cases) {
        api::Assessment a = makeAssessment(5, AssessmentType::dropdown, c.bilateral);
        a.assessmentQuestion = QString::fromLatin1(c.question);
        a.assessmentVideo = QString::fromLatin1(c.video);
        a.answeringDirections = QString::fromLatin1(c.directions);
        // Empty for a plain assessment and "Left" for a bilateral one, as no answers are held yet.
        const auto side = assessmentStage(c.bilateral, 0).sideLabel;
        EXPECT_EQ(assessmentQuestion(a, side), c.runs) << c.what;
        EXPECT_EQ(assessmentDirections(a), QString::fromLatin1(c.shownDirections)) << c.what;
    }
}

TEST(AssessmentStageTest, ControlByType)
{
    EXPECT_EQ(inputControlFor(AssessmentType::dropdown), "DropDownValues");
    EXPECT_EQ(inputControlFor(AssessmentType::videoSlider), "VideoSliderValues");
    EXPECT_EQ(inputControlFor(AssessmentType::multipleChoice), "MultipleChoiceValues");
    EXPECT_EQ(inputControlFor(AssessmentType::discreteSlider), "DiscreteSliderValues");
}

// The content is keyed by the whole assessment; the key a view hands back must be that same
// assessment, or the view would watch a fresh answer state.
TEST(RecordFromQmlTest, AnAssessmentComesBackEqual)
{
    api::Assessment a = makeAssessment(9, AssessmentType::videoSlider, true, 101).copyWith(true);
    a.cues = {"one", "two"};
    a.primaryAssessmentId = 3;
    EXPECT_EQ(recordFromQml<api::Assessment>(rec::toVariant(a)), a);

    // A missing field has to be an error: filled with a default, the record would be a different
    // key.
    QVariantMap broken = rec::toVariant(a).toMap();
    broken.remove("label");
    EXPECT_THROW(recordFromQml<api::Assessment>(broken), QmlArgumentError);
    // Rebuilt from the intact record, or the throw below could still come from the missing label.
    broken = rec::toVariant(a).toMap();
    broken["assessmentType"] = "Dropdown";
    EXPECT_THROW(recordFromQml<api::Assessment>(broken), QmlArgumentError);
    EXPECT_THROW(recordFromQml<api::Assessment>(QVariant(5)), QmlArgumentError);
}

} // namespace
