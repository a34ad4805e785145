// A long workout session played to its end by a manual clock: resident memory after the last
// move against after the first (the goal is at most 1.05: every screen frees its count-down and
// its views when the next one replaces it). The workout (40 moves) comes from a loopback server.
// Run it with a display (xvfb-run -a bench/...).

#include "bench_support.h"
#include "channel/channel_name.h"
#include "channel/host_platform.h"
#include "channel/in_process_messenger.h"
#include "channel/method_channel.h"
#include "features/workout/provider/buildr_session_loading_controller.h"
#include "features/workout/provider/session_builder_actions.h"
#include "features/workout/provider/session_countdown.h"
#include "features/workout/provider/workout_clock.h"
#include "features/workout/provider/workout_routes.h"
#include "features/workout/provider/workout_session_controller.h"
#include "features/workout/provider/workout_session_screen.h"
#include "module_runtime.h"
#include "timer/manual_timer_driver.h"

#include <httplib.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace {

using zuno::bench::NoHost;
using zuno::bench::residentKiB;

// 4 blocks of 5 exercises, 2 rounds each: 40 moves.
std::string workoutJson()
{
    std::string blocks;
    // A block's two repetitions are what turn 20 exercises into 40 moves. main compares its count
    // with 40 at the end, so a change to any of these loops or to the repetitions has to be
    // carried there.
    for (int b = 0; b < 4; ++b) {
        std::string exercises;
        for (int e = 0; e < 5; ++e) {
            // Numbers the exercises 1 to 20 across the blocks: b = 2, e = 3 gives 14.
            const std::string id = std::to_string(b * 5 + e + 1);
            exercises += std::string(e ? "," : "") + R"({"reps": 1, "rest": 0, "sets": 1, "duration": 30,
                "is_amrap": false, "is_timed": true, "exercise_id": )" +
                         id + R"(, "exercise_type": "t", "exercise_data": {"name": "Exercise )" + id + R"("}})";
        }
        blocks += std::string(b ? "," : "") + R"({"block_name": "Block )" + std::to_string(b + 1) +
                  R"(", "number_of_repetitions": 2, "exercises": [)" + exercises + "]}";
    }
    return R"({"success": true, "result": {"id": 1, "partner_id": 1, "created_at": "2024-05-01T10:00:00Z",
        "updated_at": "2024-05-01T10:00:00Z", "workout_template_body": {"workout_name": "Long",
        "workout_duration": 60, "workout_modality": "Strength", "workout_description": "d",
        "workout_area_of_body": "Full Body", "workout_blocks": [)" +
           blocks + "]}}}";
}

// Runs the event loop until the condition holds, and returns false on timeout. The condition is
// tested first, so if it already holds no events are processed.
bool spinUntil(const std::function<bool()> &done, std::chrono::milliseconds timeout = std::chrono::seconds(20))
{
    QDeadlineTimer deadline(timeout);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        // Handles events for at most about 10 ms, so that the condition and the deadline are
        // looked at again soon.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    using namespace zuno;

    httplib::Server server;
    const std::string body = workoutJson();
    server.Get(R"(/api/v1/workout_templates/(\d+)/generate_workout)",
               [&](const httplib::Request &, httplib::Response &res) { res.set_content(body, "application/json"); });
    // Registered after the workout route, because httplib takes the first pattern that matches.
    server.Get(".*", [](const httplib::Request &, httplib::Response &res) { res.status = 404; });
    // Bound before the thread starts, so the port is known when the settings below are written.
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { server.listen_after_bind(); });

    InProcessMessengerPair pair;
    MethodChannel host(QString(kResultChannelName), pair.hostSide());
    NoHost platform;
    QQmlEngine engine;
    // Held by pointer so that it can be dropped before the server is stopped and before the engine
    // goes.
    auto runtime = std::make_unique<ModuleRuntime>(pair.moduleSide(), platform, ModuleSettings{}, engine);
    QQuickWindow window;
    window.resize(375, 812);
    QQmlComponent component(&engine, ModuleRuntime::rootUrl());
    std::unique_ptr<QObject> root(component.create());
    if (auto *item = qobject_cast<QQuickItem *>(root.get())) {
        item->setParentItem(window.contentItem());
        item->setSize(window.size());
    }
    window.show();

    Container &container = runtime->container();
    // Time in the session moves only through advance(), so the moves need not be waited out. The
    // clock is installed before the host's call starts the workout.
    auto clock = std::make_shared<ManualTimerDriver>();
    container.read(workout::workoutClockProvider.notifier())->use(clock);
    const auto configured = host.invokeMethod(
        QStringLiteral("getResult"),
        QStringLiteral(R"({"apiKey": "k", "userId": "u", "theme": {}, "apiBaseUrl": "http://127.0.0.1:%1",)"
                       R"( "startingPage": "workout", "workoutId": 1})")
            .arg(port));
    Navigator &navigator = runtime->navigator();
    spinUntil([&] { return navigator.top() == SessionLoadingPage::route(); });
    // Waits for the loading controller to exist before its pause is skipped; the clock should not
    // move ahead of it.
    spinUntil([&] { return container.exists(workout::buildrSessionLoadingControllerProvider); });
    clock->advance(workout::kBuildrSessionPause);
    if (!spinUntil([&] { return navigator.top() == SessionDetailsPage::route(); })) {
        std::fprintf(stderr, "the overview did not open\n");
        std::fflush(stderr);
        return 1;
    }
    workout::startWorkoutSession(container);
    spinUntil([&] { return container.exists(workout::workoutSessionControllerProvider); });

    // -1 stands for "not measured"; the ratio is then printed as 0.
    long afterFirst = -1;
    long afterLast = -1;
    int moves = 0;
    // The bound only stops a session that never reaches its end; normally the completion screen
    // breaks the loop.
    for (int step = 0; step < 1000; ++step) {
        auto controller = container.read(workout::workoutSessionControllerProvider.notifier());
        // The serial identifies the current screen: it picks out that screen's count-down and,
        // further down, shows that the next one has arrived.
        const qint64 serial = controller->serial();
        const workout::SessionScreen screen = workout::sessionScreen(controller->state(), serial);
        if (screen.kind == QLatin1String("sessionComplete"))
            break;
        // Let the screen draw and its count-down start before time moves.
        spinUntil([&] { return container.exists(workout::sessionCountdownProvider(serial)); });
        QCoreApplication::processEvents();
        if (screen.kind == QLatin1String("showExercise")) {
            ++moves;
            // Both readings are taken with an exercise on screen, so like is compared with like.
            // Screens of other kinds are passed through without being counted.
            if (moves == 1)
                afterFirst = residentKiB();
            if (screen.lastMove)
                afterLast = residentKiB();
        }
        clock->advance(std::chrono::milliseconds(screen.countdownMs));
        // Without this wait the next round could meet the same screen again and count its move
        // twice.
        spinUntil(
            [&] { return container.read(workout::workoutSessionControllerProvider.notifier())->serial() != serial; });
    }

    std::printf("workout session: %d moves, resident after the first move %ld KiB, after the last %ld KiB, "
                "ratio %.3f (goal <= 1.05)\n",
                moves, afterFirst, afterLast, afterFirst > 0 ? double(afterLast) / double(afterFirst) : 0.0);
    std::fflush(stdout);

    // The views go before the runtime they use. Stopping the server makes listen_after_bind
    // return, which lets the join finish.
    root.reset();
    runtime.reset();
    server.stop();
    serving.join();
    // The exit code reflects only the number of moves; the memory ratio is printed for the reader
    // and not enforced.
    return moves == 40 ? 0 : 1;
}
