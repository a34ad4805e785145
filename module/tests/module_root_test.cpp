/*
 * Checks the root controller at two levels: alone, on a container whose host services and
 * navigator belong to the test, and inside the module's real window. Without a view, a test writes
 * module keys, flushes the container, and reads the controller's flags or the calls the host
 * recorded. The controller must be started on a container before its flags mean anything, and the
 * host and navigator must outlive that container. Leaving the module is asynchronous, so it is
 * awaited, while flag changes are read directly.
 */
#include "module_ui_fixture.h"

#include "features/assessments/provider/assessments_routes.h"
#include "features/directory/view/directory_routes.h"
#include "features/workout/provider/workout_routes.h"
#include "navigation/navigator_provider.h"
#include "persistence/module_keys.h"
#include "root/module_root_controller.h"
#include "services/host_providers.h"

#include "support/async.h"
#include "support/recording_host.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

using namespace zuno;
using zuno::test::RecordingHost;
using zuno::test::waitUntil;

namespace {

// The root's rules without a view: a container with the host's services and a navigator.
class ModuleRootControllerTest : public ::testing::Test
{
protected:
    // Started after all members exist. A signal spy made in a test body therefore counts the
    // changes that come later, not those of the start.
    ModuleRootControllerTest() { controller.start(*container); }

    // flush hands the changed keys on at once, so a caller can check the controller in the next
    // line without running the event loop.
    void setPrimaryColor(const QString &colour)
    {
        ModuleKeys::Changes changes;
        changes.primaryColor = colour;
        container->read(moduleKeysManagerProvider.notifier())->replace(changes);
        container->flush();
    }
    // The pop is awaited but the result is not, so the counters have to be recorded by the time
    // the pop is seen.
    bool leftTheModule() const
    {
        return waitUntil([&] { return host.popCount() == 1; }) &&
               !host.argumentsOf(QStringLiteral("receiveResult")).isEmpty();
    }

    // Order matters: the container's overrides hold the addresses of the host and the navigator,
    // so both come first and, since members are destroyed in reverse, go last.
    RecordingHost host;
    Navigator navigator{DirectoryPage::route(), QStringLiteral("key-directory")};
    // Held by pointer so that a test can destroy it while the controller and the navigator live
    // on.
    std::unique_ptr<Container> container = std::make_unique<Container>(std::vector<Override>{
        binaryMessengerProvider.overrideWithValue(&host.moduleMessenger()),
        hostPlatformProvider.overrideWithValue(&host.platform()), navigatorProvider.overrideWithValue(&navigator)});
    ModuleRootController controller;
};

TEST_F(ModuleRootControllerTest, StyleWaitsForTheFirstFrameOnlyWhileTheDirectoryIsAlone)
{
    EXPECT_EQ(controller.navigator(), &navigator);
    EXPECT_FALSE(controller.styleNeeded()) << "the directory alone has no control";

    QSignalSpy needed(&controller, &ModuleRootController::styleNeededChanged);
    navigator.push(AssessmentsPage::route());
    EXPECT_TRUE(controller.styleNeeded()) << "a page with controls";
    navigator.pop();
    EXPECT_TRUE(controller.styleNeeded()) << "a loaded style stays";
    // The push raised the flag and the pop did not lower it, so the signal came once for the two
    // moves.
    EXPECT_EQ(needed.count(), 1);

    // Another first page than the directory wants it at once.
    navigator.setKey(QStringLiteral("key-minis"), SessionsPage::route());
    // The first controller already needs the style and keeps it, so a new one is started to see
    // what another first page asks for from the beginning.
    ModuleRootController other;
    other.start(*container);
    EXPECT_TRUE(other.styleNeeded());
}

TEST_F(ModuleRootControllerTest, ThemeFailureCoversThePagesUntilMended)
{
    QSignalSpy failed(&controller, &ModuleRootController::themeFailedChanged);
    setPrimaryColor(QStringLiteral("blue"));
    EXPECT_TRUE(controller.themeFailed());
    EXPECT_TRUE(controller.styleNeeded()) << "the error screen has a button";
    setPrimaryColor(QStringLiteral("#123456"));
    EXPECT_FALSE(controller.themeFailed());
    // One signal for the failure and one for the recovery. "blue" is refused as a primary colour
    // here, whereas "#123456" is accepted.
    EXPECT_EQ(failed.count(), 2);
}

TEST_F(ModuleRootControllerTest, BackKeyLeavesOnlyOverTheErrorScreen)
{
    // `leaves` is also the expected return value: true means the controller took the key, false
    // lets it go on to others. Tab is passed on even over the error screen.
    const struct
    {
        bool themeFails;
        Qt::Key key;
        bool leaves;
    } cases[] = {
        {false, Qt::Key_Escape, false}, // the navigator's own back
        {true, Qt::Key_Tab, false},
        {true, Qt::Key_Back, true},
        {true, Qt::Key_Escape, true},
    };
    // Every case has its own host, navigator and container, so the pop count starts at zero and no
    // theme failure carries over.
    for (const auto &c : cases) {
        RecordingHost caseHost;
        Navigator caseNavigator{DirectoryPage::route()};
        Container caseContainer{{binaryMessengerProvider.overrideWithValue(&caseHost.moduleMessenger()),
                                 hostPlatformProvider.overrideWithValue(&caseHost.platform()),
                                 navigatorProvider.overrideWithValue(&caseNavigator)}};
        ModuleRootController root;
        root.start(caseContainer);
        if (c.themeFails) {
            ModuleKeys::Changes changes;
            changes.primaryColor = QStringLiteral("blue");
            caseContainer.read(moduleKeysManagerProvider.notifier())->replace(changes);
            caseContainer.flush();
        }
        EXPECT_EQ(root.keyPressed(c.key), c.leaves) << c.key;
        // That nothing happens can only be shown by giving it time: the cases that stay run the
        // event loop for 50 ms and expect no pop.
        if (c.leaves)
            EXPECT_TRUE(waitUntil([&] { return caseHost.popCount() == 1; })) << c.key;
        else
            EXPECT_FALSE(waitUntil([&] { return caseHost.popCount() > 0; }, std::chrono::milliseconds(50))) << c.key;
    }
}

TEST_F(ModuleRootControllerTest, BackOnTheFirstPageLeavesTheModule)
{
    // back() on the only page returns true, as handled, although nothing was popped: the request
    // goes on to the host.
    EXPECT_TRUE(navigator.back());
    EXPECT_TRUE(leftTheModule());
}

// QML items may outlive the root container: what reaches the controller then does nothing.
TEST_F(ModuleRootControllerTest, ContainerGoneFirst)
{
    // The failure is set while the container still exists, so the key below is still claimed as
    // one over the error screen, yet no call reaches the host.
    setPrimaryColor(QStringLiteral("blue"));
    container.reset();
    EXPECT_TRUE(controller.keyPressed(Qt::Key_Escape));
    navigator.back();
    EXPECT_FALSE(waitUntil([&] { return host.popCount() > 0; }, std::chrono::milliseconds(50)));
}

TEST_F(ModuleRootControllerTest, FirstFrameIsToldOnceAfterTheWindowsFirstSwap)
{
    QQuickWindow window;
    window.resize(100, 100);
    QSignalSpy shown(&controller, &ModuleRootController::firstFrameShownChanged);
    controller.setWindow(&window);
    // Having a window is not enough: the flag waits for a frame that was really shown.
    EXPECT_FALSE(controller.firstFrameShown());
    window.show();
    ASSERT_TRUE(waitUntil([&] { return controller.firstFrameShown(); }));
    EXPECT_TRUE(controller.styleNeeded());
    // Watches a second frame. frameSwapped can come from the render thread, so the events are
    // processed once more before the count is read; it must still be one.
    QSignalSpy swapped(&window, &QQuickWindow::frameSwapped);
    window.update();
    ASSERT_TRUE(waitUntil([&] { return swapped.count() > 0; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(shown.count(), 1);
}

// In the module's window: the directory's first frame comes before the style; a theme failure
// shows the error screen over the pages, and the system back key there leaves the module.
class ModuleRootUiTest : public zuno::test::ModuleUiTest
{
protected:
    // The controller is an object inside the loaded root, so it is looked up there; null when the
    // root did not load.
    ModuleRootController *controller() const { return root ? root->findChild<ModuleRootController *>() : nullptr; }
};

TEST_F(ModuleRootUiTest, StyleFollowsTheFirstFrameAndTheErrorScreenLeaves)
{
    ASSERT_NE(controller(), nullptr) << ui.errors().toStdString();
    ASSERT_TRUE(ui.waitUntil([&] { return controller()->firstFrameShown(); }));
    EXPECT_TRUE(controller()->styleNeeded());

    // Names no starting page, here or in the later configuration, so the directory stays on the
    // stack beneath the error screen.
    configure(QStringLiteral(R"({"apiKey": "k", "userId": "u", "theme": {}, "primaryColor": "blue"})"));
    ASSERT_TRUE(ui.waitForText(QStringLiteral("GO BACK")));
    EXPECT_TRUE(ui.waitForTextGone(QStringLiteral("Test your moves"))) << "the pages are covered";
    ui.key(Qt::Key_Escape);
    ASSERT_TRUE(ui.waitUntil([&] { return host.popCount() == 1; }));
    EXPECT_FALSE(host.argumentsOf(QStringLiteral("receiveResult")).isEmpty());

    configure(QStringLiteral(R"({"apiKey": "k", "userId": "u", "theme": {}, "primaryColor": "#123456"})"));
    EXPECT_TRUE(ui.waitForText(QStringLiteral("Test your moves"))) << "the stack stayed for a good theme";
}

} // namespace
