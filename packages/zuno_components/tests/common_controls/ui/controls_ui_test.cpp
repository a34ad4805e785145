/*
 * Loads small QML scenes into a window, taps them by their visible text and checks what is shown
 * and what the controls report. Scenes that record callbacks append them to a property of their
 * root item, which the test reads back through the returned pointer. Most checks after a tap wait
 * for a result, because the controls may need event processing or an animation to get there. Each
 * test gets a fresh fixture, so no open tile or panel carries over to the next.
 */
#include "controls_fixture.h"

#include <QColor>
#include <QQmlEngine>
#include <QQmlError>
#include <QVariantList>

using namespace zuno;
using zuno::test::ControlsUiTest;

// Tile A, then tile B: A closes and B opens; B again: nothing is open; a disabled tile never opens.
TEST_F(ControlsUiTest, TheTileListOpensOneTileAtATimeAndADisabledTileNever)
{
    // The index picks both texts and disables the third tile, so "C" is the one that must stay
    // shut. The returned item is not kept; a scene that failed to load stops the test at the wait
    // for "A".
    show(R"(
        ExpandedTileList {
            width: 375; height: 700
            itemCount: 3
            itemBuilder: ExpandedTile {
                required property int index
                titleText: ["A", "B", "C"][index]
                enabled: index !== 2
                content: ZunoText { text: ["A", "B", "C"][index] + " body" }
            }
        })");
    ASSERT_TRUE(ui.waitForText(QStringLiteral("A")));
    EXPECT_FALSE(shown("A body"));

    ASSERT_TRUE(ui.tap(QStringLiteral("A")));
    EXPECT_TRUE(ui.waitForText(QStringLiteral("A body")));
    ASSERT_TRUE(ui.tap(QStringLiteral("B")));
    EXPECT_TRUE(ui.waitForText(QStringLiteral("B body")));
    EXPECT_TRUE(ui.waitForTextGone(QStringLiteral("A body")));
    ASSERT_TRUE(ui.tap(QStringLiteral("B")));
    EXPECT_TRUE(ui.waitForTextGone(QStringLiteral("B body")));

    // The result of the tap is left unchecked, as what matters is that no body appears, whether or
    // not the tap was delivered.
    ui.tap(QStringLiteral("C"));
    zuno::test::processEvents();
    // Expects the wait to run out, so a passing run spends the full 400 ms here; a body that
    // opened late would still be caught.
    EXPECT_FALSE(ui.waitForText(QStringLiteral("C body"), std::chrono::milliseconds(400)));
}

// The panel list reports the open panel closing before the tapped one opening; only one body shows.
TEST_F(ControlsUiTest, ThePanelListReportsInOrderAndShowsOneBody)
{
    // Callbacks are collected with concat and an assignment, which gives the property a new array
    // each time. The values 7 and 8 differ from the positions 0 and 1 on purpose of the check
    // below: the callback must carry the position, not the value.
    auto *root = show(R"(
        Item {
            property var reported: []
            width: 375; height: 700
            ZunoExpansionPanelList {
                width: parent.width
                onExpansionCallback: (index, isExpanded) => parent.reported = parent.reported.concat([[index, isExpanded]])
                ZunoExpansionPanelRadio {
                    value: 7; canTapOnHeader: true
                    headerBuilder: ZunoText { text: "Panel 1" }
                    body: ZunoText { text: "Body 1" }
                }
                ZunoExpansionPanelRadio {
                    value: 8; canTapOnHeader: true
                    headerBuilder: ZunoText { text: "Panel 2" }
                    body: ZunoText { text: "Body 2" }
                }
            }
        })");
    ASSERT_TRUE(root);
    ASSERT_TRUE(ui.waitForText(QStringLiteral("Panel 1")));
    ASSERT_TRUE(ui.tap(QStringLiteral("Panel 1")));
    EXPECT_TRUE(ui.waitForText(QStringLiteral("Body 1")));
    ASSERT_TRUE(ui.tap(QStringLiteral("Panel 2")));
    EXPECT_TRUE(ui.waitForText(QStringLiteral("Body 2")));
    EXPECT_TRUE(ui.waitForTextGone(QStringLiteral("Body 1")));

    // The first tap gives [0, true]. The second gives [0, false] and then [1, true], so a listener
    // that keeps one open index must see the close before the open.
    const QVariantList expected{QVariantList{0, true}, QVariantList{0, false}, QVariantList{1, true}};
    QVariantList reported;
    // Turns each recorded call into a QVariantList, so that nested lists are compared with nested
    // lists.
    for (const QVariant &call : root->property("reported").toList())
        reported << QVariant(call.toList());
    EXPECT_EQ(reported, expected);
}

// A panel's property bound to another follows it, and no binding is woken by its own write (one
// change signal for all of them made a loop of `canTapOnHeader: !checked`).
TEST_F(ControlsUiTest, APanelsPropertiesBoundToItsCheckedStateFollowItWithoutALoop)
{
    QStringList warnings;
    // Connected before the scene loads, so a binding loop reported during creation is collected as
    // well as one caused by the later writes.
    QObject::connect(&ui.engine(), &QQmlEngine::warnings, [&](const QList<QQmlError> &errors) {
        for (const QQmlError &error : errors)
            warnings << error.toString();
    });
    // The panel is held in a property and belongs to no list, so nothing but the test writes its
    // checked state.
    auto *root = show(R"(
        Item {
            property ZunoExpansionPanelRadio panel: ZunoExpansionPanelRadio {
                id: panel
                canTapOnHeader: !panel.checked
                elevation: panel.checked ? 3 : 0
                backgroundColor: panel.checked ? "red" : "blue"
            }
        })");
    ASSERT_TRUE(root);
    auto *panel = root->property("panel").value<QObject *>();
    ASSERT_TRUE(panel);
    // Goes both ways and back, so each binding has to follow a rise and a fall: checked gives
    // false, 3 and red, unchecked gives true, 0 and blue.
    for (const bool checked : {true, false, true}) {
        panel->setProperty("checked", checked);
        EXPECT_EQ(panel->property("canTapOnHeader").toBool(), !checked);
        EXPECT_EQ(panel->property("elevation").toDouble(), checked ? 3 : 0);
        EXPECT_EQ(panel->property("backgroundColor").value<QColor>(), QColor(checked ? "red" : "blue"));
    }
    EXPECT_EQ(warnings, QStringList()) << warnings.join(QLatin1Char('\n')).toStdString();
}

// A panel opens and closes by growing and shrinking over its animation, not at once: just after
// the tap the card is between its two heights, then it settles on the other.
TEST_F(ControlsUiTest, APanelGrowsAndShrinksRatherThanSnapping)
{
    // The body is an empty item of fixed height, which makes the open card exactly 200 taller than
    // the closed one.
    ASSERT_TRUE(show(R"(
        Item {
            ZunoExpansionPanelList {
                width: 375
                animationDuration: 200
                ZunoExpansionPanelRadio {
                    value: 1; canTapOnHeader: true
                    headerBuilder: ZunoText { text: "Panel" }
                    body: Item { implicitHeight: 200 }
                }
            }
        })"));
    QQuickItem *card = ui.findByObjectName(QStringLiteral("panel-card-0"));
    ASSERT_TRUE(card);
    ASSERT_TRUE(ui.waitForText(QStringLiteral("Panel")));
    const qreal closed = card->height();
    // Measured only after the header text is shown; a height of 0 would mean the card had no
    // layout yet and would spoil both targets.
    ASSERT_GT(closed, 0);
    const qreal open = closed + 200;

    ASSERT_TRUE(ui.tap(QStringLiteral("Panel")));
    // Has to follow the tap directly: once the 200 ms animation is over, the card stands at its
    // full height and this check fails.
    EXPECT_LT(card->height(), open) << "not snapped open";
    EXPECT_TRUE(ui.waitUntil([&] { return card->height() == open; })) << card->height();

    ASSERT_TRUE(ui.tap(QStringLiteral("Panel")));
    // The same limit applies on the way back, which starts from the fully open height awaited
    // above.
    EXPECT_GT(card->height(), closed) << "not snapped shut";
    EXPECT_TRUE(ui.waitUntil([&] { return card->height() == closed; })) << card->height();
}

// The middle button is Pause while playing and Play otherwise; each button calls its own action.
TEST_F(ControlsUiTest, ThePlayerRowShowsPauseWhilePlayingAndCallsItsActions)
{
    // The handlers only record their names and leave playing alone, so the middle button still
    // reads "Pause" after it is tapped.
    auto *root = show(R"(
        Item {
            property bool playing: false
            property var calls: []
            width: 375; height: 300
            VideoPlayerControls {
                width: parent.width
                isPlaying: parent.playing
                onTapPrevious: parent.calls = parent.calls.concat(["previous"])
                onDoubleTapPrevious: parent.calls = parent.calls.concat(["double previous"])
                onTapPlay: parent.calls = parent.calls.concat(["play"])
                onTapForward: parent.calls = parent.calls.concat(["forward"])
            }
        })");
    ASSERT_TRUE(root);
    EXPECT_TRUE(ui.waitForText(QStringLiteral("Play")));
    EXPECT_FALSE(shown("Pause"));
    root->setProperty("playing", true);
    EXPECT_TRUE(ui.waitForText(QStringLiteral("Pause")));
    EXPECT_FALSE(shown("Play"));

    ASSERT_TRUE(ui.tap(QStringLiteral("Pause")));
    ASSERT_TRUE(ui.tap(QStringLiteral("Next")));
    ASSERT_TRUE(ui.tap(QStringLiteral("Previous")));
    // Waits for the number of calls before comparing their order, since Previous also has a
    // double-tap action and its single tap need not be reported at once.
    EXPECT_TRUE(ui.waitUntil([&] { return root->property("calls").toStringList().size() == 3; }));
    // The middle button reports "play" even when it reads "Pause", and one tap on Previous must
    // not count as a double tap.
    EXPECT_EQ(root->property("calls").toStringList(), (QStringList{"play", "forward", "previous"}));
}
