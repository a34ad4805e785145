#include "common_controls/expanded_tile_list_state.h"
#include "common_controls/expansion_panel_list_state.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QVariantList>

#include <utility>
#include <vector>

using namespace zuno;

namespace {

std::vector<bool> openTiles(ExpandedTileListState &list)
{
    std::vector<bool> open;
    for (int i = 0; i < list.itemCount(); ++i)
        open.push_back(list.controllerAt(i)->isExpanded());
    return open;
}

std::vector<std::pair<int, bool>> reports(const QSignalSpy &spy)
{
    std::vector<std::pair<int, bool>> out;
    for (const auto &call : spy)
        out.emplace_back(call.at(0).toInt(), call.at(1).toBool());
    return out;
}

} // namespace

// Tapping A then B: A closes and B opens; tapping B again closes it and no tile is open.
TEST(ExpandedTileListTest, OpensOneTileAtATime)
{
    ExpandedTileListState list;
    list.setItemCount(3);
    EXPECT_EQ(openTiles(list), (std::vector<bool>{false, false, false}));

    list.tap(0);
    EXPECT_EQ(openTiles(list), (std::vector<bool>{true, false, false}));
    list.tap(1);
    EXPECT_EQ(openTiles(list), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(list.openedCount(), 1);
    list.tap(1);
    EXPECT_EQ(openTiles(list), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(list.openedCount(), 0);

    // The controllers are made once, for the first count, and kept.
    ExpandedTileController *first = list.controllerAt(0);
    list.setItemCount(5);
    EXPECT_EQ(list.itemCount(), 3);
    EXPECT_EQ(list.controllerAt(0), first);
    EXPECT_EQ(list.controllerAt(3), nullptr);
}

// A collapse of a closed tile still tells its listeners (the tile redraws on every change).
TEST(ExpandedTileListTest, EveryChangeOfAControllerIsTold)
{
    ExpandedTileController controller;
    QSignalSpy changed(&controller, &ExpandedTileController::changed);
    controller.collapse();
    controller.toggle();
    controller.toggle();
    EXPECT_EQ(changed.count(), 3);
    EXPECT_FALSE(controller.isExpanded());
}

// Tapping the open panel closes it and reports (its position, false); tapping another panel
// reports (the old open one, false) and then (the new one, true). Panels are known by value.
TEST(ExpansionPanelListTest, ReportsTheClosingPanelBeforeTheTappedOne)
{
    ExpansionPanelListState list;
    QSignalSpy spy(&list, &ExpansionPanelListState::expansionCallback);
    const QVariantList values{10, 20, 30};

    struct Step
    {
        int tap;
        std::vector<std::pair<int, bool>> reported;
        bool hasOpen;
        int openValue;
    };
    const std::vector<Step> steps{
        {0, {{0, true}}, true, 10},  {0, {{0, false}}, false, 0},
        {1, {{1, true}}, true, 20},  {2, {{1, false}, {2, true}}, true, 30},
        {2, {{2, false}}, false, 0},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.tap);
        spy.clear();
        list.tap(step.tap, values);
        EXPECT_EQ(reports(spy), step.reported);
        EXPECT_EQ(list.hasOpenPanel(), step.hasOpen);
        if (step.hasOpen) {
            EXPECT_EQ(list.openPanelValue(), step.openValue);
        }
    }
}

// A panel open from the start reports nothing; the first tap elsewhere closes it as a tapped
// one would have been closed.
TEST(ExpansionPanelListTest, AnInitiallyOpenPanelReportsNothingUntilATap)
{
    ExpansionPanelListState list;
    QSignalSpy spy(&list, &ExpansionPanelListState::expansionCallback);
    const QVariantList values{10, 20, 30};
    list.openInitially(20);
    EXPECT_TRUE(list.isOpen(20));
    EXPECT_EQ(spy.count(), 0);

    list.tap(2, values);
    EXPECT_EQ(reports(spy), (std::vector<std::pair<int, bool>>{{1, false}, {2, true}}));
    spy.clear();
    list.openInitially(30);
    list.tap(2, values);
    EXPECT_EQ(reports(spy), (std::vector<std::pair<int, bool>>{{2, false}}));
    EXPECT_FALSE(list.hasOpenPanel());
}

// Values are ids from the server: two that differ only above 32 bits are two panels.
TEST(ExpansionPanelListTest, PanelsKnownByWholeIds)
{
    ExpansionPanelListState list;
    const QVariantList values{1.0, 4294967297.0};
    list.tap(1, values);
    EXPECT_TRUE(list.isOpen(4294967297.0));
    EXPECT_FALSE(list.isOpen(1.0));
    EXPECT_EQ(list.openPanelValue(), 4294967297.0);
}
