/*
 * Drives the health score page from the dashboard tile to its contents, while a fixture server
 * answers its two requests with canned JSON. serve() registers the answers and has to run before
 * open(), which points the module at that server, taps the tile and waits for the page. The tests
 * then compare the texts on show and the accessible names with the data served. The failure test
 * does its own opening, because open() insists on the segment heading.
 */
#include "module_ui_fixture.h"

#include "support/fixture_server.h"
#include "support/qt_printers.h"

#include <QAccessible>
#include <QColor>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>

using namespace zuno;
using zuno::test::FixtureResponse;
using zuno::test::FixtureServer;
using zuno::test::ModuleUiTest;

namespace {

class HealthScoreUiTest : public ModuleUiTest
{
protected:
    // The score is pasted into the JSON unquoted, so "null" becomes a JSON null, which a number
    // parameter couldn't express. Segments are numbered from 1 and are all RED but the last, which
    // takes lastStatus: serve("null", 4, "green") gives three RED ones and a fourth with "green".
    // With flags at 0 the result is an empty array.
    void serve(const std::string &score, int flags, const char *lastStatus = "GREEN")
    {
        server.on("GET", "/api/v1/movement_health/score",
                  FixtureResponse{200, R"({"success": true, "result": {"movement_health_score": )" + score + "}}"});
        std::string list;
        // The comma goes before every entry but the first, as JSON allows none at the end of an
        // array.
        for (int i = 1; i <= flags; ++i)
            list += (i > 1 ? "," : "") + std::string(R"({"body_segment_id": )") + std::to_string(i) +
                    R"(, "status": ")" + (i == flags ? lastStatus : "RED") + R"(", "label": "Segment )" +
                    std::to_string(i) + "\"}";
        server.on("GET", "/api/v1/body_segments/user_body_flags",
                  FixtureResponse{200, R"({"success": true, "result": [)" + list + "]}"});
    }
    // The dashboard's tile opens the page.
    void open()
    {
        // The two literals join into one JSON object; apiBaseUrl is what sends the module's
        // requests to the fixture server.
        configure(QStringLiteral(R"({"apiKey": "k", "userId": "u1", "theme": {}, "apiBaseUrl": "%1",)"
                                 R"( "startingPage": "movement-health-dashboard"})")
                      .arg(server.baseUrl()));
        ASSERT_TRUE(ui.waitForText(QStringLiteral("zuno Health Score")));
        ASSERT_TRUE(ui.tap(QStringLiteral("zuno Health Score")));
        // Waiting for the heading here lets the tests read the page straight after open(), as
        // several of their checks don't poll.
        ASSERT_TRUE(ui.waitForText(QStringLiteral("Body Segments"))) << shown().toStdString();
    }
    // Every name in the window's accessible tree, as a screen reader walks it (ignored items
    // and their own names left out, their children kept).
    QStringList accessibleTree()
    {
        QStringList names;
        std::function<void(QAccessibleInterface *, int)> walk = [&](QAccessibleInterface *iface, int depth) {
            // A child interface can be null, and the depth limit ends the walk even if the tree
            // should loop back on itself.
            if (!iface || depth > 64)
                return;
            // Skips just this item's own name; the loop below still visits its children.
            if (!iface->state().invisible && !iface->text(QAccessible::Name).isEmpty())
                names << iface->text(QAccessible::Name);
            for (int i = 0; i < iface->childCount(); ++i)
                walk(iface->child(i), depth + 1);
        };
        walk(QAccessible::queryAccessibleInterface(&ui.window()), 0);
        return names;
    }
    // The anchors keep out longer texts such as "Segment 1 status: good". One digit is matched, so
    // "Segment 10" would not be counted.
    QStringList segments() const { return ui.visibleTexts().filter(QRegularExpression("^Segment \\d$")); }
    QString shown() const { return ui.visibleTexts().join(QStringLiteral(" | ")); }

    // GoogleTest builds a new fixture object for each test, so answers and the request count don't
    // carry over from one to the next.
    FixtureServer server;
};

// Five is the smallest count that folds the list: the next test shows four flags in full, while
// here only three of five appear at first.
TEST_F(HealthScoreUiTest, FiveFlagsShowThreeUntilSeeAll)
{
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    serve("73", 5);
    open();
    // A screen reader hears the score with its scale, once, not "73" and then "/100".
    EXPECT_TRUE(ui.findByName(QStringLiteral("73 out of 100"))) << shown().toStdString();
    EXPECT_FALSE(ui.visibleTexts().contains(QStringLiteral("73")));
    EXPECT_FALSE(ui.visibleTexts().contains(QStringLiteral("/100")));
    // Taken once, before the list is unfolded, so it describes the folded page.
    const QStringList tree = accessibleTree();
    EXPECT_TRUE(tree.contains(QStringLiteral("73 out of 100"))) << tree.join(" | ").toStdString();
    EXPECT_FALSE(tree.contains(QStringLiteral("73"))) << tree.join(" | ").toStdString();
    EXPECT_FALSE(tree.contains(QStringLiteral("/100"))) << tree.join(" | ").toStdString();
    EXPECT_TRUE(tree.contains(QStringLiteral("Segment 1 status: needs attention"))) << tree.join(" | ").toStdString();
    EXPECT_EQ(segments(), (QStringList{"Segment 1", "Segment 2", "Segment 3"}));

    ASSERT_TRUE(ui.tap(QStringLiteral("SEE ALL")));
    EXPECT_TRUE(ui.waitForText(QStringLiteral("SEE LESS")));
    EXPECT_TRUE(ui.waitUntil([&] { return segments().size() == 5; })) << shown().toStdString();
    // Segment 5 is the last flag and so has the default GREEN, the one status here that reads as
    // "good".
    EXPECT_TRUE(ui.waitUntil([&] { return ui.findByName(QStringLiteral("Segment 5 status: good")) != nullptr; }))
        << shown().toStdString();

    ASSERT_TRUE(ui.tap(QStringLiteral("SEE LESS")));
    EXPECT_TRUE(ui.waitForText(QStringLiteral("SEE ALL")));
    EXPECT_TRUE(ui.waitUntil([&] { return segments().size() == 3; })) << shown().toStdString();
    // One request for the score and one for the flags, counted after switching both ways.
    EXPECT_EQ(server.requestCount(), 2) << "switching asks the server nothing";
}

TEST_F(HealthScoreUiTest, FourFlagsShowAllWithoutSeeAllAndUnknownStatusIsBlack)
{
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    // The lower-case "green" differs from the known status by case alone, which shows that the
    // match is case-sensitive.
    serve("null", 4, "green");
    open();
    EXPECT_EQ(segments(), (QStringList{"Segment 1", "Segment 2", "Segment 3", "Segment 4"}));
    EXPECT_FALSE(ui.findByName(QStringLiteral("SEE ALL")));
    EXPECT_TRUE(ui.findByName(QStringLiteral("0 out of 100"))) << "no score is 0";
    // The square's name says what its colour means, by the colour's own rule: a lower-case
    // "green" is drawn black and has no meaning.
    QQuickItem *unknown = ui.findByName(QStringLiteral("Segment 4 status: not known"));
    // Ends the test on a missing item, as the next line dereferences it.
    ASSERT_NE(unknown, nullptr) << shown().toStdString();
    EXPECT_EQ(unknown->property("color").value<QColor>(), QColor(Qt::black));
    QQuickItem *red = ui.findByName(QStringLiteral("Segment 1 status: needs attention"));
    ASSERT_NE(red, nullptr) << shown().toStdString();
    EXPECT_EQ(red->property("color").value<QColor>(), QColor(0xF0, 0x54, 0x49));
    // The square bears its meaning in its name, so it has to be exposed as a graphic and not as
    // text.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(red)->role(), QAccessible::Graphic);
}

TEST_F(HealthScoreUiTest, AFailedRequestShowsTheErrorScreen)
{
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    // The HTTP status is 200, so only the success flag in the body marks the failure; with a null
    // error_message the screen has to fall back on its general text.
    server.on("GET", "/api/v1/movement_health/score",
              FixtureResponse{200, R"({"success": false, "error_message": null})"});
    configure(QStringLiteral(R"({"apiKey": "k", "userId": "u1", "theme": {}, "apiBaseUrl": "%1",)"
                             R"( "startingPage": "movement-health-dashboard"})")
                  .arg(server.baseUrl()));
    ASSERT_TRUE(ui.waitForText(QStringLiteral("zuno Health Score")));
    ASSERT_TRUE(ui.tap(QStringLiteral("zuno Health Score")));
    EXPECT_TRUE(ui.waitForText(QStringLiteral("Something went wrong."))) << shown().toStdString();
}

} // namespace
