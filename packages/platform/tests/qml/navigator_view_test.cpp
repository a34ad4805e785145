/*
 * Runs a NavigatorView in a small QML host and checks what touch, keyboard and screen reader users
 * meet as routes come and go. A test starts with a Navigator holding one route, which the QML
 * reaches through a container. It pushes routes from C++, acts by tap, key or press, and reads the
 * shown texts, the focused name and the result that the push awaits. Arrivals and departures take
 * time, so a test waits for a change before it checks what depends on it. One test also logs
 * accessibility focus events in a global list, cleared before a step whose events it reads.
 */
#include "lifecycle/app_lifecycle.h"
#include "navigation/navigator_provider.h"
#include "qml/announcer.h"
#include "qml/platform_qml.h"

#include "support/async.h"
#include "support/ui_harness.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <optional>

using namespace zuno;
using zuno::test::UiHarness;

namespace {

QUrl testPages()
{
    // The source folder from the build, not __FILE__: the shared compiler cache makes that relative.
    return QUrl::fromLocalFile(QStringLiteral(QT_TESTCASE_SOURCEDIR "/tests/qml/pages"));
}

// Route is filled by position, with the arguments before the kind, the reverse of the parameter
// order here. The kind comes first in this helper because tests set it more often than arguments.
Route route(const QString &name, const QString &page, RouteKind kind = RouteKind::page, QVariantMap arguments = {})
{
    return Route{name, page, std::move(arguments), kind};
}

// The optional tells a route that is still open (empty) from one that closed without a value (a
// null QVariant inside). Tests therefore check that the result is there before they look into it.
struct Outcome
{
    std::optional<QVariant> result;
};

// Both parameters are taken by value so that they live in the coroutine's frame. The frame's share
// of the Outcome keeps it alive until the route closes, even when the test has dropped its own.
QCoro::Task<void> awaitInto(std::shared_ptr<Outcome> out, QCoro::Task<QVariant> task)
{
    out->result = co_await task;
}

// The embedding's part: a navigator, a root container that holds it, and the QML engine set up.
class NavigatorViewTest : public ::testing::Test
{
protected:
    // The page resolver and the engine are set up before the scene loads, because loading it
    // creates the NavigatorView that shows the first route.
    void SetUp() override
    {
        navigator.setPageResolver(Navigator::pagesUnder(testPages()));
        setupPlatformQml(ui.engine(), container);
        // keysLeft counts releases as well as presses, so one key stroke that nobody accepts adds
        // 2. A test that finds 0 has shown that both halves of the stroke were taken.
        ASSERT_TRUE(ui.loadData(R"(
            import QtQuick
            import Zuno.Platform
            Item {
                id: host
                // Keys the view left to whatever embeds it.
                property int keysLeft: 0
                focus: true
                Keys.onPressed: host.keysLeft += 1
                Keys.onReleased: host.keysLeft += 1
                Holder { id: navigatorHolder; name: "navigatorProvider" }
                NavigatorView { navigator: navigatorHolder.value; focus: true }
            })"))
            << ui.errors().toStdString();
    }

    // The Task from awaitInto is dropped on purpose: a QCoro coroutine starts at once and runs on
    // without its Task object. Events are then processed so that the view can react to the new
    // route. The returned Outcome stays empty until that route closes.
    std::shared_ptr<Outcome> push(Route r)
    {
        auto out = std::make_shared<Outcome>();
        awaitInto(out, navigator.push(std::move(r)));
        zuno::test::processEvents();
        return out;
    }

    // Looks once and does not wait, so a test that expects a change first waits for it with
    // waitForText or waitForTextGone.
    bool shows(const QString &text) const { return ui.findByName(text) != nullptr; }

    // Reads the state that a page writes into its own text item, found by object name. This also
    // reaches pages that are covered: one test reads "hidden foreground" this way. A missing page
    // gives a readable text, so a failed comparison says why.
    QString activity(const QString &routeName) const
    {
        QQuickItem *text = ui.findByObjectName(QStringLiteral("activity-") + routeName);
        return text ? text->property("text").toString() : QStringLiteral("(no page)");
    }

    // The order of these members matters. They are destroyed in reverse, so the QML scene in ui
    // goes first, then the container that holds a pointer to the navigator, and the navigator
    // last.
    Navigator navigator{route(QStringLiteral("first"), QStringLiteral("FirstPage"))};
    Container container{{navigatorProvider.overrideWithValue(&navigator)}};
    UiHarness ui;
};

TEST_F(NavigatorViewTest, PagesCoverDialogsDimAndPopUntilReturnsToTheFirstPage)
{
    ASSERT_TRUE(ui.waitForText(QStringLiteral("First page")))
        << ui.visibleTexts().join(", ").toStdString() << " | " << ui.errors().toStdString();
    EXPECT_EQ(ui.visibleTexts(), (QStringList{"First page", "Count 0", "Count"}));
    // The count becomes the mark by which the first page is known again at the end: a page created
    // anew would show "Count 0".
    ASSERT_TRUE(ui.tap(QStringLiteral("Count")));
    ASSERT_TRUE(ui.waitForText(QStringLiteral("Count 1")));

    auto second = push(route(QStringLiteral("second"), QStringLiteral("SecondPage"), RouteKind::page,
                             {{QStringLiteral("title"), QStringLiteral("Second page")}}));
    ASSERT_TRUE(ui.waitForText(QStringLiteral("Second page"))) << "the route's arguments are the page's properties";
    EXPECT_EQ(ui.visibleTexts(), (QStringList{"Second page", "Can go back", "Back"})) << "a covered page is hidden";

    // Three routes are now stacked: the first page hidden, the second visible but disabled, and
    // the dialog on top.
    auto dialog = push(route(QStringLiteral("confirm"), QStringLiteral("TestDialog"), RouteKind::dialog));
    ASSERT_TRUE(ui.waitForText(QStringLiteral("Dialog for confirm")));
    EXPECT_TRUE(shows(QStringLiteral("Second page"))) << "the page stays visible below a dialog";
    EXPECT_FALSE(shows(QStringLiteral("First page")));
    EXPECT_FALSE(ui.tap(QStringLiteral("Back"))) << "the page below a dialog is not enabled";
    ui.tap(ui.findByName(QStringLiteral("Second page"))); // a tap outside the dialog...
    EXPECT_TRUE(shows(QStringLiteral("Dialog for confirm"))) << "...does not close it";
    // The picture is for a person to look at and no check depends on it. Its name is fixed, so
    // each run writes to the same path.
    ui.saveScreenshot(QDir::temp().filePath(QStringLiteral("zuno-navigator-dialog.png")));

    // Closes two routes in one call. Both pending pushes complete, and with a null value, as the
    // end of this test checks.
    navigator.popUntil(QStringLiteral("first"));
    ASSERT_TRUE(ui.waitForText(QStringLiteral("First page")));
    EXPECT_TRUE(shows(QStringLiteral("Dialog for confirm"))) << "the dialog fades out over the first page";
    EXPECT_FALSE(ui.tap(QStringLiteral("Close"))) << "a leaving dialog takes no taps";
    ASSERT_TRUE(ui.waitForTextGone(QStringLiteral("Dialog for confirm")));
    EXPECT_EQ(ui.visibleTexts(), (QStringList{"First page", "Count 1", "Count"}))
        << "the first page shows again with the state it had";
    // Both optionals must hold a value before the lines below dereference them, so this is an
    // ASSERT, which ends the test when it fails.
    ASSERT_TRUE(dialog->result && second->result);
    EXPECT_TRUE(dialog->result->isNull());
    EXPECT_TRUE(second->result->isNull());
}

TEST_F(NavigatorViewTest, PagesPopThemselvesWithAResult)
{
    auto second = push(route(QStringLiteral("second"), QStringLiteral("SecondPage"), RouteKind::page,
                             {{QStringLiteral("title"), QStringLiteral("Second page")}}));
    auto dialog = push(route(QStringLiteral("confirm"), QStringLiteral("TestDialog"), RouteKind::dialog));
    ASSERT_TRUE(ui.waitForText(QStringLiteral("Close")));
    ASSERT_TRUE(ui.tap(QStringLiteral("Close")));
    ASSERT_TRUE(ui.waitForTextGone(QStringLiteral("Dialog for confirm")));
    // An empty optional never equals a QVariant, so this one comparison checks both that the
    // dialog closed and what it returned.
    EXPECT_EQ(dialog->result, QVariant(QStringLiteral("closed")));

    // The button removes the very page it sits on.
    ASSERT_TRUE(ui.tap(QStringLiteral("Back")));
    ASSERT_TRUE(ui.waitForText(QStringLiteral("First page")));
    EXPECT_EQ(second->result, QVariant(QStringLiteral("back")));
    // With the second page gone only the first route is left, and that one cannot be popped.
    EXPECT_FALSE(navigator.canPop());
}

TEST_F(NavigatorViewTest, SheetsCloseFromOutsideFullScreenDialogsCoverEverything)
{
    auto sheet = push(route(QStringLiteral("info"), QStringLiteral("TestSheet"), RouteKind::bottomSheet));
    ASSERT_TRUE(ui.waitForText(QStringLiteral("Sheet text")));
    EXPECT_TRUE(shows(QStringLiteral("First page")));
    // The sheet moves into place, so its position is polled until the text starts below y = 512
    // (812 - 300). The item is looked up anew on each try and may not be there yet.
    ASSERT_TRUE(ui.waitUntil([&] {
        QQuickItem *text = ui.findByName(QStringLiteral("Sheet text"));
        return text && text->mapToScene(QPointF(0, 0)).y() > 812 - 300;
    })) << "the sheet sits at the bottom";
    // The point lies near the top of the window, above the sheet, so the click lands on the dim.
    QTest::mouseClick(&ui.window(), Qt::LeftButton, Qt::NoModifier, QPoint(180, 40));
    ASSERT_TRUE(ui.waitForTextGone(QStringLiteral("Sheet text")));
    ASSERT_TRUE(sheet->result);
    EXPECT_EQ(navigator.depth(), 1);

    // The Outcome is not kept, as this test only looks at what is shown; the waiting coroutine
    // holds its own share of it.
    push(route(QStringLiteral("complete"), QStringLiteral("TestFullScreen"), RouteKind::fullScreenDialog));
    ASSERT_TRUE(ui.waitForText(QStringLiteral("Complete")));
    EXPECT_EQ(ui.visibleTexts(), QStringList{"Complete"});
}

TEST_F(NavigatorViewTest, TheFirstRouteKnowsItCannotPopAndAResetReplacesEverything)
{
    // Gives the navigator a new key and a new first route. SecondPage shows "First route" here
    // where it shows "Can go back" when pushed, since nothing lies below it.
    navigator.setKey(QStringLiteral("key-second"),
                     route(QStringLiteral("second"), QStringLiteral("SecondPage"), RouteKind::page,
                           {{QStringLiteral("title"), QStringLiteral("Started here")}}));
    ASSERT_TRUE(ui.waitForText(QStringLiteral("Started here")));
    EXPECT_EQ(ui.visibleTexts(), (QStringList{"Started here", "First route", "Back"}));
    // The tap itself must succeed: the button stays enabled on the only route, and it is the pop
    // behind it that changes nothing.
    ASSERT_TRUE(ui.tap(QStringLiteral("Back")));
    EXPECT_TRUE(shows(QStringLiteral("Started here"))) << "popping the only route does nothing";
}

TEST_F(NavigatorViewTest, PagesKnowWhetherTheyAreOnTopCoveredHiddenAndInTheForeground)
{
    push(route(QStringLiteral("b"), QStringLiteral("ActivityPage")));
    // The text joins the page's place (top, covered or hidden), whether it is active and visible,
    // and whether the app is in the foreground. The wait covers the time the page takes to arrive.
    ASSERT_TRUE(ui.waitUntil([&] { return activity(QStringLiteral("b")) == "top active visible foreground"; }))
        << activity(QStringLiteral("b")).toStdString();

    auto sheet = push(route(QStringLiteral("sheet"), QStringLiteral("TestSheet"), RouteKind::bottomSheet));
    ASSERT_TRUE(ui.waitForText(QStringLiteral("Sheet text")));
    EXPECT_EQ(activity(QStringLiteral("b")), "covered visible foreground") << "below a sheet, still shown";

    // AppLifecycle is one object shared by the whole process, so the test sends resumed again
    // before it goes on. The check in between is an EXPECT, which lets that line run even when it
    // fails.
    AppLifecycle::instance()->send(LifecycleState::paused);
    EXPECT_EQ(activity(QStringLiteral("b")), "covered visible background");
    AppLifecycle::instance()->send(LifecycleState::resumed);

    // This page goes on top of the sheet, so b lies two routes down. It is the full page above
    // that hides b, where the sheet alone left it visible.
    push(route(QStringLiteral("c"), QStringLiteral("ActivityPage")));
    ASSERT_TRUE(ui.waitUntil([&] { return activity(QStringLiteral("c")) == "top active visible foreground"; }));
    EXPECT_EQ(activity(QStringLiteral("b")), "hidden foreground") << "below a full page";
    // Removes only c. The sheet is on top again, so b returns to covered and not to top, and the
    // sheet's push is still waiting.
    navigator.pop();
    ASSERT_TRUE(ui.waitUntil([&] { return activity(QStringLiteral("b")) == "covered visible foreground"; }));
    EXPECT_FALSE(sheet->result);
}

TEST_F(NavigatorViewTest, ASheetLeavesShownWithItsArrivalBackwardsAndClosesOnlyItself)
{
    push(route(QStringLiteral("b"), QStringLiteral("ActivityPage")));
    auto sheet = push(route(QStringLiteral("sheet"), QStringLiteral("TestSheet"), RouteKind::bottomSheet));
    ASSERT_TRUE(ui.waitForText(QStringLiteral("Pick")));
    // A QPointer becomes null when the item is destroyed. That can happen while the sheet leaves,
    // and the wait for the slide below relies on it.
    QPointer<QQuickItem> pick = ui.findByName(QStringLiteral("Pick"));
    // Settled at the bottom before it is tapped.
    ASSERT_TRUE(ui.waitUntil([&] {
        // Two readings with events processed between them are equal once the slide has stopped.
        // The bound of 812 rules out a sheet that is still waiting below the edge and has not
        // begun to move.
        const qreal y = pick->mapToScene(QPointF(0, 0)).y();
        zuno::test::processEvents(1);
        return y == pick->mapToScene(QPointF(0, 0)).y() && y < 812;
    }));
    // Kept as the base for the slide out, which is taken as seen once the button is more than 50
    // below this height.
    const qreal settled = pick->mapToScene(QPointF(0, 0)).y();
    ASSERT_TRUE(ui.tap(pick));
    // The result is there right after the tap, while the sheet is still on screen: the push does
    // not wait for the animation.
    ASSERT_TRUE(sheet->result);
    EXPECT_EQ(*sheet->result, QVariant(QStringLiteral("picked")));
    // depth() no longer counts the leaving sheet, which leaves the first page and b. rowCount()
    // keeps its row until the animation ends, as the last check shows, so the two differ for a
    // while.
    EXPECT_EQ(navigator.depth(), 2);
    EXPECT_TRUE(shows(QStringLiteral("Sheet text"))) << "still shown while it leaves";
    EXPECT_EQ(activity(QStringLiteral("b")), "top active visible foreground");

    // Pressed again while it leaves (a screen reader's press reaches it even when disabled):
    // it closes nothing else.
    QMetaObject::invokeMethod(pick, "clicked");
    EXPECT_EQ(navigator.depth(), 2);
    ASSERT_TRUE(ui.waitUntil([&] { return !pick || pick->mapToScene(QPointF(0, 0)).y() > settled + 50; }))
        << "it slides down";
    ASSERT_TRUE(ui.waitForTextGone(QStringLiteral("Sheet text")));
    EXPECT_TRUE(ui.waitUntil([&] { return navigator.rowCount() == 2; }, std::chrono::milliseconds(900)))
        << "its row goes when the animation ends";
}

TEST_F(NavigatorViewTest, ATapOnTheDimClosesTheSheetButNotTheDialog)
{
    auto dialog = push(route(QStringLiteral("confirm"), QStringLiteral("TestDialog"), RouteKind::dialog));
    ASSERT_TRUE(ui.waitForText(QStringLiteral("Dialog for confirm")));
    // The same point closes a bottom sheet in
    // SheetsCloseFromOutsideFullScreenDialogsCoverEverything. Here the result stays empty and the
    // depth stays 2.
    QTest::mouseClick(&ui.window(), Qt::LeftButton, Qt::NoModifier, QPoint(180, 40));
    zuno::test::processEvents();
    EXPECT_FALSE(dialog->result);
    EXPECT_EQ(navigator.depth(), 2);
}

TEST_F(NavigatorViewTest, AScreenReaderClosesASheetByItsDimButNeverADialog)
{
    auto sheet = push(route(QStringLiteral("info"), QStringLiteral("TestSheet"), RouteKind::bottomSheet));
    ASSERT_TRUE(ui.waitForText(QStringLiteral("Sheet text")));
    // Goes through press and not through a click at a point, since a screen reader picks an item
    // by its name.
    ASSERT_TRUE(ui.press(QStringLiteral("Close"))) << "the dim of a sheet is its Close";
    ASSERT_TRUE(ui.waitForTextGone(QStringLiteral("Sheet text")));
    EXPECT_TRUE(sheet->result);

    auto dialog = push(route(QStringLiteral("confirm"), QStringLiteral("TestDialog"), RouteKind::dialog));
    ASSERT_TRUE(ui.waitForText(QStringLiteral("Dialog for confirm")));
    // A dim that offered itself as Close here as well would make this 2.
    EXPECT_EQ(ui.findAllByName(QStringLiteral("Close")).size(), 1) << "only the dialog's own button";
    EXPECT_FALSE(dialog->result);
}

} // namespace

namespace {

// ---- keys --------------------------------------------------------------------------------

// What a keyboard user meets: the arriving route takes the focus on its first control, the key of
// system back does the route's step, and a route that leaves gives the focus back to the control
// that had it below.
TEST_F(NavigatorViewTest, BackKeysGoBackAndTheFocusComesBackToWhereItWas)
{
    ASSERT_TRUE(ui.waitForText(QStringLiteral("First page")));
    EXPECT_EQ(ui.focusedName(), "Count") << "the first page's first control";
    // Space presses the focused button, which proves that the focus is real and leaves "Count 1"
    // as the mark of an unchanged page.
    ui.key(Qt::Key_Space);
    ASSERT_TRUE(ui.waitForText(QStringLiteral("Count 1")));

    // Each round pushes a page and a sheet and takes both away again, so the second key starts
    // from the same single route as the first.
    for (const Qt::Key back : {Qt::Key_Escape, Qt::Key_Back}) {
        SCOPED_TRACE(back == Qt::Key_Escape ? "Escape" : "Back");
        auto second = push(route(QStringLiteral("second"), QStringLiteral("SecondPage"), RouteKind::page,
                                 {{QStringLiteral("title"), QStringLiteral("Second page")}}));
        ASSERT_TRUE(ui.waitForText(QStringLiteral("Second page")));
        EXPECT_EQ(ui.focusedName(), "Back") << "a pushed page takes the focus";

        auto sheet = push(route(QStringLiteral("info"), QStringLiteral("TestSheet"), RouteKind::bottomSheet));
        ASSERT_TRUE(ui.waitForText(QStringLiteral("Pick")));
        EXPECT_EQ(ui.focusedName(), "Pick");
        ui.key(back);
        ASSERT_TRUE(sheet->result) << "the sheet closes as a tap on its dim closes it";
        EXPECT_TRUE(sheet->result->isNull());
        EXPECT_EQ(ui.focusedName(), "Back") << "back on the control that opened it";

        ui.key(back);
        ASSERT_TRUE(second->result);
        EXPECT_TRUE(second->result->isNull());
        ASSERT_TRUE(ui.waitForText(QStringLiteral("Count 1"))) << "the first page, as it was";
        EXPECT_EQ(ui.focusedName(), "Count");
    }

    // Created only after the loop, so the count covers just the keys that follow, starting with
    // the Escape on the last remaining route.
    QSignalSpy leave(&navigator, &Navigator::leaveRequested);
    ui.key(Qt::Key_Escape);
    EXPECT_EQ(leave.count(), 1) << "on the first page the embedding is asked to leave";
    EXPECT_EQ(navigator.depth(), 1);

    // A held key: one step back, however long it repeats.
    push(route(QStringLiteral("second"), QStringLiteral("SecondPage"), RouteKind::page,
               {{QStringLiteral("title"), QStringLiteral("Second page")}}));
    push(route(QStringLiteral("third"), QStringLiteral("SecondPage"), RouteKind::page,
               {{QStringLiteral("title"), QStringLiteral("Third page")}}));
    ASSERT_TRUE(ui.waitForText(QStringLiteral("Third page")));
    QTest::keyPress(&ui.window(), Qt::Key_Back);
    // The first press takes the depth from 3 to 2. If the three repeats counted too, the first
    // would take it to 1 and the other two would raise the leave count from 1 to 3.
    for (int i = 0; i < 3; ++i) {
        // The last argument marks the event as an auto-repeat, so it is built by hand. sendEvent
        // delivers it before it returns, which is why it can live on the stack.
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Back, Qt::NoModifier, QString(), true);
        QCoreApplication::sendEvent(&ui.window(), &repeat);
    }
    QTest::keyRelease(&ui.window(), Qt::Key_Back);
    zuno::test::processEvents();
    EXPECT_EQ(navigator.depth(), 2);
    EXPECT_EQ(leave.count(), 1);
}

// A dialog that only its buttons close keeps that rule; a page that guards its leaving is asked
// instead of closed. Tab and Shift+Tab stay inside the top route.
TEST_F(NavigatorViewTest, DialogsKeepTheFocusAndGuardedPagesAreAsked)
{
    auto dialog = push(route(QStringLiteral("confirm"), QStringLiteral("TestDialog"), RouteKind::dialog));
    ASSERT_TRUE(ui.waitForText(QStringLiteral("Dialog for confirm")));
    ui.key(Qt::Key_Escape);
    ui.key(Qt::Key_Back);
    EXPECT_FALSE(dialog->result);
    EXPECT_EQ(navigator.depth(), 2);
    EXPECT_EQ(ui.root()->property("keysLeft").toInt(), 0)
        << "taken though it did nothing: a back key left to the host would leave the host's screen";
    // Three steps forward, then three backward. The dialog has a single control, so the focus must
    // come round to it each time and must not slip to the page below.
    for (const Qt::KeyboardModifiers modifiers : {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ShiftModifier)})
        for (int i = 0; i < 3; ++i) {
            ui.key(Qt::Key_Tab, modifiers);
            EXPECT_EQ(ui.focusedName(), "Close") << "the page below takes no focus";
        }
    ui.key(Qt::Key_Return);
    ui.key(Qt::Key_Space);
    ASSERT_TRUE(dialog->result);
    EXPECT_EQ(*dialog->result, QVariant(QStringLiteral("closed")));

    auto guarded = push(route(QStringLiteral("guarded"), QStringLiteral("GuardedPage")));
    ASSERT_TRUE(ui.waitForText(QStringLiteral("Asked 0")));
    // Both keys ask the page once each, which takes its text from "Asked 0" to "Asked 2".
    ui.key(Qt::Key_Back);
    ui.key(Qt::Key_Escape);
    EXPECT_TRUE(ui.waitForText(QStringLiteral("Asked 2")));
    EXPECT_FALSE(guarded->result) << "the page decides; it was not closed";
}

// What a screen reader is told as the focus moves: the focused object's name and role, and the
// name of the route around it (the pane or dialog it says first), as they are at that moment.
struct FocusTold
{
    QString name;
    QAccessible::Role role;
    QString route;
};
// Global because the accessibility update handler is a plain function pointer and cannot carry a
// reference to a test's own list.
std::vector<FocusTold> focusTold;

// Stores copies of the texts and not the interface, because names change later and a test needs
// what was true when the focus moved.
void recordFocus(QAccessibleEvent *event)
{
    // The handler is called for every kind of accessibility update, and only focus moves are of
    // interest.
    if (event->type() != QAccessible::Focus)
        return;
    QAccessibleInterface *focused = event->accessibleInterface();
    if (!focused)
        return;
    // The walk starts at the focused object itself and stops at the nearest pane or dialog, so a
    // dialog that takes the focus counts as its own route. The name stays empty when there is
    // none, or when it has no title yet.
    QString route;
    for (QAccessibleInterface *a = focused; a; a = a->parent()) {
        if (a->role() == QAccessible::Pane || a->role() == QAccessible::Dialog) {
            route = a->text(QAccessible::Name);
            break;
        }
    }
    focusTold.push_back({focused->text(QAccessible::Name), focused->role(), route});
}

// A route that arrives is told by its title: the focus moves into its pane, named by the title,
// which a reader says before the control; a title known only later is announced once; a route
// with no control gives the focus to its pane; a page covered as it arrived gets its first
// control when it is on top.
TEST_F(NavigatorViewTest, AnArrivingRouteIsToldByItsTitle)
{
    ASSERT_TRUE(ui.waitForText(QStringLiteral("First page")));
    QStringList said;
    const QMetaObject::Connection listening = QObject::connect(Announcer::instance(), &Announcer::announced,
                                                               [&] { said << Announcer::instance()->message(); });
    focusTold.clear();
    QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(recordFocus);
    // Returns the first entry with this name since the list was last cleared. Several pages here
    // have a control called "Go", so without clearing, an entry from an earlier page would be
    // found.
    auto told = [](const QString &name) {
        for (const FocusTold &f : focusTold) {
            if (f.name == name)
                return f;
        }
        return FocusTold{QStringLiteral("(not told)"), QAccessible::NoRole, {}};
    };

    push(route(QStringLiteral("titled"), QStringLiteral("TitledPage"), RouteKind::page,
               {{QStringLiteral("title"), QStringLiteral("Settings")}}));
    ASSERT_TRUE(ui.waitUntil([&] { return ui.focusedName() == "Go"; }));
    // The title was among the route's arguments, so the pane already had its name when the focus
    // came in, and nothing needs to be announced.
    EXPECT_EQ(told(QStringLiteral("Go")).route, "Settings");
    EXPECT_TRUE(said.isEmpty()) << "said once, with the focus: " << said.join(", ").toStdString();
    navigator.pop();
    zuno::test::processEvents();

    // The title comes after the focus moved in: announced once, when it comes.
    focusTold.clear();
    push(route(QStringLiteral("late"), QStringLiteral("TitledPage"), RouteKind::page,
               {{QStringLiteral("title"), QString()}}));
    ASSERT_TRUE(ui.waitUntil([&] { return ui.focusedName() == "Go"; }));
    EXPECT_EQ(told(QStringLiteral("Go")).route, "");
    QQuickItem *page = ui.findByObjectName(QStringLiteral("titled-page"));
    ASSERT_TRUE(page);
    // The title is set twice in a row. Only the first value is announced, while the pane's name
    // ends up as the second.
    page->setProperty("title", QStringLiteral("Your Sessions"));
    page->setProperty("title", QStringLiteral("Your Sessions (2)"));
    EXPECT_EQ(said, (QStringList{"Your Sessions"}));
    // A reader that handles the arrival's focus only now must not find the title in the pane's
    // name as well (it would say it twice); the pane takes it a moment later.
    auto paneName = [&] {
        // The pane is an item around the page, so the search climbs the parents. Items without an
        // accessible interface, or with another role, are passed over.
        for (QQuickItem *item = page; item; item = item->parentItem()) {
            QAccessibleInterface *a = QAccessible::queryAccessibleInterface(item);
            if (a && a->role() == QAccessible::Pane)
                return a->text(QAccessible::Name);
        }
        return QStringLiteral("(no pane)");
    };
    // Read before any events are processed, so the pane cannot have taken the title yet. The wait
    // on the next line lets that happen.
    EXPECT_EQ(paneName(), "");
    EXPECT_TRUE(ui.waitUntil([&] { return paneName() == "Your Sessions (2)"; })) << paneName().toStdString();
    EXPECT_EQ(said, (QStringList{"Your Sessions"}));

    // Nothing to focus on a sheet: its dialog takes the focus and is told by its title.
    focusTold.clear();
    // The list still holds "Your Sessions" from the step above, which would spoil the check that a
    // sheet announces nothing.
    said.clear();
    push(route(QStringLiteral("note"), QStringLiteral("NoteSheet"), RouteKind::bottomSheet));
    ASSERT_TRUE(ui.waitForText(QStringLiteral("Sit tall")));
    const FocusTold sheet = told(QStringLiteral("Note"));
    EXPECT_EQ(sheet.role, QAccessible::Dialog);
    // The dialog is the focused object and also the route found by recordFocus, so both carry the
    // same title.
    EXPECT_EQ(sheet.route, "Note");
    EXPECT_TRUE(said.isEmpty());
    ui.key(Qt::Key_Escape);
    ASSERT_TRUE(ui.waitForTextGone(QStringLiteral("Sit tall")));
    navigator.pop();
    zuno::test::processEvents();

    // A page still loading when it arrived: the focus on its pane; once a sheet over it has
    // gone, its first control. A control that had the focus gets it back.
    push(route(QStringLiteral("loading"), QStringLiteral("TitledPage"), RouteKind::page,
               {{QStringLiteral("title"), QStringLiteral("Assessment")}, {QStringLiteral("loaded"), false}}));
    // With loaded false there is no control to take the focus, so the focused name is the pane's
    // own, which is the page's title.
    EXPECT_EQ(ui.focusedName(), "Assessment");
    page = ui.findByObjectName(QStringLiteral("titled-page"));
    ASSERT_TRUE(page);
    page->setProperty("loaded", true);
    // In the first round the focus was on the pane, so it goes to the first control, "Go". The Tab
    // at the end moves it to "Stay", and the second round checks that the closing sheet gives it
    // back there.
    for (const char *expected : {"Go", "Stay"}) {
        SCOPED_TRACE(expected);
        push(route(QStringLiteral("note"), QStringLiteral("NoteSheet"), RouteKind::bottomSheet));
        ASSERT_TRUE(ui.waitForText(QStringLiteral("Sit tall")));
        // Cleared once the sheet has arrived, so the list holds only what is told from the moment
        // the sheet starts to close.
        focusTold.clear();
        ui.key(Qt::Key_Escape);
        ASSERT_TRUE(ui.waitUntil([&] { return ui.focusedName() == QLatin1String(expected); }))
            << ui.focusedName().toStdString();
        EXPECT_EQ(told(QString::fromLatin1(expected)).route, "Assessment");
        ui.key(Qt::Key_Tab);
    }

    // The handler serves the whole process, and the lambda on the shared Announcer refers to the
    // local list said, so both are taken back before the test ends.
    QAccessible::installUpdateHandler(previous);
    QObject::disconnect(listening);
}

// Focus that moves below the fold or along a horizontal row scrolls it into view.
TEST_F(NavigatorViewTest, ScrollViewsFollowTheFocus)
{
    push(route(QStringLiteral("long"), QStringLiteral("LongPage")));
    ASSERT_TRUE(ui.waitUntil([&] { return ui.focusedName() == "Row 0"; })) << ui.focusedName().toStdString();
    // Compares the item's full rectangle with the window on all four sides: an item cut off at an
    // edge does not count as shown.
    const auto shownWhole = [&](QQuickItem *item) {
        const QRectF r = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        return ui.isShown(item) && r.top() >= 0 && r.bottom() <= ui.window().height() && r.left() >= 0 &&
               r.right() <= ui.window().width();
    };
    // Row 0 already has the focus, so twenty rows need nineteen Tabs. Each row is checked right
    // after its key, with no wait, so the scrolling must be done when ui.key returns.
    for (int row = 1; row < 20; ++row) {
        ui.key(Qt::Key_Tab);
        ASSERT_EQ(ui.focusedName(), QStringLiteral("Row %1").arg(row));
        EXPECT_TRUE(shownWhole(ui.focused())) << row;
    }
    // The first Tab leaves Row 19 for Column 0, and from here on it is the sideways scrolling that
    // is tested.
    for (int column = 0; column < 12; ++column) {
        ui.key(Qt::Key_Tab);
        ASSERT_EQ(ui.focusedName(), QStringLiteral("Column %1").arg(column));
        EXPECT_TRUE(shownWhole(ui.focused())) << column;
    }
    // Two steps back from Column 11 lead to Column 9, to check the backward direction too.
    ui.key(Qt::Key_Tab, Qt::ShiftModifier);
    ui.key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(ui.focusedName(), "Column 9");
    EXPECT_TRUE(shownWhole(ui.focused())) << "and back";
}

} // namespace
