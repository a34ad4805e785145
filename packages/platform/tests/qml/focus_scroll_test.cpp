/*
 * Checks followedPosition on one axis with a table of cases, then with a range that ends before it
 * starts.
 */
#include "qml/focus_scroll.h"

#include <gtest/gtest.h>

using namespace zuno;

namespace {

// One axis of a viewport 100 long whose content can scroll from 0 to 400, margin 10.
TEST(FocusScroll, AViewScrollsJustFarEnoughToShowTheFocusedItem)
{
    struct Case
    {
        // Here start and end are measured from the view's top edge: 120 to 150 at position 0 gives
        // 0 + 150 + 10 - 100 = 60.
        const char *title;
        double position, start, end, expected;
    };
    const Case cases[] = {
        {"inside: stays", 50, 20, 60, 50},
        {"below the fold: its bottom comes up to the margin", 0, 120, 150, 60},
        {"above: its top comes down to the margin", 200, -40, -10, 150},
        {"under the top margin", 200, 5, 30, 195},
        {"taller than the view: its top shows", 0, 50, 300, 40},
        {"at the end: clamped", 380, 90, 130, 400},
        {"at the start: clamped", 5, -30, 0, 0},
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(followedPosition(c.position, c.start, c.end, 100, 0, 400, 10), c.expected) << c.title;
    // The range runs from 0 to -20, and its start wins.
    EXPECT_DOUBLE_EQ(followedPosition(0, 120, 150, 100, 0, -20, 10), 0) << "content shorter than the view";
}

} // namespace
