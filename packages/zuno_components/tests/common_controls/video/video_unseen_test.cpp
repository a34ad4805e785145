/*
 * Checks that a video runs only while it can be seen, although the wish to play it stays set. The
 * test shows a navigator's view, pushes the video widget as a route and takes the controller from
 * that widget. It then walks through a table of steps, each starting from the state the one before
 * left, so their order matters.
 */
#include "video_fixture.h"

#include "lifecycle/app_lifecycle.h"

#include <QPointer>

using namespace zuno;
using zuno::test::VideoViewTest;

namespace {

// A QCoro task starts at once and goes on after its handle is dropped, so callers need not wait
// for the route to close. The route is taken by value to live in the coroutine; the navigator is a
// reference and must outlive it.
QCoro::Task<void> pushAndForget(Navigator &navigator, Route route)
{
    co_await navigator.push(std::move(route));
}

} // namespace

// A video never plays unseen: a page above hides it (it pauses and goes on when its page is on
// top again), a dialog above leaves it seen, and in the background nothing plays. What the page
// asked for (playing) is kept throughout.
TEST_F(VideoViewTest, AVideoPausesWhileItsPageIsHiddenOrTheApplicationIsInTheBackground)
{
    ASSERT_TRUE(ui->loadData(R"(
        import QtQuick
        import Zuno.Platform
        Item {
            Holder { id: navigatorHolder; name: "navigatorProvider" }
            NavigatorView { anchors.fill: parent; navigator: navigatorHolder.value }
        })"))
        << ui->errors().toStdString();
    pushAndForget(navigator, Route{QStringLiteral("video"), QStringLiteral("CachedVideoPlayerWidget"),
                                   QVariantMap{{QStringLiteral("url"), clipUrl()}}});
    // Becomes null if the controller is destroyed, so the checks below fail instead of reading a
    // dead object.
    QPointer<VideoController> controller;
    ASSERT_TRUE(ui->waitUntil(
        [&] {
            auto *widget = ui->findByObjectName(QStringLiteral("cachedVideoPlayerWidget"));
            controller =
                widget ? qobject_cast<VideoController *>(widget->property("controller").value<QObject *>()) : nullptr;
            return controller && controller->running();
        },
        std::chrono::seconds(15)));

    struct Step
    {
        const char *what;
        std::function<void()> act;
        bool running;
    };
    // Each pop closes the route pushed by the step before it.
    const Step steps[] = {
        {"a page above",
         [&] {
             pushAndForget(navigator, Route{QStringLiteral("above"), QStringLiteral("EmptyImage"), {}});
         },
         false},
        {"that page closed", [&] { navigator.pop(); }, true},
        {"a dialog above",
         [&] {
             pushAndForget(navigator,
                           Route{QStringLiteral("dialog"), QStringLiteral("EmptyImage"), {}, RouteKind::dialog});
         },
         true},
        {"the dialog closed", [&] { navigator.pop(); }, true},
        {"the background", [] { AppLifecycle::instance()->send(LifecycleState::paused); }, false},
        {"the foreground again", [] { AppLifecycle::instance()->send(LifecycleState::resumed); }, true},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_TRUE(ui->waitUntil([&] { return controller && controller->running() == step.running; }));
        ASSERT_TRUE(controller);
        // With a page above, for example, running() is false while playing() must still be true.
        EXPECT_TRUE(controller->playing());
    }
}
