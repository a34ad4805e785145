#include "navigation/route_on_top.h"

#include "support/async.h"

#include <gtest/gtest.h>

#include <QObject>

#include <memory>

using namespace zuno;

namespace {

Route page(const QString &name, RouteKind kind = RouteKind::page)
{
    return Route{name, name + QStringLiteral("Page"), {}, kind};
}

// A page rule that opens a route from the notification must find the stack settled: it is told
// from the event loop, after the change, never from inside the push or pop that caused it.
TEST(RouteOnTopTest, ToldAfterEachChangeThatLeavesTheRouteOnTop)
{
    Navigator navigator(page("list"));
    navigator.push(page("assessment"));
    const int routeId = navigator.topRouteId();
    auto context = std::make_unique<QObject>();
    int told = 0;
    bool insideChange = false;
    whenRouteOnTop(navigator, routeId, context.get(), [&] {
        EXPECT_FALSE(insideChange);
        EXPECT_EQ(navigator.topRouteId(), routeId);
        ++told;
    });
    EXPECT_EQ(told, 0) << "not from inside the call";
    test::processEvents();
    EXPECT_EQ(told, 1) << "on top already";

    insideChange = true;
    navigator.push(page("sheet", RouteKind::bottomSheet));
    insideChange = false;
    test::processEvents();
    EXPECT_EQ(told, 1) << "covered: nothing";

    insideChange = true;
    navigator.pop();
    insideChange = false;
    test::processEvents();
    EXPECT_EQ(told, 2) << "on top again once the sheet left";

    // A sheet that comes and goes within one turn leaves the route on top: told again, once the
    // stack has settled.
    navigator.push(page("sheet", RouteKind::bottomSheet));
    navigator.pop();
    test::processEvents();
    EXPECT_GE(told, 3);

    const int before = told;
    navigator.pop(); // the route left
    navigator.push(page("other"));
    navigator.pop();
    test::processEvents();
    EXPECT_EQ(told, before) << "a route that left is never on top again";

    navigator.push(page("assessment"));
    context.reset(); // the page went before its notification was delivered
    navigator.push(page("sheet", RouteKind::bottomSheet));
    navigator.pop();
    test::processEvents();
    EXPECT_EQ(told, before);
}

TEST(RouteOnTopTest, ANavigatorGoneBeforeTheDeliveryTellsNothing)
{
    auto navigator = std::make_unique<Navigator>(page("list"));
    QObject context;
    int told = 0;
    whenRouteOnTop(*navigator, navigator->topRouteId(), &context, [&] { ++told; });
    navigator.reset();
    test::processEvents();
    EXPECT_EQ(told, 0);
}

} // namespace
