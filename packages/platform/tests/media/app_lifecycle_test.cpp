#include "media/app_lifecycle.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace zuno;

// "paused" is the background; inactive (a window without focus) is still the foreground, so it
// tells neither paused nor resumed.
TEST(AppLifecycleTest, TellsPausedAndResumedOnlyWhenTheBackgroundIsEnteredOrLeft)
{
    auto &lifecycle = AppLifecycle::instance();
    lifecycle.simulate(AppLifecycle::State::resumed);
    QStringList told;
    auto a = QObject::connect(&lifecycle, &AppLifecycle::paused, [&] { told << QStringLiteral("paused"); });
    auto b = QObject::connect(&lifecycle, &AppLifecycle::resumed, [&] { told << QStringLiteral("resumed"); });

    using S = AppLifecycle::State;
    for (S s : {S::inactive, S::resumed, S::paused, S::paused, S::inactive, S::resumed})
        lifecycle.simulate(s);

    EXPECT_EQ(told, (QStringList{"paused", "resumed"}));
    EXPECT_TRUE(lifecycle.foreground());
    QObject::disconnect(a);
    QObject::disconnect(b);
}
