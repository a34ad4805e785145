/*
 * Drives a Navigator through pushes, pops, replacements, resets and closes, and checks that three
 * things stay in step: the stack of routes, the rows of the item model and the tasks the pushes
 * return. Small helpers build routes, list the stack by name and park a push's result in a shared
 * record that a test reads right after the call that ends the route. That works because the
 * awaiting coroutine resumes inside that call; only the leave-animation test waits on the event
 * loop. The plain stack operations run from a table of steps, while the other tests are scenarios
 * in which later steps build on the stack left by earlier ones.
 */
#include "navigation/navigator.h"
#include "navigation/navigator_provider.h"

#include "support/async.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QPointer>
#include <QSignalSpy>
#include <QStringList>

#include <cctype>

#include <memory>
#include <optional>

using namespace zuno;

namespace {

// The page text is derived from the name, so "b" gives name "b" and page "bPage", with no
// arguments.
Route page(const QString &name, RouteKind kind = RouteKind::page)
{
    return Route{name, name + QStringLiteral("Page"), {}, kind};
}

// Lists the stack from the first route up to the top. It counts by depth(), not rowCount(), so
// rows that are still playing their leave animation do not appear here.
QStringList names(const Navigator &navigator)
{
    QStringList out;
    for (int i = 0; i < navigator.depth(); ++i)
        out << navigator.routeAt(i).name;
    return out;
}

// What a push's task delivered to the coroutine that awaited it.
struct Awaited
{
    // Empty until the push completes. A route that left without a value still fills it, with a
    // null QVariant, so tests assert done before they dereference it.
    std::optional<QVariant> result;
    bool done = false;
};

// A QCoro task starts at once, so this runs up to the co_await before it returns, and it goes on
// by itself when the caller drops the returned task. Both parameters are taken by value: the
// coroutine frame then owns the push's task and a share of the record, whichever side ends first.
QCoro::Task<void> awaitInto(std::shared_ptr<Awaited> out, QCoro::Task<QVariant> task)
{
    out->result = co_await task;
    // Set after the result, so done implies that result holds a value.
    out->done = true;
}

// The route is already on the stack when this returns, which is why callers can read topRouteId()
// on the next line to learn its id.
std::shared_ptr<Awaited> awaitPush(Navigator &navigator, Route route)
{
    auto out = std::make_shared<Awaited>();
    awaitInto(out, navigator.push(std::move(route)));
    return out;
}

// ---- stack operations ---------------------------------------------------------------------

struct StackCase
{
    // Also becomes the test's name, with other characters turned into underscores, so two titles
    // must still differ after that change.
    const char *title;
    // "push x", "replace x", "pop", "popUntil x", "reset x"; the stack starts with "a".
    QStringList steps;
    // Names from the first route to the top. It must not be empty, because the test reads its last
    // element.
    QStringList expected;
    bool canPop;
};

// Runs one step of a StackCase. Besides the steps listed there it takes "dialog x", which pushes x
// as a dialog. The tasks of the pushes are dropped, since these cases look at the stack alone.
// FAIL() returns from this function only, so after an unknown step the test goes on with the next
// one.
void apply(Navigator &navigator, const QString &step)
{
    const QStringList words = step.split(QLatin1Char(' '));
    const QString &op = words[0];
    // value(1) gives an empty string for a step of one word such as "pop", where an index would
    // run past the end of the list.
    const QString arg = words.value(1);
    if (op == QLatin1String("push"))
        navigator.push(page(arg));
    else if (op == QLatin1String("dialog"))
        navigator.push(page(arg, RouteKind::dialog));
    else if (op == QLatin1String("replace"))
        navigator.pushReplacement(page(arg));
    else if (op == QLatin1String("pop"))
        navigator.pop();
    else if (op == QLatin1String("popUntil"))
        navigator.popUntil(arg);
    else if (op == QLatin1String("reset"))
        navigator.reset(page(arg));
    else
        FAIL() << "unknown step " << step.toStdString();
}

class StackOperations : public ::testing::TestWithParam<StackCase>
{};

TEST_P(StackOperations, LeaveTheExpectedStack)
{
    const StackCase &c = GetParam();
    // The first route is given to the constructor, so the stack is never empty and each table row
    // starts from "a".
    Navigator navigator(page(QStringLiteral("a")));
    // Checks every model signal against the model's contents (rows inserted where announced...).
    QAbstractItemModelTester tester(&navigator, QAbstractItemModelTester::FailureReportingMode::Fatal);
    for (const QString &step : c.steps)
        apply(navigator, step);
    EXPECT_EQ(names(navigator), c.expected);
    EXPECT_EQ(navigator.canPop(), c.canPop);
    EXPECT_EQ(navigator.top().name, c.expected.back());
    // Rows and routes match here because leave animations are not switched on: a popped dialog's
    // row goes together with its route.
    EXPECT_EQ(navigator.rowCount(), c.expected.size());
}

// popUntil searches from the top down and keeps the route it finds: with a, b, c, b, d on the
// stack, "popUntil b" removes d alone and stops at the upper b. A name that is not there takes the
// stack down to its first route, and canPop is true just where more than one route remains.
const StackCase stackCases[] = {
    {"first route alone", {}, {"a"}, false},
    {"push", {"push b", "push c"}, {"a", "b", "c"}, true},
    {"pop", {"push b", "push c", "pop"}, {"a", "b"}, true},
    {"pop never removes the first route", {"push b", "pop", "pop", "pop"}, {"a"}, false},
    {"replace the top", {"push b", "replace c"}, {"a", "c"}, true},
    {"replace the first route", {"replace b"}, {"b"}, false},
    {"popUntil a name below", {"push b", "push c", "dialog d", "popUntil b"}, {"a", "b"}, true},
    {"popUntil the top's own name", {"push b", "popUntil b"}, {"a", "b"}, true},
    {"popUntil the nearest of two", {"push b", "push c", "push b", "push d", "popUntil b"}, {"a", "b", "c", "b"}, true},
    {"popUntil a missing name stops at the first route", {"push b", "dialog c", "popUntil zzz"}, {"a"}, false},
    {"popUntil the first route's name", {"push b", "push c", "popUntil a"}, {"a"}, false},
    {"reset discards everything", {"push b", "dialog c", "reset x"}, {"x"}, false},
    {"push after reset", {"push b", "reset x", "push y"}, {"x", "y"}, true},
};

INSTANTIATE_TEST_SUITE_P(Navigator, StackOperations, ::testing::ValuesIn(stackCases), [](const auto &info) {
    std::string name;
    // The cast matters: isalnum is undefined for a negative char. "popUntil the top's own name"
    // becomes popUntil_the_top_s_own_name.
    for (const char *p = info.param.title; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
});

// ---- results ------------------------------------------------------------------------------

TEST(NavigatorResults, EachPushCompletesOnceWithHowItsRouteLeft)
{
    Navigator navigator(page(QStringLiteral("a")));
    auto popped = awaitPush(navigator, page(QStringLiteral("b")));
    // The task stays open as long as its route is on the stack; pushing alone completes nothing.
    EXPECT_FALSE(popped->done);
    navigator.pop(QStringLiteral("done"));
    ASSERT_TRUE(popped->done);
    EXPECT_EQ(popped->result, QVariant(QStringLiteral("done")));

    auto replaced = awaitPush(navigator, page(QStringLiteral("c")));
    auto replacement = std::make_shared<Awaited>();
    // The second argument belongs to the route that leaves: 42 completes the push of c, while the
    // returned task waits for d to leave.
    awaitInto(replacement, navigator.pushReplacement(page(QStringLiteral("d")), 42));
    ASSERT_TRUE(replaced->done);
    EXPECT_EQ(replaced->result, QVariant(42));
    EXPECT_FALSE(replacement->done);

    auto dialog = awaitPush(navigator, page(QStringLiteral("e"), RouteKind::dialog));
    // Closes e and d in one call, so both the dialog's push and the replacement's push complete
    // before it returns.
    navigator.popUntil(QStringLiteral("a"));
    ASSERT_TRUE(dialog->done);
    ASSERT_TRUE(replacement->done);
    EXPECT_TRUE(dialog->result->isNull()) << "routes closed by popUntil complete with null";
    EXPECT_TRUE(replacement->result->isNull());

    auto discarded = awaitPush(navigator, page(QStringLiteral("f")));
    navigator.reset(page(QStringLiteral("g")));
    ASSERT_TRUE(discarded->done);
    EXPECT_TRUE(discarded->result->isNull());

    // A pop with nothing to pop leaves later results alone.
    auto later = awaitPush(navigator, page(QStringLiteral("h")));
    // The first pop removes h and delivers 1. The second finds only g, the first route, and does
    // nothing, so the 2 reaches nobody and the result stays 1.
    navigator.pop(1);
    navigator.pop(2);
    EXPECT_EQ(later->result, QVariant(1));
}

// Takes plain pointers, so the navigator and the list must both live until the dialog has left and
// the coroutine has ended.
QCoro::Task<void> pushAgainWhenPopped(Navigator *navigator, QStringList *seenStack)
{
    co_await navigator->push(page(QStringLiteral("dialog"), RouteKind::dialog));
    // The stack is already consistent when a continuation runs; it may navigate at once.
    *seenStack = names(*navigator);
    // Not awaited: the coroutine ends here, and the new route stays on the stack.
    navigator->push(page(QStringLiteral("next")));
}

TEST(NavigatorResults, ContinuationSeesTheNewStackAndMayNavigate)
{
    Navigator navigator(page(QStringLiteral("a")));
    // Also covers the nested push: the rows inserted from inside popUntil must be announced in a
    // consistent order, or the tester aborts the run.
    QAbstractItemModelTester tester(&navigator, QAbstractItemModelTester::FailureReportingMode::Fatal);
    navigator.push(page(QStringLiteral("b")));
    QStringList seen;
    pushAgainWhenPopped(&navigator, &seen);
    // Removes the dialog above b. The coroutine resumes inside this call, records a, b and pushes
    // "next", so both results can be checked without running the event loop.
    navigator.popUntil(QStringLiteral("b"));
    EXPECT_EQ(seen, (QStringList{"a", "b"}));
    EXPECT_EQ(names(navigator), (QStringList{"a", "b", "next"}));
}

QCoro::Task<void> awaitWithGuard(Navigator *navigator, std::shared_ptr<Awaited> out, bool *guardWasNull)
{
    // A QPointer turns null in QObject's own destructor, which runs after the Navigator part has
    // been destroyed. A null guard on resuming therefore shows that the coroutine was not woken
    // from within that part.
    QPointer<Navigator> guard = navigator;
    // From here on the navigator may be gone, so the code after the await touches only the guard,
    // the shared record and the caller's flag.
    out->result = co_await navigator->push(page(QStringLiteral("b")));
    *guardWasNull = guard.isNull();
    out->done = true;
}

TEST(NavigatorResults, DestructionCompletesEveryPendingPushOnceTheNavigatorIsGone)
{
    auto first = std::make_shared<Awaited>();
    auto second = std::make_shared<Awaited>();
    // Declared outside the block below because the coroutine writes to it while the navigator is
    // being destroyed.
    bool guardWasNull = false;
    {
        Navigator navigator(page(QStringLiteral("a")));
        awaitWithGuard(&navigator, first, &guardWasNull);
        // Two pushes are pending when the block ends, one for a page and one for a sheet, to show
        // that destruction completes more than the top one.
        second = awaitPush(navigator, page(QStringLiteral("c"), RouteKind::bottomSheet));
        EXPECT_FALSE(first->done);
    }
    ASSERT_TRUE(first->done);
    ASSERT_TRUE(second->done);
    EXPECT_TRUE(first->result->isNull());
    EXPECT_TRUE(second->result->isNull());
    EXPECT_TRUE(guardWasNull) << "the continuation must not see a half-destroyed navigator";
}

// ---- key, signals, what the view needs ------------------------------------------------------

TEST(NavigatorKey, OnlyADifferentKeyResetsTheStack)
{
    // The second argument is the key that setKey compares with.
    Navigator navigator(page(QStringLiteral("directory")), QStringLiteral("key-directory"));
    auto pending = awaitPush(navigator, page(QStringLiteral("assessments")));
    QSignalSpy keySpy(&navigator, &Navigator::keyChanged);

    // With the same key the offered route is ignored: the stack, the pending push and the signal
    // count all stay as they were.
    EXPECT_FALSE(navigator.setKey(QStringLiteral("key-directory"), page(QStringLiteral("other"))));
    EXPECT_EQ(names(navigator), (QStringList{"directory", "assessments"}));
    EXPECT_FALSE(pending->done);
    EXPECT_EQ(keySpy.count(), 0);

    // A new key replaces the whole stack with the given route, which also completes the push that
    // was pending on the old stack.
    EXPECT_TRUE(navigator.setKey(QStringLiteral("key-assessment"), page(QStringLiteral("assessment"))));
    EXPECT_EQ(navigator.key(), QStringLiteral("key-assessment"));
    EXPECT_EQ(names(navigator), (QStringList{"assessment"}));
    EXPECT_TRUE(pending->done);
    EXPECT_EQ(keySpy.count(), 1);
}

TEST(NavigatorSignals, TopChangedOnlyWhenTheTopRouteChanges)
{
    Navigator navigator(page(QStringLiteral("a")));
    QSignalSpy top(&navigator, &Navigator::topChanged);
    QSignalSpy stack(&navigator, &Navigator::stackChanged);
    navigator.push(page(QStringLiteral("b")));
    navigator.pop();
    navigator.pop(); // nothing to pop
    navigator.popUntil(QStringLiteral("a"));
    // The push and the first pop each change the top. The second pop finds only the first route,
    // and popUntil finds "a" on top already, so neither emits and both counts stay at 2.
    EXPECT_EQ(top.count(), 2);
    EXPECT_EQ(stack.count(), 2);
    // The id tells apart two routes of the same name, which is what the replacement of "a" by
    // another "a" relies on.
    const int before = navigator.topRouteId();
    navigator.pushReplacement(page(QStringLiteral("a")));
    EXPECT_EQ(top.count(), 3) << "a replacement is a new route, even with the same name";
    EXPECT_NE(navigator.topRouteId(), before);
}

TEST(NavigatorView, CoveredRoutesAndModelRoles)
{
    Navigator navigator(page(QStringLiteral("a")));
    // The resolver turns a route's page text into an address under this folder: "AssessmentPage"
    // becomes AssessmentPage.qml there, as the SourceRole check at the end of the test shows.
    navigator.setPageResolver(Navigator::pagesUnder(QUrl(QStringLiteral("qrc:/qt/qml/Zuno/Components"))));
    navigator.push(Route{QStringLiteral("assessment"),
                         QStringLiteral("AssessmentPage"),
                         {{QStringLiteral("assessmentId"), 7}},
                         RouteKind::page});
    navigator.push(page(QStringLiteral("dialog"), RouteKind::dialog));
    navigator.push(page(QStringLiteral("sheet"), RouteKind::bottomSheet));
    // The stack is a, assessment, dialog, sheet at 0 to 3. Going down from the top, the sheet and
    // the dialog let the view through, and the page at 1 is the first that does not.
    EXPECT_EQ(navigator.firstVisibleIndex(), 1) << "dialogs and sheets leave the page below visible";
    navigator.push(page(QStringLiteral("complete"), RouteKind::fullScreenDialog));
    // A full-screen dialog hides what is below it as a page does, so its own index, 4, is the
    // first visible one.
    EXPECT_EQ(navigator.firstVisibleIndex(), 4);
    navigator.popUntil(QStringLiteral("a"));
    EXPECT_EQ(navigator.firstVisibleIndex(), 0);

    // The same page as before, now pushed as a dialog: the kind comes from the route and not from
    // the page.
    navigator.push(Route{QStringLiteral("assessment"),
                         QStringLiteral("AssessmentPage"),
                         {{QStringLiteral("assessmentId"), 7}},
                         RouteKind::dialog});
    // Rows follow the stack from the first route up, so row 1 is the route just pushed over "a".
    const QModelIndex row = navigator.index(1);
    EXPECT_EQ(navigator.data(row, Navigator::NameRole).toString(), QStringLiteral("assessment"));
    EXPECT_EQ(navigator.data(row, Navigator::PageRole).toString(), QStringLiteral("AssessmentPage"));
    EXPECT_EQ(navigator.data(row, Navigator::KindRole).toString(), QStringLiteral("dialog"));
    EXPECT_EQ(navigator.data(row, Navigator::ArgumentsRole).toMap().value(QStringLiteral("assessmentId")), 7);
    EXPECT_EQ(navigator.data(row, Navigator::RouteIdRole).toInt(), navigator.topRouteId());
    EXPECT_EQ(navigator.data(row, Navigator::NavigatorRole).value<QObject *>(), &navigator);
    EXPECT_EQ(navigator.data(row, Navigator::SourceRole).toUrl(),
              QUrl(QStringLiteral("qrc:/qt/qml/Zuno/Components/AssessmentPage.qml")));
}

// ---- closing a route by its id, the dim rule, places -------------------------------------

TEST(NavigatorClose, ARouteClosesItselfNeverWhateverIsOnTop)
{
    Navigator navigator(page(QStringLiteral("a")));
    QAbstractItemModelTester tester(&navigator, QAbstractItemModelTester::FailureReportingMode::Fatal);
    auto b = awaitPush(navigator, page(QStringLiteral("b")));
    // Taken right after the push, while b is still on top; after the next push topRouteId() names
    // the sheet.
    const int bId = navigator.topRouteId();
    auto sheet = awaitPush(navigator, page(QStringLiteral("sheet"), RouteKind::bottomSheet));
    const int sheetId = navigator.topRouteId();

    // The sheet's button is pressed as the sheet leaves, and a late coroutine of b ends: neither
    // may close the other's route.
    EXPECT_TRUE(navigator.closeRoute(sheetId, QStringLiteral("picked")));
    EXPECT_EQ(sheet->result, QVariant(QStringLiteral("picked")));
    auto dialog = awaitPush(navigator, page(QStringLiteral("dialog"), RouteKind::dialog));
    // The sheet's id is not passed on to the dialog that took its place, so a late close with the
    // old id cannot hit the new top.
    EXPECT_FALSE(navigator.closeRoute(sheetId)) << "a route that left closes nothing";
    EXPECT_EQ(names(navigator), (QStringList{"a", "b", "dialog"}));
    EXPECT_FALSE(dialog->done);

    // Below the top: that route alone goes, the dialog above it stays.
    EXPECT_TRUE(navigator.closeRoute(bId, 3));
    EXPECT_EQ(b->result, QVariant(3));
    EXPECT_EQ(names(navigator), (QStringList{"a", "dialog"}));
    EXPECT_FALSE(navigator.closeRoute(bId));

    // This closes the dialog, the last route over "a". The same expression on the next line then
    // names "a" itself, which is refused.
    EXPECT_TRUE(navigator.closeRoute(navigator.topRouteId()));
    EXPECT_FALSE(navigator.closeRoute(navigator.topRouteId())) << "the only route stays";
    EXPECT_EQ(names(navigator), QStringList{"a"});
}

TEST(NavigatorClose, ATapOnTheDimClosesASheetNeverADialog)
{
    struct Case
    {
        RouteKind kind;
        bool closes;
    };
    const Case cases[] = {
        {RouteKind::bottomSheet, true},
        {RouteKind::dialog, false},
        {RouteKind::fullScreenDialog, false},
        {RouteKind::page, false},
    };
    // Each kind gets its own navigator, because a kind that does not close leaves its route on the
    // stack.
    for (const Case &c : cases) {
        Navigator navigator(page(QStringLiteral("a")));
        auto pushed = awaitPush(navigator, page(QStringLiteral("b"), c.kind));
        const int id = navigator.topRouteId();
        EXPECT_EQ(Navigator::closesOnDimTap(c.kind), c.closes) << routeKindName(c.kind).toStdString();
        // dimTapped reports whether it closed the route, so its answer must match the static rule
        // checked above it.
        EXPECT_EQ(navigator.dimTapped(id), c.closes) << routeKindName(c.kind).toStdString();
        EXPECT_EQ(navigator.depth(), c.closes ? 1 : 2) << routeKindName(c.kind).toStdString();
        EXPECT_EQ(pushed->done, c.closes);
        if (c.closes) {
            EXPECT_TRUE(pushed->result->isNull());
        }
    }
}

// The system back key, where the top route's page does not take it: a sheet closes as a tap on
// its dim would, a page goes back, the first page asks to leave the module, and a dialog keeps to
// its own controls. Nothing the key does leaves the stack empty.
TEST(NavigatorBack, EachKindOnTopTakesItsStep)
{
    struct Case
    {
        const char *title;
        QList<RouteKind> above; // pushed over the first page "a"
        // What back() returns. False means that the key did nothing and the route on top stays.
        bool acted;
        // Counts the first page too: a page and a sheet over "a" make 3 routes, and closing the
        // sheet leaves 2.
        int depthAfter;
        // Whether leaveRequested is emitted. In that case back() counts as acted although the
        // stack keeps its one route.
        bool leaves;
    };
    const Case cases[] = {
        {"first page alone", {}, true, 1, true},
        {"a pushed page", {RouteKind::page}, true, 1, false},
        {"a sheet over a page", {RouteKind::page, RouteKind::bottomSheet}, true, 2, false},
        {"a dialog", {RouteKind::dialog}, false, 2, false},
        {"a full-screen dialog", {RouteKind::page, RouteKind::fullScreenDialog}, false, 3, false},
        {"a page over a dialog", {RouteKind::dialog, RouteKind::page}, true, 2, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        Navigator navigator(page(QStringLiteral("a")));
        QSignalSpy leave(&navigator, &Navigator::leaveRequested);
        // Holds the push of the topmost route. It stays null when nothing is pushed over "a", so
        // the check below dereferences it only where a route was closed.
        std::shared_ptr<Awaited> top;
        for (int i = 0; i < c.above.size(); ++i)
            top = awaitPush(navigator, page(QStringLiteral("r%1").arg(i), c.above[i]));
        EXPECT_EQ(navigator.back(), c.acted);
        EXPECT_EQ(navigator.depth(), c.depthAfter);
        EXPECT_EQ(leave.count(), c.leaves ? 1 : 0);
        if (c.acted && !c.leaves) {
            ASSERT_TRUE(top->done) << "the closed route's push completes";
            EXPECT_TRUE(top->result->isNull());
        }
    }
}

TEST(NavigatorPlaces, EachRouteKnowsWhetherItIsOnTopCoveredHiddenLeavingOrGone)
{
    Navigator navigator(page(QStringLiteral("a")));
    const int a = navigator.topRouteId();
    navigator.push(page(QStringLiteral("b")));
    const int b = navigator.topRouteId();
    // A page on top hides the route under it, whereas a dialog or a sheet only covers it, as the
    // next checks show.
    EXPECT_EQ(navigator.placeOf(a), Navigator::Place::hidden);
    EXPECT_EQ(navigator.placeOf(b), Navigator::Place::top);
    navigator.push(page(QStringLiteral("dialog"), RouteKind::dialog));
    const int dialog = navigator.topRouteId();
    navigator.push(page(QStringLiteral("sheet"), RouteKind::bottomSheet));
    EXPECT_EQ(navigator.placeOf(b), Navigator::Place::covered) << "still shown below a dialog and a sheet";
    EXPECT_EQ(navigator.placeOf(dialog), Navigator::Place::covered);
    // A full-screen dialog hides the routes below it, so b and the dialog both go from covered to
    // hidden.
    navigator.push(page(QStringLiteral("done"), RouteKind::fullScreenDialog));
    EXPECT_EQ(navigator.placeOf(b), Navigator::Place::hidden);
    EXPECT_EQ(navigator.placeOf(dialog), Navigator::Place::hidden);
    navigator.popUntil(QStringLiteral("b"));
    EXPECT_EQ(navigator.placeOf(b), Navigator::Place::top);
    EXPECT_EQ(navigator.placeOf(dialog), Navigator::Place::gone) << "no view: nothing plays a leave animation";
    // An id that belongs to no route is answered with gone, like that of a route that has left.
    EXPECT_EQ(navigator.placeOf(12345), Navigator::Place::gone);
}

TEST(NavigatorLeaving, WithAViewDialogsAndSheetsStayRowsUntilTheirAnimationEnds)
{
    Navigator navigator(page(QStringLiteral("a")));
    QAbstractItemModelTester tester(&navigator, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Takes the part of a view that animates. From here on a dialog or sheet that leaves keeps its
    // row until finishLeaving is called for it or its time runs out.
    navigator.setLeaveAnimations(true);
    navigator.push(page(QStringLiteral("b")));
    auto dialog = awaitPush(navigator, page(QStringLiteral("dialog"), RouteKind::dialog));
    const int dialogId = navigator.topRouteId();
    navigator.push(page(QStringLiteral("sheet"), RouteKind::bottomSheet));
    const int sheetId = navigator.topRouteId();
    navigator.push(page(QStringLiteral("c")));

    // The stack is a, b, dialog, sheet, c. The page c loses its row at once, while the dialog and
    // the sheet keep theirs after a and b, in their old order: 4 rows for a stack of 2.
    navigator.popUntil(QStringLiteral("b"));
    EXPECT_TRUE(dialog->done) << "the push completes when the route leaves the stack, not when its row goes";
    EXPECT_EQ(names(navigator), (QStringList{"a", "b"}));
    ASSERT_EQ(navigator.rowCount(), 4) << "the page left at once; the dialog and the sheet are leaving";
    EXPECT_EQ(navigator.placeOf(dialogId), Navigator::Place::leaving);
    EXPECT_TRUE(navigator.data(navigator.index(2), Navigator::LeavingRole).toBool());
    EXPECT_EQ(navigator.data(navigator.index(3), Navigator::RouteIdRole).toInt(), sheetId) << "drawn over the dialog";

    // A route pushed meanwhile goes onto the stack, below the leaving rows.
    navigator.push(page(QStringLiteral("d")));
    // The new route is inserted at row 2, straight after b, which moves the leaving dialog and
    // sheet to rows 3 and 4.
    EXPECT_EQ(navigator.data(navigator.index(2), Navigator::NameRole).toString(), QStringLiteral("d"));
    EXPECT_FALSE(navigator.data(navigator.index(2), Navigator::LeavingRole).toBool());
    EXPECT_EQ(navigator.top().name, QStringLiteral("d"));

    // Of the 5 rows a, b, d, dialog, sheet this removes the last, so 4 remain and the dialog is
    // still leaving.
    navigator.finishLeaving(sheetId);
    EXPECT_EQ(navigator.rowCount(), 4);
    navigator.finishLeaving(navigator.topRouteId()) /* not leaving: stays */;
    EXPECT_EQ(navigator.depth(), 3);
    // A row whose view never ends its animation goes by itself.
    ASSERT_TRUE(zuno::test::waitUntil([&] { return navigator.rowCount() == 3; }, std::chrono::seconds(3)));
    EXPECT_EQ(navigator.placeOf(dialogId), Navigator::Place::gone);

    // A dialog below the top that is closed moves after the stack to leave.
    auto second = awaitPush(navigator, page(QStringLiteral("second"), RouteKind::dialog));
    const int secondId = navigator.topRouteId();
    navigator.push(page(QStringLiteral("e")));
    // The route closed is below e. Its row moves from 3 to 4, behind the stack a, b, d, e, and its
    // push completes with the given value at once.
    EXPECT_TRUE(navigator.closeRoute(secondId, true));
    EXPECT_EQ(second->result, QVariant(true));
    EXPECT_EQ(names(navigator), (QStringList{"a", "b", "d", "e"}));
    EXPECT_EQ(navigator.data(navigator.index(4), Navigator::RouteIdRole).toInt(), secondId);
    navigator.reset(page(QStringLiteral("x")));
    EXPECT_EQ(navigator.rowCount(), 1) << "a reset drops the leaving rows too";
}

TEST(NavigatorProvider, TheEmbeddingGivesTheRootContainerItsNavigator)
{
    // Declared before the containers that are given its address, so it is destroyed after them.
    Navigator navigator(page(QStringLiteral("a")));
    Container container({navigatorProvider.overrideWithValue(&navigator)});
    EXPECT_EQ(container.read(navigatorProvider), &navigator);
    // A child scope without overrides of its own finds the navigator through its parent.
    Container scope(container, {});
    EXPECT_EQ(scope.read(navigatorProvider), &navigator);
    // Without an override there is no default navigator to fall back on: reading the provider
    // throws.
    Container bare;
    EXPECT_THROW(bare.read(navigatorProvider), ScopeError);
}

TEST(RouteKinds, TextsRoundTrip)
{
    for (RouteKind kind : {RouteKind::page, RouteKind::dialog, RouteKind::fullScreenDialog, RouteKind::bottomSheet})
        EXPECT_EQ(routeKindFromName(routeKindName(kind)), kind);
    // The texts are case-sensitive, and an unknown one gives an empty optional instead of some
    // default kind.
    EXPECT_EQ(routeKindFromName(QStringLiteral("Dialog")), std::nullopt);
}

} // namespace
