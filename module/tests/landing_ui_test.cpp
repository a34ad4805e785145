/*
 * Drives the module's landing pages, error screen, dialogs and some shared controls in a real
 * window. A test sends a host configuration, waits for visible texts, taps controls by name, then
 * reads the navigator's stack and the calls recorded by the host. The stack lives in the runtime's
 * navigator and survives a configuration that names the same starting page, so a test that needs a
 * new stack changes the page or resets the navigator. Views and host calls settle over later turns
 * of the event loop, which is why taps are followed by a wait before the outcome is checked.
 */
#include "features/prescriptions/provider/prescriptions_routes.h"
#include "features/workout/provider/workout_routes.h"
#include "module_ui_fixture.h"
#include "navigation/navigator_provider.h"
#include "qml/holder_registry.h"
#include "routing/zuno_dialog.h"
#include "test_views.h"

#include "support/qt_printers.h"

#include <QColor>

#include <gtest/gtest.h>

using namespace zuno;
using zuno::test::ModuleUiTest;

namespace {

const QString kDashboardTitle = QStringLiteral("Movement\nHealth Dashboard");
const QString kZeroCounters = QStringLiteral(R"({"assessmentsStarted":0,"assessmentsSubmitted":0,)"
                                             R"("exercisesViewed":0,"workoutsStarted":0,"workoutsCompleted":0})");

class LandingUiTest : public ModuleUiTest
{
protected:
    // The base constructor has loaded the module by now, and no test body has pushed a route yet,
    // so the extra views are known in time. This runs again for every test in the process and has
    // to bear the repetition.
    LandingUiTest() { zuno::test::addTestViews(); }

    // `extra` lands unchanged inside the JSON object, so it brings its own leading comma, as in `,
    // "dashboard_items": []`; with nothing given the object stays valid.
    void openDashboard(const QString &extra = {})
    {
        configure(withTheme(QStringLiteral(R"(, "startingPage": "movement-health-dashboard")") + extra));
        // A failed ASSERT in a helper returns from the helper alone: the calling test carries on,
        // with the failure recorded.
        ASSERT_TRUE(ui.waitForText(kDashboardTitle)) << ui.visibleTexts().join(" | ").toStdString();
    }
    // Both counts must be exactly one, so this suits a test in which the module leaves for the
    // first time. The pop and the result are awaited together, and their order does not matter
    // here.
    bool leftTheModule()
    {
        return ui.waitUntil(
            [&] { return host.popCount() == 1 && host.argumentsOf(QStringLiteral("receiveResult")).size() == 1; });
    }
};

TEST_F(LandingUiTest, DashboardShowsTheConfiguredTilesInTheTableOrder)
{
    // The fixture loads the module in its constructor, where ASSERT cannot be used. A failed load
    // therefore shows up here as a null root, with the QML errors as the message.
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    struct Case
    {
        const char *items; // the "dashboard_items" entry, or nothing
        QStringList tiles;
    };
    // The order in the configuration has no effect: "health-score" before "assessments" still
    // shows Assessments first. Leaving the entry out gives the five default tiles, while an empty
    // list gives none. In the last case three entries, two of them equal, end as one tile.
    const std::vector<Case> cases = {
        {"", {"Assessments", "Prescriptions", "Session Builder", "Your Sessions", "zuno Health Score"}},
        {R"(, "dashboard_items": ["health-score", "assessments"])", {"Assessments", "zuno Health Score"}},
        {R"(, "dashboard_items": [])", {}},
        {R"(, "dashboard_items": ["workouts", "minis", "minis"])", {"Your Sessions"}},
    };
    for (const auto &c : cases) {
        openDashboard(QString::fromLatin1(c.items));
        const QStringList expected = QStringList{kDashboardTitle, "Close"} + c.tiles;
        // From the second case on the title is already on screen, so openDashboard may return
        // before the tiles have changed; the comparison has to be retried. It covers the whole
        // list of texts in order, so a surplus tile fails it as well.
        EXPECT_TRUE(ui.waitUntil([&] { return ui.visibleTexts() == expected; }))
            << c.items << ": " << ui.visibleTexts().join(" | ").toStdString();
    }
}

// Optional colours fall back where unset; compiled bindings once lost colours set by the host.
TEST_F(LandingUiTest, DashboardTilesTakeTheOptionalColoursWhenSet)
{
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    // Finds the tile anew on every call, so no pointer is held across a configuration that may
    // rebuild the tiles. The dashboard must be showing before the first call.
    const auto tileColour = [&] { return ui.findByName("Assessments")->property("color").value<QColor>(); };
    openDashboard();
    EXPECT_EQ(tileColour(), QColor(Qt::white));

    // Written out in full because withTheme always sends an empty theme object. The starting page
    // is unchanged, so the same dashboard is recoloured: #FFF8E1 is red 0xFF, green 0xF8, blue
    // 0xE1.
    configure(QStringLiteral(R"({"apiKey": "k", "userId": "u", "startingPage": "movement-health-dashboard",)"
                             R"( "theme": {"colors": {"dashboard_items_background": "#FFF8E1"}}})"));
    EXPECT_TRUE(ui.waitUntil([&] { return tileColour() == QColor(0xFF, 0xF8, 0xE1); }))
        << tileColour().name().toStdString();
}

TEST_F(LandingUiTest, TilesPushTheirPagesAndBackReturns)
{
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    openDashboard();
    ASSERT_TRUE(ui.tap("Session Builder"));
    // No server configured: the builder's questions fail to load.
    ASSERT_TRUE(ui.waitForText("Something went wrong."));
    // The dashboard and the builder make two. The error text is shown by the builder page itself,
    // not by a further route, so the builder's route is still on top.
    EXPECT_EQ(runtime->navigator().depth(), 2);
    EXPECT_EQ(runtime->navigator().top(), SessionBuilderPage::route());

    // A pushed page's way back pops instead of leaving.
    ASSERT_TRUE(ui.tap("GO BACK"));
    ASSERT_TRUE(ui.waitForText(kDashboardTitle));
    EXPECT_EQ(runtime->navigator().depth(), 1);
    // The host must not have been asked to close anything: the tap was settled inside the module's
    // own stack.
    EXPECT_EQ(host.popCount(), 0);

    // Another starting page replaces the stack, so the directory stands alone at depth 1 and the
    // tap below brings it to 2.
    configure(withTheme(R"(, "startingPage": "directory")"));
    ASSERT_TRUE(ui.waitForText("Test your moves"));
    ASSERT_TRUE(ui.tap("Open Prescriptions"));
    ASSERT_TRUE(ui.waitUntil([&] { return runtime->navigator().depth() == 2; }));
    EXPECT_EQ(runtime->navigator().top(), PrescriptionsPage::route());
    EXPECT_EQ(runtime->navigator().depth(), 2);
}

TEST_F(LandingUiTest, CloseOnEitherLandingPageSendsTheCountersAndLeaves)
{
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    for (const char *page : {"directory", "movement-health-dashboard"}) {
        SCOPED_TRACE(page);
        // The inner arg() fills in the page name before withTheme puts the result into a template
        // with a %1 of its own, so the two placeholders do not meet.
        configure(withTheme(QStringLiteral(R"(, "startingPage": "%1")").arg(QLatin1String(page))));
        ASSERT_TRUE(ui.waitForText("Close"));
        // One host serves both rounds and its counts add up: the second round starts with one pop
        // and one result and expects two of each. Comparing with the counts before the tap keeps
        // the rounds independent.
        const int pops = host.popCount();
        const auto sent = host.argumentsOf("receiveResult").size();
        ASSERT_TRUE(ui.tap("Close"));
        ASSERT_TRUE(ui.waitUntil(
            [&] { return host.popCount() == pops + 1 && host.argumentsOf("receiveResult").size() == sent + 1; }));
        EXPECT_EQ(host.argumentsOf("receiveResult").back().toString(), kZeroCounters);
    }
}

TEST_F(LandingUiTest, ErrorScreenGoBackPopsAPushedPageAndLeavesFromTheFirst)
{
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    openDashboard();
    // Pushed over the dashboard, the error screen has a page below it, so its button takes the
    // depth from 2 back to 1.
    runtime->navigator().push(Route{"broken", "ErrorScreen", {}, RouteKind::page});
    ASSERT_TRUE(ui.waitForText("Something went wrong."));
    ASSERT_TRUE(ui.tap("GO BACK"));
    ASSERT_TRUE(ui.waitForText(kDashboardTitle));
    EXPECT_EQ(runtime->navigator().depth(), 1);
    EXPECT_EQ(host.popCount(), 0);

    // reset leaves the error screen as the sole route. The same button now finds nothing to pop
    // and leaves the module, handing over the counters.
    runtime->navigator().reset(Route{"broken", "ErrorScreen", {}, RouteKind::page});
    ASSERT_TRUE(ui.waitForText("Something went wrong."));
    ASSERT_TRUE(ui.tap("GO BACK"));
    EXPECT_TRUE(leftTheModule());
    EXPECT_EQ(host.argumentsOf("receiveResult").front().toString(), kZeroCounters);
}

// A bad colour fails the theme: the error screen covers the pages, which stay on the stack and
// come back with the next good theme.
TEST_F(LandingUiTest, AFailingThemeShowsTheErrorScreenOverTheKeptPages)
{
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    openDashboard();
    // A page pushed above the dashboard (a stand-in that needs no server).
    runtime->navigator().push(Route{"minis", "PlaceholderPage", {{"routeName", "minis"}}, RouteKind::page});
    ASSERT_TRUE(ui.waitForText("minis"));

    // The starting page is the one already open, so this configuration touches the theme and not
    // the stack.
    configure(QStringLiteral(R"({"apiKey": "k", "userId": "u", "startingPage": "movement-health-dashboard",)"
                             R"( "theme": {"colors": {"zuno_navy": "not a colour"}}})"));
    ASSERT_TRUE(ui.waitForText("Something went wrong."));
    // Neither "minis" nor the dashboard's title may be visible, although the depth below shows
    // that both routes are still held.
    EXPECT_EQ(ui.visibleTexts(), (QStringList{"Something went wrong.", "GO BACK"}));
    EXPECT_EQ(runtime->navigator().depth(), 2);

    configure(QStringLiteral(R"({"apiKey": "k", "userId": "u", "startingPage": "movement-health-dashboard",)"
                             R"( "theme": {"colors": {"zuno_navy": "#FF0000"}}})"));
    ASSERT_TRUE(ui.waitForText("minis"));
    EXPECT_FALSE(ui.findByName("Something went wrong."));
    EXPECT_EQ(runtime->navigator().depth(), 2);
    // Recoloured in place (a new theme blends in over the application theme's animation time).
    EXPECT_TRUE(ui.waitUntil([&] { return ui.findByName("minis")->property("color").value<QColor>() == Qt::red; }))
        << ui.findByName("minis")->property("color").value<QColor>().name().toStdString();
}

TEST_F(LandingUiTest, DialogClosedByItsCloseButtonGivesFalse)
{
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    // Over a page without a close button of its own (a stand-in that needs no server).
    configure(withTheme(R"(, "startingPage": "minis")"));
    // Swaps the real sessions page for a plain one, so the dialog opens over a known page and
    // "Close" can only mean the dialog's button.
    runtime->navigator().reset(Route{"minis", "PlaceholderPage", {{"routeName", "minis"}}, RouteKind::page});
    ASSERT_TRUE(ui.waitForText("minis"));

    const QVariantMap content{{"content", "If you leave now, this session won't be saved."}};
    // Holds what the dialog gave back. The optional tells "still open" from a dialog that closed
    // with an empty value. The coroutine writes through `this`, so the object has to outlive the
    // dialog; it is declared before the task for that reason.
    struct Outcome
    {
        std::optional<QVariant> result;
        // The arguments are taken by value because the coroutine is suspended while the dialog is
        // open, and its frame then owns a copy. The navigator is a reference and must stay alive
        // until the dialog closes.
        QCoro::Task<void> open(Navigator &navigator, QVariantMap arguments)
        {
            result = co_await ZunoDialog::show(navigator, "AlertDialogView", arguments);
        }
    };
    for (const auto &[button, expected] :
         std::vector<std::pair<QString, QVariant>>{{"Close", false}, {"Stay and Finish", "confirm"}}) {
        SCOPED_TRACE(button.toStdString());
        Outcome outcome;
        auto task = outcome.open(runtime->navigator(), content);
        ASSERT_TRUE(ui.waitForText("Leave without finishing?"));
        EXPECT_TRUE(ui.findByName("If you leave now, this session won't be saved."));
        EXPECT_TRUE(ui.findByName("Leave Anyway"));
        ASSERT_TRUE(ui.tap(button));
        ASSERT_TRUE(ui.waitUntil([&] { return outcome.result.has_value(); }));
        EXPECT_EQ(*outcome.result, expected);
        // QVariant compares numbers of different types by value, so an integer 0 would pass as
        // false above. The type is checked as well, to make sure that Close gives a real bool.
        EXPECT_EQ(outcome.result->typeId(), expected.typeId());
        EXPECT_TRUE(ui.waitForTextGone("Leave without finishing?"));
        // The dialog's route is gone too, so the next button starts from the same single page.
        EXPECT_EQ(runtime->navigator().depth(), 1);
    }
}

// The filled button takes ctaButtonActivated through the application theme, the primary colour
// while it is unset.
TEST_F(LandingUiTest, FilledButtonsTakeTheCallToActionColourWhenSet)
{
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    const auto fill = [&] { return ui.findByName("GO BACK")->property("fill").value<QColor>(); };
    openDashboard();
    runtime->navigator().push(Route{"broken", "ErrorScreen", {}, RouteKind::page});
    ASSERT_TRUE(ui.waitForText("GO BACK"));
    // The theme sent by openDashboard is empty, so the button shows the default primary colour,
    // #3E66B9. The error screen stays on the stack through the next configuration, and the same
    // button then turns to #00838F.
    EXPECT_EQ(fill(), QColor(0x3E, 0x66, 0xB9)) << fill().name().toStdString();

    configure(QStringLiteral(R"({"apiKey": "k", "userId": "u", "startingPage": "movement-health-dashboard",)"
                             R"( "theme": {"colors": {"cta_button_activated": "#00838F"}}})"));
    EXPECT_TRUE(ui.waitUntil([&] { return fill() == QColor(0x00, 0x83, 0x8F); })) << fill().name().toStdString();
}

// The frame of pages with a back button: its content shows under the back button, which pops a
// pushed page.
TEST_F(LandingUiTest, StackScaffoldShowsItsContentUnderABackButton)
{
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    openDashboard();
    runtime->navigator().push(Route{"frame", "StackScaffold", {}, RouteKind::page});
    // Tapping "Back" is left until the dashboard is out of sight, so the tap does not fall into
    // the change of pages.
    ASSERT_TRUE(ui.waitForTextGone(kDashboardTitle));
    ASSERT_TRUE(ui.tap("Back"));
    ASSERT_TRUE(ui.waitForText(kDashboardTitle));
    EXPECT_EQ(runtime->navigator().depth(), 1);
    EXPECT_EQ(host.popCount(), 0);

    // Shows a scaffold of its own in the window in place of the module's pages. The pushed one had
    // no content, so this part is what proves where declared children end up.
    ASSERT_TRUE(
        ui.loadData("import QtQuick\nimport Zuno.Controls\nStackScaffold { ZunoText { text: \"Inside the frame\" } }",
                    {}, QUrl("qrc:/qt/qml/Zuno/StackScaffoldTest.qml")))
        << ui.errors().toStdString();
    EXPECT_TRUE(ui.waitForText("Inside the frame"));
    EXPECT_EQ(ui.visibleTexts(), (QStringList{"Back", "Inside the frame"}));
}

TEST_F(LandingUiTest, CachedImageWithoutAnAddressShowsNoImageFound)
{
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    ASSERT_TRUE(ui.loadData("import QtQuick\nimport Zuno.Controls\nCachedImage { imageUrl: \"\" }", {},
                            QUrl("qrc:/qt/qml/Zuno/CachedImageTest.qml")))
        << ui.errors().toStdString();
    EXPECT_TRUE(ui.waitForText("No image found"));
}

// A controller acts in the container of the scope it is declared in: a tile inside a scope that
// gives the navigator a value of its own opens its page on that navigator.
TEST_F(LandingUiTest, ActionsRespectTheScopeTheyAreCalledIn)
{
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    openDashboard();
    // Registers the navigator provider again, now with a converter, because an override set in QML
    // arrives as a QVariant holding a QObject pointer and must be turned back into a Navigator.
    HolderRegistry::instance().addScoped(
        navigatorProvider, [](const QVariant &v) { return qobject_cast<Navigator *>(v.value<QObject *>()); });
    // Starts at depth 1, like the module's navigator, so whichever of the two opens the page is
    // the one that reaches 2.
    Navigator inner(Route{"inner-first", "StackScaffold", {}, RouteKind::page});
    ASSERT_TRUE(ui.loadData("import QtQuick\nimport Zuno.Controls\nimport Zuno.Dashboard\nimport Zuno.Platform\n"
                            "HolderScope { required property var inner; overrides: ({ navigatorProvider: inner })\n"
                            "  width: 375; height: 812\n"
                            "  HealthDashboardController { id: controller }\n"
                            "  HealthDashboardTile { id: tile; width: 300; itemKey: \"assessments\"; icon: \"\"\n"
                            "    title: \"Scoped tile\"; text: \"\"; onTap: controller.openTile(tile.itemKey) } }",
                            {{QStringLiteral("inner"), QVariant::fromValue(static_cast<QObject *>(&inner))}},
                            QUrl("qrc:/qt/qml/Zuno/ScopedTileTest.qml")))
        << ui.errors().toStdString();
    ASSERT_TRUE(ui.tap("Scoped tile"));
    EXPECT_EQ(inner.depth(), 2) << "the scope's navigator opens the page";
    EXPECT_EQ(runtime->navigator().depth(), 1) << "the module's does not";
    // The scene refers to `inner`, a local that dies at the end of this test, before the fixture's
    // destructor unloads the view. Unloading here keeps the scene from outliving it.
    ui.unload();
    // The registry is shared by the whole process, so the plain registration is put back for the
    // tests that follow.
    HolderRegistry::instance().add(navigatorProvider);
}

} // namespace
