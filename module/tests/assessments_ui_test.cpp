/*
 * Runs the assessment pages against a local HTTP server, from the list through the questions to
 * the submitted body. The server's replies are built from one table of definitions; an accepted
 * POST adds its ids to `answered`, and the values request reports them back, which is how tiles
 * get their mark and the counter moves. Tests steer the server through a few switches, walk the
 * pages by tapping texts, then check the navigator's top route and the bodies the server recorded.
 * The information sheet opens by itself over a single assessment and has to be closed before the
 * page below can be used.
 */
#include "features/assessment_series/provider/assessment_series_routes.h"
#include "features/assessments/provider/assessments_routes.h"
#include "module_ui_fixture.h"

#include "support/fixture_server.h"
#include "support/qt_printers.h"

#include <nlohmann/json.hpp>

#include <QAccessible>
#include <QBuffer>
#include <QImage>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <mutex>
#include <set>

using namespace zuno;
using zuno::test::FixtureResponse;
using zuno::test::FixtureServer;
using zuno::test::ModuleUiTest;
using zuno::test::RecordedRequest;
using Json = nlohmann::ordered_json;

namespace {

// One assessment as the server describes it; assessmentJson turns it into a reply.
struct Def
{
    int id;
    const char *label;
    const char *type;
    bool bilateral;
    // Empty for an assessment with a tile of its own; otherwise the id of the series whose single
    // tile stands for it.
    std::optional<int> series;
    bool thumbnail;
    std::vector<std::pair<const char *, const char *>> choices; // description, value
};

// Two categories: "Mobility" with one series of three questions and "Quick Checks" (no series)
// with every assessment that has a thumbnail as a single tile.
const std::vector<Def> &definitions()
{
    // Five assessments make three tiles: Hip Rotation, Deep Squat and the series 101 with the
    // other three. Hence the "0/3 complete" the tests wait for.
    static const std::vector<Def> defs = {
        {1,
         "Hip Rotation",
         "Drop-down",
         true,
         std::nullopt,
         true,
         {{"Limited", "1"}, {"Moderate", "2"}, {"Full", "3"}}},
        {2, "Deep Squat", "Multiple Choice", false, std::nullopt, true, {{"Low", "1"}, {"Mid", "2"}, {"High", "3"}}},
        {3, "Neck Turn", "Multiple Choice", false, 101, false, {{"Short", "1"}, {"Far", "2"}}},
        {4, "Bird Dog", "Drop-down", false, 101, false, {{"Wobbly", "1"}, {"Steady", "2"}}},
        {5, "Plank", "Multiple Choice", false, 101, false, {{"Brief", "1"}, {"Long", "2"}}},
    };
    return defs;
}

// GoogleTest makes a new object for each test, so the answers and the switches below start afresh
// and the handlers are registered anew.
class AssessmentsUiTest : public ModuleUiTest
{
protected:
    AssessmentsUiTest()
    {
        // The tiles' picture: a small PNG, so every picture load finishes.
        QImage picture(8, 8, QImage::Format_RGB32);
        // A new QImage has uninitialised pixels, so it is filled before it is encoded.
        picture.fill(Qt::white);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        server.on("GET", "/thumb.png", FixtureResponse{200, png.toStdString(), "image/png"});
        // Replies that depend on the test's state are handlers, run for each request; a test can
        // therefore change the state after this constructor. The picture above is a fixed reply.
        server.on("GET", "/api/v1/assessments", [this](const RecordedRequest &) { return ok(assessmentList()); });
        // Ids 100 to 139 answer whether or not the list contains them. A test's `extraTiles` must
        // stay within these 40, or a tile would lead to an assessment the server does not know.
        for (int i = 0; i < 40; ++i) {
            server.on("GET", "/api/v1/assessments/" + std::to_string(100 + i),
                      [this, i](const RecordedRequest &) { return ok(extraJson(i)); });
        }
        for (const Def &d : definitions()) {
            // The handler keeps its own copy of the definition.
            server.on("GET", "/api/v1/assessments/" + std::to_string(d.id),
                      [this, d](const RecordedRequest &) { return ok(assessmentJson(d)); });
        }
        server.on("GET", "/api/v1/assessment_values", [this](const RecordedRequest &) {
            std::lock_guard lock(mutex);
            // Starts as an explicit array, so that no answers give "[]" and not "null".
            Json values = Json::array();
            // The set holds an id once however often it was submitted, so there is one record per
            // answered assessment.
            for (int id : answered)
                values.push_back(
                    {{"id", id}, {"user_id", "u"}, {"zuno_user_id", 1}, {"partner_id", 7}, {"assessment_id", id}});
            return ok(values);
        });
        server.on("GET", "/api/v1/assessments_dimensions", [](const RecordedRequest &) {
            // The same series stands in the top-level list and inside "Mobility". "Quick Checks"
            // has no series; the single tiles come under it.
            const Json series = {
                {"id", 101}, {"name", "Lower Body"}, {"description", "Three checks"}, {"thumbnail_url", ""}};
            // Json::array is spelt out because the library turns a braced list of pairs that begin
            // with a string into an object.
            return ok({{"assessment_series", Json::array({series})},
                       {"assessment_categories",
                        Json::array({{{"id", 1}, {"name", "Mobility"}, {"assessment_series", Json::array({series})}},
                                     {{"id", 2}, {"name", "Quick Checks"}, {"assessment_series", Json::array()}}})}});
        });
        server.on("POST", "/api/v1/assessment_values", [this](const RecordedRequest &request) {
            std::lock_guard lock(mutex);
            // A refused submission returns before anything is recorded, so the assessment stays
            // unanswered.
            if (failSubmissions)
                return FixtureResponse{500, "{}"};
            const Json body = Json::parse(request.body);
            // The body is an array with one object, whose "assessment_values" are keyed by
            // assessment id as text: {"3": "2", "4": "2"} adds 3 and 4 to the set.
            for (const auto &[id, value] : body[0]["assessment_values"].items())
                answered.insert(std::stoi(id));
            // The ids are already recorded here; the delay holds back only the reply the page
            // waits for.
            return FixtureResponse{200, "{}", "application/json", false, submissionDelayMs};
        });
    }

    // Pictures still on their way finish before the window goes.
    ~AssessmentsUiTest() override
    {
        // A condition that is never true makes waitUntil a plain pause, a form used in several
        // tests below. The server is a member and still answers while this body runs.
        ui.waitUntil([] { return false; }, std::chrono::milliseconds(1200));
    }

    // Puts the payload under "result": an empty array becomes {"result":[]}.
    static FixtureResponse ok(const Json &result) { return FixtureResponse{200, Json{{"result", result}}.dump()}; }

    Json assessmentJson(const Def &d) const
    {
        Json values = Json::array();
        int n = 0;
        // A choice's id is the assessment's id times ten plus its position, from 1: Bird Dog (4)
        // gets 41 and 42. This keeps the ids apart while an assessment has fewer than ten choices.
        for (const auto &[description, value] : d.choices)
            values.push_back(
                {{"id", d.id * 10 + ++n}, {"description", description}, {"assessment_id", d.id}, {"value", value}});
        Json a = {{"id", d.id}, {"partner_id", 7}, {"label", d.label}};
        // Without a thumbnail the field is left out altogether. The address is taken from the
        // running server.
        if (d.thumbnail)
            a["assessment_thumbnail"] = server.baseUrl().toStdString() + "/thumb.png";
        a["assessment_type"] = d.type;
        a["assessment_series_id"] = d.series ? Json(*d.series) : Json(nullptr);
        // The same cue for all of them: closeInfoSheet recognises the sheet by this text.
        a["cues"] = Json::array({"Stand tall."});
        a["description"] = std::string("About ") + d.label;
        a["available_assessment_values"] = values;
        a["is_bilateral"] = d.bilateral;
        // The page puts the side in place of {side}; the tests look for "Left Side" and "Right
        // Side" in the finished question.
        a["assessment_question"] = d.bilateral ? "How far does your {side} hip turn?" : "";
        return a;
    }
    Json assessmentList() const
    {
        Json list = Json::array();
        for (const Def &d : definitions())
            list.push_back(assessmentJson(d));
        // Added after the five definitions, each with a thumbnail and no series, so each is one
        // more tile.
        for (int i = 0; i < extraTiles; ++i)
            list.push_back(extraJson(i));
        return list;
    }
    Json extraJson(int i) const
    {
        // Def holds plain pointers, so the numbered label, built at run time, is put into the JSON
        // afterwards. For i = 14 the id is 114 and the label "Extra 15".
        const Def extra{100 + i, "Extra", "Multiple Choice", false, std::nullopt, true, {{"One", "1"}}};
        Json a = assessmentJson(extra);
        a["label"] = "Extra " + std::to_string(i + 1);
        return a;
    }

    // `extra` goes in just before the closing brace and so has to begin with a comma. It may
    // repeat a key: the test that starts on one assessment gives a second "startingPage" and needs
    // the later one to win.
    QString config(const QString &extra = {}) const
    {
        return QStringLiteral(R"({"apiKey": "k", "userId": "u", "apiBaseUrl": "%1", "startingPage": "assessments",)"
                              R"( "theme": {"colors": {"show_assessment_preview_close_icon": true}}%2})")
            .arg(server.baseUrl(), extra);
    }
    // The ASSERT macros need a function that returns void; a failure ends this helper, and the
    // test's next line still runs.
    void openList()
    {
        configure(config());
        ASSERT_TRUE(ui.waitForText(QStringLiteral("0/3 complete"))) << texts();
    }
    // Opens a tile and closes the information sheet that comes up by itself.
    void openAssessment(const QString &tile, const QString &title)
    {
        // The tile shows the label as written and the page shows it in capitals, so waiting for
        // the title cannot be satisfied by the tile.
        ASSERT_TRUE(tapShown(tile)) << texts();
        ASSERT_TRUE(ui.waitForText(title)) << texts();
        closeInfoSheet();
    }
    void closeInfoSheet()
    {
        // The sheet comes up a while after the page, so its route is awaited first and then its
        // text.
        ASSERT_TRUE(ui.waitUntil([&] { return runtime->navigator().topName() == "assessment-info"; })) << texts();
        ASSERT_TRUE(ui.waitForText("Stand tall."));
        // Settled before the tap: "Close" may be the dim's, tapped at the window's centre, which a
        // sheet still rising would take instead.
        ASSERT_TRUE(ui.waitUntil([&] {
            // Two readings of the text's height in the window, 40 ms apart, must agree before the
            // sheet counts as settled. A text not found gives -1 and the next round tries again.
            QQuickItem *text = ui.findByName("Stand tall.");
            const qreal y = text ? text->mapToScene(QPointF(0, 0)).y() : -1;
            ui.waitUntil([] { return false; }, std::chrono::milliseconds(40));
            // Looked up anew, because the item may have gone during the pause.
            text = ui.findByName("Stand tall.");
            return text && y == text->mapToScene(QPointF(0, 0)).y();
        }));
        ASSERT_TRUE(tapShown("Close"));
        // The route is gone before the sheet has finished leaving, so its text can still be on the
        // screen after this.
        ASSERT_TRUE(ui.waitUntil([&] { return runtime->navigator().topName() != "assessment-info"; }));
    }
    // The bodies in the order the server recorded them, refused ones included.
    std::vector<Json> submissions() const
    {
        std::vector<Json> out;
        for (const auto &r : server.requests())
            if (r.method == "POST")
                out.push_back(Json::parse(r.body));
        return out;
    }
    // Taps the item once it is shown (controls appear when the state they follow arrives).
    bool tapShown(const QString &name) { return ui.waitForText(name) && ui.tap(name); }
    // A tile's completion and a choice's pick, as a screen reader reads them.
    static bool isChecked(QQuickItem *item)
    {
        // No item, or one without an accessible interface, reads as not checked.
        QAccessibleInterface *a = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
        return a && a->state().checked;
    }
    std::string texts() const { return ui.visibleTexts().join(" | ").toStdString(); }

    // Guards `answered`, which one handler fills and another reads.
    mutable std::mutex mutex;
    // Ids of the accepted assessments. They outlast a page, so a list loaded later shows them as
    // complete.
    std::set<int> answered;
    // Read at each POST, so a test can switch it between two attempts.
    bool failSubmissions = false;
    // Applies to accepted submissions; a refusal is sent without it.
    int submissionDelayMs = 0;
    // Has to be set before the configuration, as the list is built when the module asks for it.
    int extraTiles = 0;
    // After what its handlers read, so it stops first.
    FixtureServer server;
};

TEST_F(AssessmentsUiTest, ListShowsCategoriesTilesAndTheCounter)
{
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    openList();
    // The whole list of texts is compared, in order: the three questions of the series must not
    // appear as tiles of their own.
    EXPECT_TRUE(ui.waitUntil([&] {
        return ui.visibleTexts() == QStringList{"Back",       "Assessments",  "0/3 complete", "Mobility",
                                                "Lower Body", "Quick Checks", "Hip Rotation", "Deep Squat"};
    })) << texts();
}

TEST_F(AssessmentsUiTest, BilateralDropDownFromTheFirstPickToTheSubmittedBody)
{
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    openList();
    openAssessment("Hip Rotation", "HIP ROTATION");
    EXPECT_TRUE(ui.findByName("How far does your Left Side hip turn?")) << texts();
    EXPECT_FALSE(ui.findByName("Confirm Side")) << "no button before a pick";

    ASSERT_TRUE(tapShown("Limited"));
    ASSERT_TRUE(tapShown("Moderate")); // the left value changes
    ASSERT_TRUE(ui.waitForText("Confirm Side"));
    ASSERT_TRUE(tapShown("Confirm Side"));
    ASSERT_TRUE(ui.waitForText("How far does your Right Side hip turn?")) << texts();
    EXPECT_TRUE(ui.waitForTextGone("Confirm Side"));
    EXPECT_FALSE(ui.findByName("Confirm Values")) << "hidden until a right value is picked";
    // Confirming the left side sends nothing; both sides go out together after the second
    // confirmation.
    EXPECT_TRUE(submissions().empty());

    ASSERT_TRUE(tapShown("Full"));
    ASSERT_TRUE(ui.waitForText("Confirm Values"));
    ASSERT_TRUE(tapShown("Confirm Values"));
    ASSERT_TRUE(ui.waitForText("Complete")) << texts();
    // Fatal, because the next check reads the first element.
    ASSERT_EQ(submissions().size(), 1u);
    // Keyed by the assessment's id. Left is Moderate's "2", not the "1" picked first, and right is
    // Full's "3".
    EXPECT_EQ(
        submissions()[0],
        Json::parse(R"([{"user_id": "u", "assessment_values": {"1": {"left_value": "2", "right_value": "3"}}}])"));
    EXPECT_EQ(runtime->navigator().topName(), "assessment-complete");
    EXPECT_TRUE(ui.findByName("Continue")) << "Deep Squat follows in its category";
}

TEST_F(AssessmentsUiTest, AFailedSubmissionBringsTheButtonBackWithTheValues)
{
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    openList();
    openAssessment("Deep Squat", "DEEP SQUAT");
    // Switched on after the page has opened; only the POST looks at it.
    failSubmissions = true;
    ASSERT_TRUE(tapShown("Mid"));
    ASSERT_TRUE(tapShown("Confirm"));
    // The refused request must have arrived first, or the "Confirm" from before the tap could
    // satisfy the next wait.
    ASSERT_TRUE(ui.waitUntil([&] { return submissions().size() == 1; }));
    ASSERT_TRUE(ui.waitForText("Confirm")) << "offered again, no message";
    EXPECT_EQ(runtime->navigator().topName(), "assessment");

    failSubmissions = false;
    // Tapped without a new pick, so the second body can only hold the values kept from the first
    // attempt.
    ASSERT_TRUE(tapShown("Confirm"));
    ASSERT_TRUE(ui.waitForText("Complete"));
    ASSERT_EQ(submissions().size(), 2u);
    EXPECT_EQ(submissions()[1], submissions()[0]) << "the same values";
}

// The app bar's Info opens the sheet again, by a tap and by a screen reader's press.
TEST_F(AssessmentsUiTest, InfoOpensTheSheetAgain)
{
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    openList();
    openAssessment("Deep Squat", "DEEP SQUAT");
    // First round by a tap, second by a press; both end with the sheet closed.
    for (const bool byPress : {false, true}) {
        // Otherwise closeInfoSheet could read the position of the sheet that is leaving and not of
        // the new one.
        ASSERT_TRUE(ui.waitForTextGone("Stand tall.")); // the sheet before has left
        ASSERT_TRUE(ui.waitForText("Info"));
        ASSERT_TRUE(byPress ? ui.press(QStringLiteral("Info")) : ui.tap(QStringLiteral("Info")));
        closeInfoSheet();
    }
    EXPECT_TRUE(ui.errors().isEmpty()) << ui.errors().toStdString();
}

// The answers are accepted while the information sheet covers the page: the completion dialog
// comes up once the page is on top again, and nothing offers to send them a second time.
TEST_F(AssessmentsUiTest, AnAcceptanceUnderTheInfoSheetCompletesOnceTheSheetCloses)
{
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    openList();
    openAssessment("Deep Squat", "DEEP SQUAT");
    // Long enough for the sheet to be opened before the acceptance arrives; the pause of 1500 ms
    // below then outlasts it.
    submissionDelayMs = 600;
    ASSERT_TRUE(tapShown("Mid"));
    ASSERT_TRUE(tapShown("Confirm"));
    ASSERT_TRUE(ui.waitForTextGone("Stand tall.")); // the first sheet has left
    ASSERT_TRUE(tapShown("Info"));
    ASSERT_TRUE(ui.waitUntil([&] { return runtime->navigator().topName() == "assessment-info"; }))
        << texts() << ui.errors().toStdString();
    ui.waitUntil([] { return false; }, std::chrono::milliseconds(1500)); // accepted meanwhile
    EXPECT_EQ(runtime->navigator().topName(), "assessment-info") << "nothing opens over the sheet";
    ASSERT_TRUE(tapShown("Close"));
    EXPECT_TRUE(ui.waitUntil([&] { return runtime->navigator().topName() == "assessment-complete"; })) << texts();
    EXPECT_EQ(submissions().size(), 1u);
}

// The same for a series whose answers are accepted while the leave dialog is open: "Stay and
// Finish" shows the completion dialog, not a "Complete" that would send the answers again.
TEST_F(AssessmentsUiTest, AnAcceptanceUnderTheLeaveDialogCompletesTheSeries)
{
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    openList();
    ASSERT_TRUE(tapShown("Lower Body"));
    // Two of the three questions are answered here. The third is left for after the delay is set,
    // since only the last one submits.
    for (const char *answer : {"Far", "Steady"}) {
        ASSERT_TRUE(tapShown(answer));
        ASSERT_TRUE(tapShown("Continue"));
    }
    ASSERT_TRUE(ui.waitForText("QUESTION 3/3"));
    submissionDelayMs = 600;
    ASSERT_TRUE(tapShown("Long"));
    ASSERT_TRUE(tapShown("Complete"));
    // The reply is still on its way, so the leave dialog opens over a series that is being
    // submitted.
    ASSERT_TRUE(tapShown("Close"));
    ASSERT_TRUE(ui.waitForText("Leave without finishing?"));
    ui.waitUntil([] { return false; }, std::chrono::milliseconds(1500)); // accepted meanwhile
    ASSERT_TRUE(tapShown("Stay and Finish"));
    EXPECT_TRUE(ui.waitUntil([&] { return runtime->navigator().topName() == "assessment-series-complete"; }))
        << texts();
    EXPECT_EQ(submissions().size(), 1u);
}

TEST_F(AssessmentsUiTest, ContinueReplacesThePageAndSeeAllShowsTheNewMark)
{
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    openList();
    openAssessment("Hip Rotation", "HIP ROTATION");
    ASSERT_TRUE(tapShown("Limited"));
    ASSERT_TRUE(tapShown("Confirm Side"));
    ASSERT_TRUE(ui.waitForText("How far does your Right Side hip turn?"));
    ASSERT_TRUE(tapShown("Full"));
    ASSERT_TRUE(tapShown("Confirm Values"));
    ASSERT_TRUE(ui.waitForText("Continue")) << texts();

    ASSERT_TRUE(tapShown("Continue"));
    ASSERT_TRUE(ui.waitForText("DEEP SQUAT")) << texts();
    // The list and one page. Had "Continue" pushed the next assessment on top, the depth would be
    // 3.
    EXPECT_EQ(runtime->navigator().depth(), 2) << "the finished page was replaced";
    closeInfoSheet();
    ASSERT_TRUE(tapShown("High"));
    ASSERT_TRUE(tapShown("Confirm"));
    ASSERT_TRUE(ui.waitForText("See All Assessments"));
    EXPECT_FALSE(ui.findByName("Continue")) << "the last tile of its category";

    ASSERT_TRUE(tapShown("See All Assessments"));
    // Both single tiles are done; the series is the one left.
    ASSERT_TRUE(ui.waitForText("2/3 complete")) << texts();
    EXPECT_EQ(runtime->navigator().depth(), 1);
    EXPECT_TRUE(isChecked(ui.findByName("Hip Rotation")));
    EXPECT_TRUE(isChecked(ui.findByName("Deep Squat")));
    EXPECT_FALSE(isChecked(ui.findByName("Lower Body")));
}

TEST_F(AssessmentsUiTest, ASeriesOfThreeWithBackAndForward)
{
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    openList();
    ASSERT_TRUE(tapShown("Lower Body"));
    ASSERT_TRUE(ui.waitForText("QUESTION 1/3")) << texts();
    EXPECT_TRUE(ui.findByName("Neck Turn"));
    ASSERT_TRUE(tapShown("Far"));
    ASSERT_TRUE(tapShown("Continue"));
    ASSERT_TRUE(ui.waitForText("QUESTION 2/3"));
    ASSERT_TRUE(tapShown("Steady"));
    ASSERT_TRUE(tapShown("Continue"));
    ASSERT_TRUE(ui.waitForText("QUESTION 3/3"));
    ASSERT_TRUE(tapShown("Long"));
    ASSERT_TRUE(ui.waitForText("Complete"));

    // Back discards question 3's answer; question 2 keeps its own, and its drop-down shows it
    // as the pick that "Continue" sends.
    ASSERT_TRUE(tapShown("Back"));
    ASSERT_TRUE(ui.waitForText("QUESTION 2/3"));
    EXPECT_TRUE(ui.waitUntil([&] { return isChecked(ui.findByName("Steady")); })) << texts();
    EXPECT_FALSE(isChecked(ui.findByName("Wobbly")));
    // No new pick is made, so "Continue" has to work with the answer question 2 kept.
    ASSERT_TRUE(tapShown("Continue"));
    ASSERT_TRUE(ui.waitForText("QUESTION 3/3"));
    EXPECT_TRUE(ui.waitForTextGone("Complete")) << "question 3 is asked anew";
    EXPECT_FALSE(isChecked(ui.findByName("Long")));
    ASSERT_TRUE(tapShown("Brief"));
    ASSERT_TRUE(tapShown("Complete"));
    ASSERT_TRUE(ui.waitUntil([&] { return runtime->navigator().topName() == "assessment-series-complete"; }));
    ASSERT_EQ(submissions().size(), 1u);
    // One submission carries all three answers: Far is "2", Steady "2" and Brief "1". Had the
    // discarded Long survived, question 5 would read "2".
    EXPECT_EQ(submissions()[0][0]["assessment_values"], Json::parse(R"({"3": "2", "4": "2", "5": "1"})"));

    ASSERT_TRUE(tapShown("See All Assessments"));
    // The series counts as one tile, although three assessments were answered.
    ASSERT_TRUE(ui.waitForText("1/3 complete")) << texts();
}

TEST_F(AssessmentsUiTest, LeavingASeriesSendsNothing)
{
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    openList();
    ASSERT_TRUE(tapShown("Lower Body"));
    ASSERT_TRUE(ui.waitForText("QUESTION 1/3"));
    ASSERT_TRUE(tapShown("Far"));
    EXPECT_TRUE(ui.waitUntil([&] { return isChecked(ui.findByName("Far")); })) << "a pick shows as checked";
    ASSERT_TRUE(tapShown("Close"));
    ASSERT_TRUE(ui.waitForText("Leave without finishing?"));
    // Staying must lead back to the same question with nothing sent; only then is the series
    // really left.
    ASSERT_TRUE(tapShown("Stay and Finish"));
    ASSERT_TRUE(ui.waitForTextGone("Leave without finishing?"));
    EXPECT_TRUE(ui.findByName("QUESTION 1/3"));
    ASSERT_TRUE(tapShown("Close"));
    ASSERT_TRUE(tapShown("Leave Anyway"));
    ASSERT_TRUE(ui.waitForText("0/3 complete"));
    EXPECT_TRUE(submissions().empty());
}

TEST_F(AssessmentsUiTest, UsageCountersAtExit)
{
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    openList();
    openAssessment("Deep Squat", "DEEP SQUAT");
    ASSERT_TRUE(tapShown("Low"));
    ASSERT_TRUE(tapShown("Confirm"));
    ASSERT_TRUE(ui.waitForText("See All Assessments"));
    ASSERT_TRUE(tapShown("See All Assessments"));
    ASSERT_TRUE(ui.waitForText("1/3 complete"));
    ASSERT_TRUE(tapShown("Lower Body"));
    ASSERT_TRUE(ui.waitForText("QUESTION 1/3"));
    // The first question has nothing before it, so Back leaves the series, which still counts as
    // started.
    ASSERT_TRUE(tapShown("Back")); // question 1: closes the page without asking
    ASSERT_TRUE(ui.waitForText("1/3 complete"));

    ASSERT_TRUE(tapShown("Back"));
    // The counters are read right after this, so they must have reached the host by the time it is
    // asked to pop.
    ASSERT_TRUE(ui.waitUntil([&] { return host.popCount() == 1; }));
    const QVariantList results = host.argumentsOf(QStringLiteral("receiveResult"));
    ASSERT_EQ(results.size(), 1);
    // Two started, Deep Squat and the series; one submitted, because the series was left at its
    // first question.
    EXPECT_EQ(Json::parse(results[0].toString().toStdString()),
              Json::parse(R"({"assessmentsStarted": 2, "assessmentsSubmitted": 1, "exercisesViewed": 0,)"
                          R"( "workoutsStarted": 0, "workoutsCompleted": 0})"));
}

// Started on an assessment: no list is on the stack and no "Continue" is offered; "See All
// Assessments" shows the list in place of the answered page, and Back from it leaves the module.
TEST_F(AssessmentsUiTest, StartedOnAnAssessmentSeeAllShowsTheListAsTheFirstPage)
{
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    // These keys follow the ones config() writes, so this "startingPage" comes after
    // "assessments".
    configure(config(QStringLiteral(R"(, "startingPage": "assessment", "assessmentId": 2)")));
    ASSERT_TRUE(ui.waitForText("DEEP SQUAT")) << texts();
    closeInfoSheet();
    ASSERT_TRUE(tapShown("Mid"));
    ASSERT_TRUE(tapShown("Confirm"));
    ASSERT_TRUE(ui.waitForText("See All Assessments"));
    EXPECT_FALSE(ui.findByName("Continue"));
    ASSERT_TRUE(tapShown("See All Assessments"));
    ASSERT_TRUE(ui.waitForText("1/3 complete")) << texts();
    // The list took the place of the assessment; a depth of 2 would mean the answered page is
    // still below it.
    EXPECT_EQ(runtime->navigator().depth(), 1);
    EXPECT_EQ(runtime->navigator().top(), AssessmentsPage::route());
    EXPECT_TRUE(ui.waitUntil([&] { return isChecked(ui.findByName("Deep Squat")); })) << texts();
    EXPECT_EQ(host.popCount(), 0);

    ASSERT_TRUE(tapShown("Back"));
    EXPECT_TRUE(ui.waitUntil([&] { return host.popCount() == 1; })) << "the list is the first page";
}

// Left within the sheet's delay: the sheet does not come up over the list.
TEST_F(AssessmentsUiTest, InfoSheetDoesNotOpenOverAPageLeftMeanwhile)
{
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    openList();
    // Tapped directly and not through openAssessment, which would wait for the sheet and close it.
    ASSERT_TRUE(tapShown("Deep Squat"));
    ASSERT_TRUE(ui.waitForText("DEEP SQUAT"));
    ASSERT_TRUE(tapShown("Back"));
    ASSERT_TRUE(ui.waitForText("0/3 complete"));
    // Gives a sheet that was still due time to appear, so the next check can catch it.
    ui.waitUntil([] { return false; }, std::chrono::milliseconds(1200));
    EXPECT_EQ(runtime->navigator().topName(), "assessments");
}

TEST_F(AssessmentsUiTest, UnknownSeriesShowsTheErrorScreen)
{
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    openList();
    // The server lists only series 101 and no tile leads to 999, so the route is pushed by hand.
    runtime->navigator().push(AssessmentSeriesPage::route(999));
    ASSERT_TRUE(ui.waitForText("Something went wrong.")) << texts();
}

TEST_F(AssessmentsUiTest, TheListKeepsItsScrollPositionAfterASubmission)
{
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    // Three tiles from the table and 30 more give the 33 in the counter, enough for the list to
    // scroll.
    extraTiles = 30;
    configure(config());
    ASSERT_TRUE(ui.waitForText(QStringLiteral("0/33 complete"))) << texts();
    auto *list = ui.findByObjectName("assessments-list");
    ASSERT_NE(list, nullptr);
    // Called by name through the meta-object, as the list is a QML item. It takes the view well
    // away from the start.
    QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, 20), Q_ARG(int, 0));
    ASSERT_TRUE(ui.waitForText("Extra 15")) << texts();
    const qreal before = list->property("contentY").toReal();
    // Near zero, a list that jumped back to its start would go unnoticed.
    ASSERT_GT(before, 500);

    openAssessment("Extra 15", "EXTRA 15");
    ASSERT_TRUE(tapShown("One"));
    ASSERT_TRUE(tapShown("Confirm"));
    ASSERT_TRUE(ui.waitForText("See All Assessments"));
    ASSERT_TRUE(tapShown("See All Assessments"));
    // The mark shows that the list has taken in the new answers. Checked any earlier, the position
    // could still be the one from before that update.
    ASSERT_TRUE(ui.waitUntil([&] { return isChecked(ui.findByName("Extra 15")); })) << texts();
    // Read from the same item found before the assessment opened: the list stays alive under the
    // pages above it and must not have moved at all.
    EXPECT_EQ(list->property("contentY").toReal(), before);
}

} // namespace
