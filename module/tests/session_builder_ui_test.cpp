/*
 * Walks the session builder, the loading page after it and the resulting overview through the
 * module's real UI, with a local fixture server answering the requests. The fixture registers the
 * server's answers and swaps in a manual clock, so the loading page's pause ends when a test
 * advances that clock. The builder tests configure a start page, answer the questions tile by
 * tile, tap "BUILD SESSION", pass the pause and then check navigator, accessible state or recorded
 * requests. Others enter at the loading page with a workout id from the host. Tests that replace a
 * server answer do so before the page that asks for it is started.
 */
#include "module_ui_fixture.h"

#include "features/workout/provider/buildr_session_loading_controller.h"
#include "features/workout/provider/workout_clock.h"
#include "features/workout/provider/workout_routes.h"
#include "persistence/usage_data.h"
#include "timer/manual_timer_driver.h"

#include "support/fixture_server.h"
#include "support/qt_printers.h"

#include <QAccessible>
#include <QTest>

#include <gtest/gtest.h>

using namespace zuno;
using zuno::test::FixtureResponse;
using zuno::test::FixtureServer;
using zuno::test::ModuleUiTest;

namespace {

// The path without its query: recorded requests keep the two apart, so a test compares this with
// the path and checks the answers sent in the query on their own.
const char *kGenerated = "/api/v1/workout_templates/generate_workout_from_attributes";

// Name and body area are lower case and the equipment list is empty, so that the overview has
// something to convert for display. The block repeats twice but holds three exercises, and the
// overview is expected to say "3 exercises", not 6.
const std::string kWorkout = R"({"success": true, "result": {"id": 9, "partner_id": 2,
    "created_at": "2024-05-01T10:00:00Z", "updated_at": "2024-05-01T10:00:00Z",
    "workout_template_body": {"workout_name": "core strength builder", "workout_duration": 20,
    "workout_modality": "Strength", "workout_description": "Steady work for the middle.",
    "workout_area_of_body": "upper body", "required_equipment_labels": [],
    "workout_blocks": [{"block_name": "Warm Up", "number_of_repetitions": 2, "exercises": [
        {"reps": 1, "rest": 0, "sets": 1, "duration": 20, "is_amrap": false, "is_timed": true, "exercise_id": 1,
         "exercise_type": "t", "exercise_data": {"name": "Cat Cow"}},
        {"reps": 1, "rest": 0, "sets": 1, "duration": 20, "is_amrap": false, "is_timed": true, "exercise_id": 2,
         "exercise_type": "t", "exercise_data": {"name": "Bird Dog"}},
        {"reps": 1, "rest": 0, "sets": 1, "duration": 20, "is_amrap": false, "is_timed": true, "exercise_id": 3,
         "exercise_type": "t", "exercise_data": {"name": "Dead Bug"}}]}]}}})";

// GoogleTest builds a new fixture object for each test, so an answer that one test replaces on the
// server, such as a failing generation, does not reach the next test.
class SessionBuilderUiTest : public ModuleUiTest
{
protected:
    // Runs after the base class is built, so the runtime's container can already be reached, and
    // before a test body configures a page.
    SessionBuilderUiTest()
    {
        server.on("GET", "/api/v1/workout_templates/attributes",
                  FixtureResponse{200, R"({"success": true, "result": {"Modality": ["Strength", "Mobility"],
                      "Duration": [15, 30], "Area_of_body": ["Core", "Full Body"]}})"});
        // The label is what a tile shows and the id is what a build request carries: choosing
        // "Mat" sends 3.
        server.on("GET", "/api/v1/exercises/equipment",
                  FixtureResponse{200, R"({"success": true, "result": [{"id": 3, "label": "Mat"},
                      {"id": 11, "label": "Band"}]})"});
        // Both ways into the loading page get the same workout: the one built from answers here,
        // and the host's template 12 on the next line.
        server.on("GET", kGenerated, FixtureResponse{200, kWorkout});
        server.on("GET", "/api/v1/workout_templates/12/generate_workout", FixtureResponse{200, kWorkout});
        // Must happen before a page starts its pause; with the usual clock in place, advancing the
        // manual one would not end it.
        runtime->container().read(workout::workoutClockProvider.notifier())->use(clock);
    }

    // `extra` follows the value of startingPage and so has to bring its own leading comma, as in
    // `, "workoutId": 12`. `colors` fills the inside of an object and takes none.
    void start(const QString &page, const QString &extra = {}, const QString &colors = {})
    {
        // The four-argument arg() fills the places in one pass, by number: %4 stands first in the
        // text but takes the last argument, and a percent sign inside an argument is not replaced
        // again.
        configure(QStringLiteral(R"({"apiKey": "k", "userId": "u-1", "theme": {"colors": {%4}}, "apiBaseUrl": "%1",)"
                                 R"( "startingPage": "%2"%3})")
                      .arg(server.baseUrl(), page, extra, colors));
    }
    // Returns void because the ASSERT macros need it. A failed one ends this helper, not the test
    // that called it.
    void openBuilder(const QString &colors = {})
    {
        start(QStringLiteral("session-builder"), {}, colors);
        // Title first, then the first tile: after both waits a caller can press "Time" straight
        // away.
        ASSERT_TRUE(ui.waitForText("Session Builder")) << ui.visibleTexts().join(" | ").toStdString();
        ASSERT_TRUE(ui.waitForText("Time"));
    }

    // Null when no item has that name. The interface belongs to Qt's accessibility cache, so
    // callers use it and don't delete it.
    QAccessibleInterface *accessible(const QString &name)
    {
        QQuickItem *item = ui.findByName(name);
        return item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    }
    // Presses a control the way a screen reader does.
    bool press(const QString &name)
    {
        QAccessibleInterface *a = accessible(name);
        // Turns down a missing, actionless or disabled control before acting. True says that the
        // action was sent, not that it had an effect, so callers wait for the result themselves.
        if (!a || !a->actionInterface() || a->state().disabled)
            return false;
        a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        return true;
    }
    // A missing item counts as unchecked. A test that wants to prove an answer was cleared
    // therefore has to have its tile open first.
    bool checked(const QString &name)
    {
        QAccessibleInterface *a = accessible(name);
        return a && a->state().checked;
    }
    // False for a missing item too, as in checked().
    bool enabled(const QString &name)
    {
        QQuickItem *item = ui.findByName(name);
        return item && item->isEnabled();
    }
    QString description(const QString &name) { return ui.accessibleDescription(ui.findByName(name)); }
    bool buildEnabled() { return ui.findByObjectName("buildSession")->isEnabled(); }

    // Picks one answer per question, tile by tile.
    void answerAll()
    {
        // The pairs stand in the order in which the tiles unlock. Moved ahead of its predecessor,
        // a tile would still be locked when tapped.
        for (const auto &[tile, answer] : std::vector<std::pair<QString, QString>>{
                 {"Time", "30 min"}, {"Equipment", "Mat"}, {"Body Area", "Core"}, {"Focus", "Strength"}}) {
            ASSERT_TRUE(ui.tap(tile)) << tile.toStdString();
            ASSERT_TRUE(ui.waitForText(answer));
            settle();
            ASSERT_TRUE(ui.tap(answer));
            // The answer has to register before the loop goes on, since it is what unlocks the
            // next tile.
            ASSERT_TRUE(ui.waitUntil([&] { return checked(answer); })) << answer.toStdString();
            // "Body Area" becomes session_builder_body_area. The temporary behind qPrintable lives
            // until the whole statement ends, so the pointer stays valid during the call.
            shoot(qPrintable(QStringLiteral("session_builder_") +
                             tile.toLower().replace(QLatin1Char(' '), QLatin1Char('_'))));
        }
    }
    // With ZUNO_SCREENSHOT_DIR set, keeps a picture of the window under that name.
    void shoot(const char *name)
    {
        // Empty when the variable is unset, and then neither the wait nor the picture happens.
        // With "out" as its value, the name "session_loading" ends up in out/session_loading.png.
        const QString dir = qEnvironmentVariable("ZUNO_SCREENSHOT_DIR");
        if (!dir.isEmpty()) {
            settle();
            ui.saveScreenshot(dir + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
        }
    }
    // Lets a tile finish opening (200 ms), so its answers are where a tap lands.
    void settle()
    {
        // The condition never holds, so the wait runs its full 300 ms, 100 more than the opening
        // takes. Its result is false by design and is ignored.
        ui.waitUntil([] { return false; }, std::chrono::milliseconds(300));
    }
    void passThePause()
    {
        // Waiting for the text first makes sure that the loading page is up before the clock
        // moves.
        ASSERT_TRUE(ui.waitForText("building your session"));
        // Advances by the module's own constant, so a change to the length of the pause needs no
        // change here, and no real time is spent on it.
        clock->advance(workout::kBuildrSessionPause);
    }
    // Reads the usage data anew on each call, so a test sees the count as it stands after its last
    // tap.
    qint64 started() { return runtime->container().read(usageDataManagerProvider).workoutsStarted; }

    FixtureServer server;
    // Shared with the module, which gets the same pointer in the constructor: advancing it here
    // moves the time that the loading page waits on. The initialiser runs before the constructor's
    // body, which needs the clock to exist.
    std::shared_ptr<ManualTimerDriver> clock = std::make_shared<ManualTimerDriver>();
};

// Follows one builder page through its rules: a tile stays locked until the one before it has an
// answer, clearing that answer locks it again, and the button counts single answers rather than
// answered tiles.
TEST_F(SessionBuilderUiTest, TilesUnlockInOrderAndTheButtonCountsAnswers)
{
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    openBuilder();
    EXPECT_TRUE(enabled("Time"));
    for (const char *locked : {"Equipment", "Body Area", "Focus"}) {
        EXPECT_FALSE(enabled(locked)) << locked;
        EXPECT_EQ(description(locked), "Locked") << locked;
    }
    EXPECT_EQ(description("Time"), "");
    EXPECT_FALSE(buildEnabled());

    // Through the accessibility interface: the tile opens, the answer is selected and says so.
    ASSERT_TRUE(press("Time"));
    ASSERT_TRUE(ui.waitForText("15 min"));
    {
        ASSERT_TRUE(accessible("Time") && accessible("Equipment"));
        // A copy of the state, so the three flags and the check after them describe the same
        // moment.
        const QAccessible::State time = accessible("Time")->state();
        EXPECT_TRUE(time.expandable && time.expanded && !time.collapsed) << "an open tile is expanded";
        EXPECT_FALSE(time.checked) << "not checked: it is no answer";
        EXPECT_TRUE(accessible("Equipment")->state().disabled) << "a locked tile says so";
        EXPECT_TRUE(accessible("Equipment")->state().collapsed);
        // Asked of the accessible interface as well, because an item can be disabled without a
        // screen reader being told.
        QAccessibleInterface *build = QAccessible::queryAccessibleInterface(ui.findByObjectName("buildSession"));
        ASSERT_NE(build, nullptr);
        EXPECT_TRUE(build->state().disabled) << "BUILD SESSION before the answers";
    }
    settle();
    ASSERT_TRUE(press("15 min"));
    ASSERT_TRUE(ui.waitUntil([&] { return checked("15 min"); }));
    EXPECT_FALSE(checked("30 min"));
    EXPECT_TRUE(ui.waitUntil([&] { return enabled("Equipment"); }));
    // A description goes through three stages: "Locked", then empty once the tile can be answered,
    // then the chosen answer, as "Time" shows on the next line.
    EXPECT_EQ(description("Equipment"), "") << "unlocked by the time answer";
    EXPECT_EQ(description("Time"), "15 min");
    // One answer unlocks one tile: the body area still waits for the equipment.
    EXPECT_FALSE(enabled("Body Area"));

    // Clearing the only time answer locks the equipment tile again.
    ASSERT_TRUE(ui.tap("15 min"));
    // Both conditions are in one wait because the answer and the tile that depends on it need not
    // change in the same step.
    ASSERT_TRUE(ui.waitUntil([&] { return !checked("15 min") && !enabled("Equipment"); }));
    EXPECT_EQ(description("Equipment"), "Locked");
    // No tap on "Time" is needed here, since clearing an answer left its tile open.
    ASSERT_TRUE(ui.tap("30 min"));

    // Opening another tile closes the first; two pieces of equipment and two more answers, focus
    // unanswered, make four answers: the button is enabled.
    ASSERT_TRUE(ui.waitUntil([&] { return enabled("Equipment"); }));
    ASSERT_TRUE(ui.tap("Equipment"));
    ASSERT_TRUE(ui.waitForText("Mat"));
    EXPECT_TRUE(ui.waitForTextGone("30 min"));
    settle();
    ASSERT_TRUE(ui.tap("Mat"));
    ASSERT_TRUE(ui.tap("Band"));
    // Both stay checked: equipment takes several answers, and each adds to the button's count.
    ASSERT_TRUE(ui.waitUntil([&] { return checked("Mat") && checked("Band"); }));
    // Three so far: "30 min", "Mat" and "Band". "Core" below is the fourth.
    EXPECT_FALSE(buildEnabled());
    ASSERT_TRUE(ui.tap("Body Area"));
    ASSERT_TRUE(ui.waitForText("Core"));
    settle();
    ASSERT_TRUE(ui.tap("Core"));
    EXPECT_TRUE(ui.waitUntil([&] { return buildEnabled(); }));
    // The last tile is open to answers but has none, which shows that the button did not wait for
    // it.
    EXPECT_TRUE(enabled("Focus"));
}

// The whole way from the questions to the overview and back, with a look at the request in
// between.
TEST_F(SessionBuilderUiTest, TheOverviewReplacesTheLoadingPage)
{
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    openBuilder();
    answerAll();
    ASSERT_TRUE(ui.waitUntil([&] { return buildEnabled(); }));
    ASSERT_TRUE(ui.tap("BUILD SESSION"));
    ASSERT_TRUE(ui.waitForText("building your session"));
    // The page holds still for the picture, because its pause cannot end before passThePause()
    // moves the clock.
    shoot("session_loading");
    passThePause();
    ASSERT_TRUE(ui.waitForText("Get Started")) << ui.visibleTexts().join(" | ").toStdString();
    shoot("session_overview");
    EXPECT_EQ(runtime->navigator().top(), SessionDetailsPage::route());
    // Two pages are the builder and the overview. A loading page left beneath the overview would
    // make three.
    EXPECT_EQ(runtime->navigator().depth(), 2) << "the loading page was replaced";
    // Taken from kWorkout after conversion: "upper body" is shown as "Upper Body", a duration of
    // 20 as "20 minutes" and the empty equipment list as "None".
    for (const char *text : {"Upper Body", "Core Strength Builder", "20 minutes", "3 exercises", "Strength", "None",
                             "Warm Up", "Cat Cow", "Dead Bug"})
        EXPECT_TRUE(ui.findByName(text)) << text << ": " << ui.visibleTexts().join(" | ").toStdString();

    // Kept in a local, so that both ends of the search and the iterator checked below belong to
    // the same list.
    const auto requests = server.requests();
    const auto generated =
        std::find_if(requests.begin(), requests.end(), [](const auto &r) { return r.path == kGenerated; });
    ASSERT_NE(generated, requests.end());
    // Each part comes from one tile of answerAll(): "30 min" gives 30, and "Mat" gives its id 3 as
    // both key and value. %5B and %5D are the encoded brackets, so the last item reads
    // available_equipment[3]=3.
    EXPECT_EQ(generated->query,
              "duration=30&area_of_body=Core&modality=Strength&user_id=u-1&available_equipment%5B3%5D=3");

    // Back from the overview skips the loading page; the builder shows fresh, closed tiles.
    ASSERT_TRUE(ui.tap("Back"));
    ASSERT_TRUE(ui.waitForText("Session Builder"));
    EXPECT_EQ(runtime->navigator().depth(), 1);
    // With the time answer dropped the equipment tile locks again, which is how a fresh builder
    // shows itself while its tiles are closed.
    ASSERT_TRUE(ui.waitUntil([&] { return !enabled("Equipment"); }));
    EXPECT_FALSE(ui.findByName("30 min")) << "every tile is closed";
    // Opened again because checked() is false for an answer that is not on the page; the check
    // below means something only with "30 min" showing.
    ASSERT_TRUE(ui.tap("Time"));
    ASSERT_TRUE(ui.waitForText("30 min"));
    EXPECT_FALSE(checked("30 min"));
}

TEST_F(SessionBuilderUiTest, AFailedGenerationOffersGoBackToFreshQuestions)
{
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    // Takes the place of the constructor's answer for this path. The status stays 200 and the
    // failure is in the body alone, so the page has to read "success" to notice it.
    server.on("GET", kGenerated, FixtureResponse{200, R"({"success": false, "error_message": "none"})"});
    openBuilder();
    answerAll();
    ASSERT_TRUE(ui.tap("BUILD SESSION"));
    passThePause();
    ASSERT_TRUE(ui.waitForText("Workout not found with attributes selected"));
    shoot("session_loading_failed");
    ASSERT_TRUE(ui.tap("GO BACK"));
    ASSERT_TRUE(ui.waitForText("Session Builder"));
    // The builder lies beneath the loading page, so "GO BACK" has somewhere to go and the host is
    // not asked to close the module.
    EXPECT_EQ(host.popCount(), 0);
    ASSERT_TRUE(ui.waitUntil([&] { return !enabled("Equipment"); }));
    ASSERT_TRUE(ui.tap("Time"));
    ASSERT_TRUE(ui.waitForText("30 min"));
    EXPECT_FALSE(checked("30 min"));
    EXPECT_FALSE(buildEnabled());
}

// The host's workout start: the loading page is the first page. Its overview counts each start;
// on failure "GO BACK" leaves the module instead of closing the only page.
TEST_F(SessionBuilderUiTest, TheHostsWorkoutStartEntersAtTheLoadingPage)
{
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    // The id becomes part of the request's path: 12 asks for
    // workout_templates/12/generate_workout, which is checked below.
    start(QStringLiteral("workout"), QStringLiteral(R"(, "workoutId": 12)"));
    passThePause();
    ASSERT_TRUE(ui.waitForText("Get Started"));
    EXPECT_EQ(runtime->navigator().depth(), 1);
    const auto requests = server.requests();
    EXPECT_TRUE(std::any_of(requests.begin(), requests.end(),
                            [](const auto &r) { return r.path == "/api/v1/workout_templates/12/generate_workout"; }));

    // Starts the same session twice from one overview, popping back in between: the count reads 1
    // after the first start and 2 after the second.
    for (int press = 1; press <= 2; ++press) {
        ASSERT_TRUE(ui.tap("Get Started"));
        ASSERT_TRUE(ui.waitUntil([&] { return runtime->navigator().top() == SessionExercisesPage::route(); }));
        EXPECT_EQ(started(), press);
        runtime->navigator().pop();
        ASSERT_TRUE(ui.waitForText("Get Started"));
    }

    server.on("GET", "/api/v1/workout_templates/12/generate_workout", FixtureResponse{500, "{}"});
    // Moves to another page first. The start after it then differs from the configuration before
    // it, and the loading page is entered anew to meet the 500 set above.
    start(QStringLiteral("movement-health-dashboard"));
    start(QStringLiteral("workout"), QStringLiteral(R"(, "workoutId": 12)"));
    passThePause();
    ASSERT_TRUE(ui.waitForText("Workout not found with attributes selected"));
    ASSERT_TRUE(ui.tap("GO BACK"));
    EXPECT_TRUE(ui.waitUntil([&] { return host.popCount() == 1; }));
}

// Visits the item itself and then its visual children, depth first. Hidden items are visited too,
// so callers that care ask isShown().
void forEachItem(QQuickItem *item, const std::function<void(QQuickItem *)> &visit)
{
    visit(item);
    for (QQuickItem *child : item->childItems())
        forEachItem(child, visit);
}

// With the whole list scrolled to its end, the last tile's header lies clear of the docked
// "BUILD SESSION": a tap on it opens it instead of starting the build, on a phone and a tablet.
TEST_F(SessionBuilderUiTest, EveryTileScrollsClearOfTheDockedButton)
{
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    for (const QSize size : {QSize(375, 812), QSize(320, 568), QSize(1024, 768), QSize(768, 1024)}) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        // Resized before the page is opened, so the builder is laid out for this size from the
        // start.
        ui.window().resize(size);
        // Leaves the builder of the previous size. Were its answers kept, pressing "30 min" again
        // would clear it instead of choosing it.
        start(QStringLiteral("movement-health-dashboard"));
        openBuilder();
        for (const auto &[tile, answers] : std::vector<std::pair<QString, QStringList>>{
                 {"Time", {"30 min"}}, {"Equipment", {"Mat", "Band"}}, {"Body Area", {"Core"}}}) {
            // Sends an accessibility action rather than a touch, so a tile that a small window
            // leaves out of reach can still be opened.
            ASSERT_TRUE(press(tile)) << tile.toStdString();
            for (const QString &answer : answers) {
                ASSERT_TRUE(ui.waitUntil([&] { return ui.findByName(answer) != nullptr; })) << answer.toStdString();
                ASSERT_TRUE(press(answer));
                ASSERT_TRUE(ui.waitUntil([&] { return checked(answer); })) << answer.toStdString();
            }
        }
        // The button has to be enabled for the last check to mean something: a tap landing on a
        // disabled one would start no build either.
        ASSERT_TRUE(ui.waitUntil([&] { return buildEnabled(); }));
        settle();
        QQuickItem *scroller = ui.findByObjectName(QStringLiteral("builderScroll"));
        ASSERT_TRUE(scroller);
        // The furthest offset is the content's height less the view's: 900 in a view of 568 gives
        // 332. Content shorter than the view would give a negative offset, so that stops at 0.
        scroller->setProperty("contentY",
                              std::max(0.0, scroller->property("contentHeight").toReal() - scroller->height()));
        settle();
        ASSERT_TRUE(ui.tap("Focus"));
        EXPECT_TRUE(ui.waitForText("Strength")) << "the tile opened";
        EXPECT_EQ(runtime->navigator().depth(), 1) << "and no build started";
    }
}

// A long press on a header does nothing; the tap after it opens the tile.
TEST_F(SessionBuilderUiTest, ALongPressOnATileDoesNothing)
{
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    openBuilder();
    QQuickItem *time = ui.findByName(QStringLiteral("Time"));
    ASSERT_TRUE(time);
    // Taken in scene coordinates, which are the window's own, because the mouse events below are
    // sent to the window and not to the tile.
    const QPoint centre = time->mapToScene(QPointF(time->width() / 2, time->height() / 2)).toPoint();
    QTest::mousePress(&ui.window(), Qt::LeftButton, {}, centre);
    // Longer than Qt's usual 800 ms press-and-hold interval, so the release comes after a long
    // press and not a click.
    QTest::qWait(1200);
    QTest::mouseRelease(&ui.window(), Qt::LeftButton, {}, centre);
    // Expected to run out: the 400 ms give a wrongly opened tile time to show its answers.
    EXPECT_FALSE(ui.waitForText(QStringLiteral("30 min"), std::chrono::milliseconds(400)));
    EXPECT_FALSE(checked("Time"));
    ASSERT_TRUE(ui.tap("Time"));
    EXPECT_TRUE(ui.waitForText("30 min"));
}

// No shadow in the builder's list is cut off by a box inside the list: each tile and answer
// draws its whole shadow, closed and open.
TEST_F(SessionBuilderUiTest, NoShadowIsCutByATile)
{
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    openBuilder();
    QQuickItem *scroller = ui.findByObjectName(QStringLiteral("builderScroll"));
    ASSERT_TRUE(scroller);
    // The item inside the scroller that carries the list. The search starts here and stops here,
    // so the scroller's own clipping at its edges does not count as a cut.
    QQuickItem *content = scroller->property("contentItem").value<QQuickItem *>();
    ASSERT_TRUE(content);
    // Gives the class name of each clipping ancestor that a shadow sticks out of, so a failure
    // names the box at fault; an empty list means that no shadow is cut.
    const auto cutShadows = [&] {
        QStringList cut;
        forEachItem(content, [&](QQuickItem *item) {
            // An item without a source gives an empty URL, whose host matches nothing, so it is
            // passed over below.
            const QUrl source = item->property("source").toUrl();
            if (!item->inherits("QQuickBorderImage") || !ui.isShown(item) || source.host() != "zunoshadow")
                return;
            const QRectF shadow = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            // Climbs from the shadow to the list's content and compares both in scene coordinates.
            // A shadow from -8 to 108 in a clipping box from 0 to 100 is reported; in a box that
            // doesn't clip it may stick out.
            for (QQuickItem *p = item->parentItem(); p && p != content; p = p->parentItem())
                if (p->clip() && !p->mapRectToScene(QRectF(0, 0, p->width(), p->height())).contains(shadow))
                    cut << QString::fromLatin1(p->metaObject()->className());
        });
        return cut;
    };
    EXPECT_EQ(cutShadows(), QStringList()) << "closed";
    ASSERT_TRUE(ui.tap("Time"));
    ASSERT_TRUE(ui.waitForText("30 min"));
    settle();
    EXPECT_EQ(cutShadows(), QStringList()) << "open";
}

// The text shadows of the builder's title, the loading page's "building your session" and the
// overview's body area follow hideDropShadow, as every other shadow does.
TEST_F(SessionBuilderUiTest, TextShadowsFollowHideDropShadow)
{
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    // Counts the shown shadows behind one text, from either source: a separate TextShadow item, or
    // a style set on the Text itself.
    const auto shadowsShown = [&](const QString &text) {
        int shown = 0;
        forEachItem(root, [&](QQuickItem *item) {
            if (item->inherits("zuno::TextShadow") && item->property("text").toString() == text && ui.isShown(item))
                ++shown;
            // A style of Text draws a shadow of its own, whatever the theme says.
            if (item->inherits("QQuickText") && item->property("text").toString() == text && ui.isShown(item))
                shown += item->property("style").toInt() != 0; // Text.Normal
        });
        return shown;
    };
    for (const bool hide : {false, true}) {
        SCOPED_TRACE(hide ? "hidden" : "shown");
        // An exact number, so a text that drew its shadow both ways would fail with 2.
        const int expected = hide ? 0 : 1;
        // Leaves the overview of the first round, so the second opens a builder without answers;
        // answerAll() would clear any that were still checked.
        start(QStringLiteral("movement-health-dashboard"));
        openBuilder(hide ? QStringLiteral(R"("hide_drop_shadow": true)") : QString());
        EXPECT_EQ(shadowsShown("Session Builder"), expected);
        answerAll();
        ASSERT_TRUE(ui.tap("BUILD SESSION"));
        ASSERT_TRUE(ui.waitForText("building your session"));
        EXPECT_EQ(shadowsShown("building your session"), expected);
        passThePause();
        ASSERT_TRUE(ui.waitForText("Get Started"));
        // The text has to be there before its shadows are counted, or a page not yet drawn would
        // pass the hidden round with 0.
        ASSERT_TRUE(ui.waitForText("Upper Body"));
        EXPECT_EQ(shadowsShown("Upper Body"), expected);
    }
}

// The overview scrolls far enough for its last exercise to clear the docked "Get Started": its
// info button then opens the exercise's dialog instead of starting the session.
TEST_F(SessionBuilderUiTest, TheLastExerciseOfTheOverviewScrollsClearOfGetStarted)
{
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    for (const QSize size : {QSize(320, 568), QSize(1024, 768)}) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        ui.window().resize(size);
        start(QStringLiteral("movement-health-dashboard"));
        // Entering by workout id makes the overview the first page, so the dialog opened below
        // brings the depth to 2.
        start(QStringLiteral("workout"), QStringLiteral(R"(, "workoutId": 12)"));
        passThePause();
        ASSERT_TRUE(ui.waitForText("Get Started"));
        QQuickItem *scroller = ui.findByObjectName(QStringLiteral("overviewScroll"));
        ASSERT_TRUE(scroller);
        // To its end, again while the page still lays itself out (and once more after it settled).
        const auto scrollToTheEnd = [&] {
            // The condition scrolls each time it is tried, so an end that moves down while the
            // content grows is followed until the exercise's button is found.
            return ui.waitUntil([&] {
                scroller->setProperty("contentY",
                                      std::max(0.0, scroller->property("contentHeight").toReal() - scroller->height()));
                return !ui.findAllByName(QStringLiteral("Info: Dead Bug")).isEmpty();
            });
        };
        EXPECT_TRUE(scrollToTheEnd()) << "the last exercise shows at the end";
        settle();
        EXPECT_TRUE(scrollToTheEnd());
        const QList<QQuickItem *> infos = ui.findAllByName(QStringLiteral("Info: Dead Bug"));
        ASSERT_FALSE(infos.isEmpty()) << ui.visibleTexts().join(" | ").toStdString();
        // Several items may carry the name; the tap goes to the last one found.
        ASSERT_TRUE(ui.tap(infos.back()));
        EXPECT_TRUE(ui.waitUntil([&] { return runtime->navigator().depth() == 2; })) << "the exercise's dialog";
        // A started session would make the depth 2 as well, so the route on top and the start
        // count tell the two apart.
        EXPECT_NE(runtime->navigator().top(), SessionExercisesPage::route()) << "no session started";
        EXPECT_EQ(started(), 0);
    }
}

} // namespace
