/*
 * Checks how AppLifecycle folds the platform's four application states into three and when it
 * tells its listeners. States arrive in three ways: as an enum through send, as text through send,
 * or from the application's own applicationStateChanged signal. The tests share the one instance,
 * so each must leave it resumed for the next.
 */
#include "lifecycle/app_lifecycle.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QSignalSpy>

using namespace zuno;

namespace {

// Back to the foreground after each test: the object lives as long as the application.
class AppLifecycleTest : public ::testing::Test
{
protected:
    void TearDown() override { AppLifecycle::instance()->send(LifecycleState::resumed); }
};

TEST_F(AppLifecycleTest, PlatformStatesMapToThreeStates)
{
    struct Case
    {
        Qt::ApplicationState platform;
        LifecycleState expected;
    };
    const Case cases[] = {
        {Qt::ApplicationActive, LifecycleState::resumed},
        {Qt::ApplicationInactive, LifecycleState::inactive},
        {Qt::ApplicationHidden, LifecycleState::paused},
        {Qt::ApplicationSuspended, LifecycleState::paused},
    };
    for (const Case &c : cases)
        EXPECT_EQ(lifecycleStateOf(c.platform), c.expected) << c.platform;
}

TEST_F(AppLifecycleTest, SentStatesNotifyOnceAndTheForegroundOnlyWhenItChanges)
{
    AppLifecycle *lifecycle = AppLifecycle::instance();
    ASSERT_EQ(lifecycle, AppLifecycle::instance()) << "one per application";
    // Sent before the spies are attached, so both counts start at zero from a known state.
    lifecycle->send(LifecycleState::resumed);
    QSignalSpy states(lifecycle, &AppLifecycle::stateChanged);
    QSignalSpy foreground(lifecycle, &AppLifecycle::foregroundChanged);

    lifecycle->send(LifecycleState::inactive);
    EXPECT_TRUE(lifecycle->foreground()) << "an inactive application is still shown";
    EXPECT_EQ(foreground.count(), 0);
    EXPECT_TRUE(lifecycle->send(QStringLiteral("paused")));
    EXPECT_FALSE(lifecycle->foreground());
    EXPECT_EQ(lifecycle->stateName(), QStringLiteral("paused"));
    lifecycle->send(LifecycleState::paused);
    EXPECT_FALSE(lifecycle->send(QStringLiteral("Paused"))) << "names are exact";
    lifecycle->send(LifecycleState::resumed);

    EXPECT_EQ(states.count(), 3) << "inactive, paused, resumed; a repeated state says nothing";
    // Only paused and the resumed after it flip the foreground: the first gives false, the second
    // true, while inactive counts as a state change alone.
    ASSERT_EQ(foreground.count(), 2);
    EXPECT_EQ(foreground.at(0).at(0).toBool(), false);
    EXPECT_EQ(foreground.at(1).at(0).toBool(), true);
}

TEST_F(AppLifecycleTest, FollowsThePlatformsReports)
{
    AppLifecycle *lifecycle = AppLifecycle::instance();
    // What the platform integration delivers when the application goes to the background.
    Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationSuspended);
    // No event loop runs between the emit and this check, so the state has to follow before the
    // emit returns.
    EXPECT_EQ(lifecycle->state(), LifecycleState::paused);
    Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_EQ(lifecycle->state(), LifecycleState::resumed);
}

} // namespace
