/*
 * Checks the page of ready-made sessions that opens with "minis" as the starting page: its
 * recommended list, category rows, grid, empty state and error screen. A test first sets both
 * template lists with serve(), then configures the module with open() and looks for cards by the
 * full sentence a screen reader says. The two lists come from one path and differ in the request's
 * query. Tests that open the page repeatedly configure the "directory" page in between, so each
 * round enters it anew.
 */
#include "features/workout/provider/workout_routes.h"
#include "module_ui_fixture.h"
#include "persistence/selected_workout_id.h"

#include "support/fixture_server.h"
#include "support/qt_printers.h"

#include <QAccessible>

#include <gtest/gtest.h>

using namespace zuno;
using zuno::test::FixtureResponse;
using zuno::test::FixtureServer;
using zuno::test::ModuleUiTest;
using zuno::test::RecordedRequest;

namespace {

// Its modality and its tag disagree on purpose of the rows: "Mobility" is the modality, yet the
// tag puts it in a row for "strength". The image link is empty here and absent from the other two
// templates, so both forms are read.
const char *templateA = R"({"id": 1, "name": "Morning Mobility", "num_exercises": 5, "modality": "Mobility",
    "duration": 20, "tags": ["strength"], "description": "Loosen up.", "link_to_image": ""})";
const char *templateB = R"({"id": 2, "name": "Core Blast", "num_exercises": 6, "modality": "Strength",
    "duration": 15, "tags": ["stretch", "core"], "description": "Core work."})";
// Tagged "core" alone, so it drops out wherever no category asks for that exact tag.
const char *templateC = R"({"id": 3, "name": "Plank Party", "num_exercises": 4, "modality": "Strength",
    "duration": 10, "tags": ["core"], "description": "Planks."})";

// What a screen reader says for each card: its title, duration and description, once.
const QString kMorningMobility = QStringLiteral("Morning Mobility, 20 min, Loosen up.");
// The title ends at the first comma. The read-once test cuts it off there, so a template's name
// must not hold a comma itself.
const QString kCoreBlast = QStringLiteral("Core Blast, 15 min, Core work.");
const QString kPlankParty = QStringLiteral("Plank Party, 10 min, Planks.");

// Every name in the accessible tree below `node`, as a screen reader walks it.
void collectNames(QAccessibleInterface *node, QStringList &names)
{
    // Covers a missing window interface as well as a null child met further down.
    if (!node)
        return;
    // A node without a name adds nothing, but its children are still walked, so a card inside
    // unnamed containers is found.
    if (!node->text(QAccessible::Name).isEmpty())
        names << node->text(QAccessible::Name);
    for (int i = 0; i < node->childCount(); ++i)
        collectNames(node->child(i), names);
}

class SessionsUiTest : public ModuleUiTest
{
protected:
    // Sets what both requests get, as template objects joined by commas; an empty string gives an
    // empty result list. The status applies to both. Call it before open(), which makes the page
    // ask.
    void serve(const std::string &recommended, const std::string &all, int status = 200)
    {
        // Captures by value, because the server calls the handler long after serve() has returned
        // and its arguments are gone.
        server.on("GET", "/api/v1/workout_templates/list", [=](const RecordedRequest &r) {
            // The recommended request is told by its last query item: user_id then tags gets the
            // first list, user_id alone gets the second. The empty check has to come first, as
            // back() needs an item.
            const bool tagged = !r.queryItems.empty() && r.queryItems.back().first == "tags";
            return FixtureResponse{status, std::string(R"({"success": true, "result": [)") +
                                               (tagged ? recommended : all) + "]}"};
        });
    }
    // `extra` goes in right after the startingPage value, so it starts with a comma.
    void open(const QString &extra = {})
    {
        configure(QStringLiteral(R"({"apiKey": "k", "userId": "u1", "theme": {}, "apiBaseUrl": "%1",)"
                                 R"( "startingPage": "minis"%2})")
                      .arg(server.baseUrl(), extra));
    }
    QString shown() const { return ui.visibleTexts().join(QStringLiteral(" | ")); }
    // The card no longer moves: the heading above it has its height (its shadow is drawn a
    // moment after the texts), so a tap lands where the card is.
    bool staysPut(const QString &name)
    {
        // A place that stands for "no card seen yet". A missing card sets it again, so two
        // sightings in a row are needed: tops of 120, 144 and 144 pass at the third look.
        QPointF last(-1, -1);
        return ui.waitUntil([&] {
            QQuickItem *card = ui.findByName(name);
            const QPointF at = card ? card->mapToScene(QPointF(0, 0)) : QPointF(-1, -1);
            // Without the test for the card, a missing one would equal the starting value and
            // count as still.
            const bool still = card && at == last;
            last = at;
            // Puts 100 ms between two looks; taken back to back they could agree while the card is
            // still on its way.
            if (!still)
                ui.waitUntil([] { return false; }, std::chrono::milliseconds(100));
            return still;
        });
    }

    FixtureServer server;
};

TEST_F(SessionsUiTest, WithoutCategoriesTheGridShowsEveryTemplate)
{
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    serve(templateA, std::string(templateA) + "," + templateB);
    open();
    // This card is in the full list but not in the recommended one, so seeing it proves that the
    // second answer has arrived.
    ASSERT_TRUE(ui.waitForText(kCoreBlast)) << shown().toStdString();
    EXPECT_TRUE(ui.findByName(QStringLiteral("Your Sessions")));
    EXPECT_TRUE(ui.findByName(kMorningMobility));
    EXPECT_FALSE(ui.findByName(QStringLiteral("Recommended for you")));

    // Two requests, the recommended one first.
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2);
    // Compares the pairs in their order too, which serve() relies on when it looks at the last
    // item.
    EXPECT_EQ(requests[0].queryItems,
              (std::vector<std::pair<std::string, std::string>>{{"user_id", "u1"}, {"tags", "recommended"}}));
    EXPECT_EQ(requests[1].queryItems, (std::vector<std::pair<std::string, std::string>>{{"user_id", "u1"}}));
}

TEST_F(SessionsUiTest, CategoriesShowTheRecommendedListAndTheMatchingRows)
{
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    serve(templateA, std::string(templateA) + "," + templateB + "," + templateC);
    open(QStringLiteral(R"(, "workout_categories": [{"name": "Strength", "tags": ["strength"]},)"
                        R"( {"name": "Mobility", "tags": ["mobility", "stretch"]}])"));
    ASSERT_TRUE(ui.waitForText(QStringLiteral("Recommended for you"))) << shown().toStdString();
    EXPECT_TRUE(ui.findByName(QStringLiteral("Strength")));
    EXPECT_TRUE(ui.findByName(QStringLiteral("Mobility")));
    EXPECT_TRUE(ui.findByName(kMorningMobility));
    // Reaches the "Mobility" row by its tag "stretch", although its modality is "Strength": rows
    // go by tags.
    EXPECT_TRUE(ui.findByName(kCoreBlast));
    // An absence needs some time to prove, hence a short wait that is expected to run out.
    EXPECT_FALSE(ui.waitForText(kPlankParty, std::chrono::milliseconds(200))) << "in no row: " << shown().toStdString();
}

// A screen reader walking the tree meets each session once, as one button that says its title,
// duration and description: in the recommended list, a category row and the grid alike.
TEST_F(SessionsUiTest, EachSessionIsReadOnceWithItsDurationAndDescription)
{
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    serve(templateA, std::string(templateA) + "," + templateB + "," + templateC);
    // With the category, the first card comes from the recommended list and the second from the
    // "Core" row; without it, both come from the grid.
    for (const QString &categories :
         {QStringLiteral(R"(, "workout_categories": [{"name": "Core", "tags": ["core"]}])"), QString()}) {
        SCOPED_TRACE(categories.isEmpty() ? "grid" : "recommended and a row");
        configure(QStringLiteral(R"({"apiKey": "k", "userId": "u1", "theme": {}, "startingPage": "directory"})"));
        open(categories);
        ASSERT_TRUE(ui.waitForText(kMorningMobility)) << shown().toStdString();
        ASSERT_TRUE(ui.waitForText(kCoreBlast)) << shown().toStdString();
        QStringList names;
        collectNames(QAccessible::queryAccessibleInterface(&ui.window()), names);
        for (const QString &card : {kMorningMobility, kCoreBlast}) {
            const QString title = card.section(QLatin1Char(','), 0, 0);
            // Keeps each name that contains the title, so a title label exposed next to its card
            // would turn up as a second entry and fail the comparison below.
            const QStringList saying = names.filter(title);
            EXPECT_EQ(saying, QStringList{card}) << names.join(QStringLiteral(" | ")).toStdString();
            QAccessibleInterface *button = QAccessible::queryAccessibleInterface(ui.findByName(card));
            ASSERT_TRUE(button);
            EXPECT_EQ(button->role(), QAccessible::Button);
        }
    }
}

TEST_F(SessionsUiTest, NothingToShowShowsTheEmptyState)
{
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    // The template's tag is "core" and the category asks for "Core". Tags are compared with their
    // case, so the row stays empty, and with no recommended session either the page has nothing to
    // show.
    serve("", templateC);
    open(QStringLiteral(R"(, "workout_categories": [{"name": "Strength", "tags": ["Core"]}])"));
    EXPECT_TRUE(ui.waitForText(QStringLiteral("You don\u2019t have any sessions yet!"))) << shown().toStdString();
}

TEST_F(SessionsUiTest, TappingASessionSelectsItAndOpensTheLoadingPage)
{
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    // Puts each card in one place: "Core Blast" in the recommended list and "Morning Mobility" in
    // the "Strength" row, so the loop taps a card of both kinds.
    serve(templateB, std::string(templateA) + "," + templateB);
    open(QStringLiteral(R"(, "workout_categories": [{"name": "Strength", "tags": ["strength"]}])"));
    ASSERT_TRUE(ui.waitForText(kMorningMobility)) << shown().toStdString();
    for (const auto &[name, id] : std::vector<std::pair<QString, qint64>>{{kCoreBlast, 2}, {kMorningMobility, 1}}) {
        // Texts can show before the layout is final, and a tap aimed at the old place would miss
        // the card.
        ASSERT_TRUE(staysPut(name)) << name.toStdString();
        ASSERT_TRUE(ui.tap(name)) << name.toStdString() << ": " << shown().toStdString();
        ASSERT_TRUE(ui.waitUntil([&] { return runtime->navigator().depth() == 2; }));
        EXPECT_EQ(runtime->navigator().top(), SessionLoadingPage::route());
        // Expects 2 and then 1, so the second tap also shows that a new choice replaces the one
        // before it.
        EXPECT_EQ(runtime->container().read(selectedWorkoutIdProvider), std::optional<qint64>(id));
        runtime->navigator().pop();
        ASSERT_TRUE(ui.waitUntil([&] { return runtime->navigator().depth() == 1; }));
        ASSERT_TRUE(ui.waitForText(name));
    }
}

TEST_F(SessionsUiTest, AFailedRequestShowsTheErrorScreen)
{
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    // The body still says success with an empty list, so the status of 500 is what sets this apart
    // from the empty state.
    serve("", "", 500);
    open();
    EXPECT_TRUE(ui.waitForText(QStringLiteral("Something went wrong."))) << shown().toStdString();
}

// The grid of every template uses the width: two columns on a phone, more on a tablet, centred;
// one on the narrowest phone, where two do not fit.
TEST_F(SessionsUiTest, TheGridTakesAsManyColumnsAsTheWidthHolds)
{
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    serve(templateA, std::string(templateA) + "," + templateB + "," + templateC);
    struct Case
    {
        QSize window;
        int firstRow; // templates beside each other
    };
    // Three templates are served, so 3 means that they all stand in one row; a wider page could
    // not give a higher number.
    for (const Case &c : {Case{{375, 812}, 2}, Case{{320, 568}, 1}, Case{{1024, 768}, 3}, Case{{768, 1024}, 3}}) {
        SCOPED_TRACE(testing::Message() << c.window.width() << "x" << c.window.height());
        ui.window().resize(c.window);
        configure(QStringLiteral(R"({"apiKey": "k", "userId": "u1", "theme": {}, "startingPage": "directory"})"));
        open();
        ASSERT_TRUE(ui.waitForText(kPlankParty)) << shown().toStdString();
        // Gives the layout another 100 ms after the texts appear, before positions are measured.
        ui.waitUntil([] { return false; }, std::chrono::milliseconds(100));
        QList<QRectF> tiles;
        for (const QString &name : {kMorningMobility, kCoreBlast, kPlankParty}) {
            QQuickItem *tile = ui.findByName(name);
            ASSERT_TRUE(tile) << name.toStdString();
            tiles << tile->mapRectToScene(QRectF(0, 0, tile->width(), tile->height()));
        }
        // Counts the tiles whose top is within a pixel of the first one's, the first included:
        // tops of 200, 200 and 380 give 2.
        const int beside = static_cast<int>(std::count_if(
            tiles.begin(), tiles.end(), [&](const QRectF &r) { return std::abs(r.top() - tiles.front().top()) < 1; }));
        EXPECT_EQ(beside, c.firstRow);
        // Starts from the opposite edges, so the first tile replaces both values.
        qreal left = c.window.width(), right = 0;
        for (const QRectF &r : tiles) {
            left = std::min(left, r.left());
            right = std::max(right, r.right());
        }
        EXPECT_GE(left, 0);
        EXPECT_LE(right, c.window.width()) << "no tile beyond the page";
        // The free space on both sides must match: in a width of 375, tiles from 16 to 359 leave
        // 16 on either side.
        EXPECT_NEAR(left, c.window.width() - right, 1) << "centred";
    }
}

} // namespace
