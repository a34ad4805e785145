/*
 * Checks how one theme map turns into another, first as a mix at a given fraction and then over
 * time. blendTheme is called with fixed fractions, so most results can be compared exactly.
 * ThemeTransition is driven through setTarget and observed through running() and value(), which
 * together show whether a change was animated or taken over at once.
 */
#include "qml/theme_transition.h"

#include "support/async.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QVariantMap>

using namespace zuno;

namespace {

TEST(ThemeTransition, ColoursMixMapsFollowKeyByKeyTheRestSwitchesAtOnce)
{
    // The entries cover one rule each: two colours, a nested map, a plain number, a colour that
    // replaces an unset value and, in `to` alone, a new key.
    const QVariantMap from{{"primary", QColor(0, 0, 0)},
                           {"appBar", QVariantMap{{"backgroundColor", QColor(255, 0, 0, 0)}}},
                           {"radius", 50},
                           {"dashboardBackground", QVariant()}};
    const QVariantMap to{{"primary", QColor(200, 100, 50)},
                         {"appBar", QVariantMap{{"backgroundColor", QColor(255, 0, 0, 255)}}},
                         {"radius", 8},
                         {"dashboardBackground", QColor(1, 2, 3)},
                         {"added", QColor(9, 9, 9)}};
    const QVariantMap half = blendTheme(from, to, 0.5).toMap();
    EXPECT_EQ(half.value("primary").value<QColor>(), QColor(100, 50, 25));
    // Alpha runs from 0 to 255 and an 8-bit half is 127 or 128, so alphaF() may miss 0.5 by about
    // 0.002.
    EXPECT_NEAR(half.value("appBar").toMap().value("backgroundColor").value<QColor>().alphaF(), 0.5, 0.01);
    EXPECT_EQ(half.value("radius"), QVariant(8)) << "not a colour: at once";
    EXPECT_EQ(half.value("dashboardBackground").value<QColor>(), QColor(1, 2, 3)) << "a colour that appears";
    EXPECT_EQ(half.value("added").value<QColor>(), QColor(9, 9, 9));
    EXPECT_EQ(blendTheme(from, to, 0).toMap().value("primary").value<QColor>(), QColor(0, 0, 0));
    // At 1 the result must equal the target as a whole, including the key that `from` lacks.
    EXPECT_EQ(blendTheme(from, to, 1), QVariant(to));
}

TEST(ThemeTransition, TheFirstThemeAtOnceAChangeOverItsDuration)
{
    ThemeTransition transition;
    transition.setTarget(QVariantMap{{"primary", QColor(0, 0, 0)}});
    EXPECT_FALSE(transition.running());
    EXPECT_EQ(transition.value().toMap().value("primary").value<QColor>(), QColor(0, 0, 0));

    // The clock starts before setTarget, so it can only overstate the run, and the lower bound
    // below holds on a slow machine too.
    QElapsedTimer clock;
    clock.start();
    transition.setTarget(QVariantMap{{"primary", QColor(200, 200, 200)}});
    EXPECT_TRUE(transition.running());
    EXPECT_EQ(transition.value().toMap().value("primary").value<QColor>(), QColor(0, 0, 0)) << "starts where it was";
    ASSERT_TRUE(zuno::test::waitUntil([&] { return !transition.running(); }, std::chrono::seconds(2)));
    EXPECT_GE(clock.elapsed(), 180);
    EXPECT_EQ(transition.value().toMap().value("primary").value<QColor>(), QColor(200, 200, 200));
}

// The theme singletons bind to an empty theme until their holder reports: the real one must be
// on the first frame, not an animation tick later (start-up drew two frames without colours).
TEST(ThemeTransition, AThemeAfterTheEmptyPlaceholderAtOnce)
{
    ThemeTransition transition;
    transition.setTarget(QVariantMap{});
    transition.setTarget(QVariantMap{{"primary", QColor(10, 20, 30)}});
    EXPECT_FALSE(transition.running());
    EXPECT_EQ(transition.value().toMap().value("primary").value<QColor>(), QColor(10, 20, 30));
}

} // namespace
