/*
 * Presses controls through their accessible press action and compares the effect with that of a
 * tap. Three tests replace the page with inline QML whose root counts or lists the handler calls,
 * find the controls by accessible name and read the root's property back. The last test stays on
 * the module's own pages and follows the navigator's depth and the host's pop count instead. The
 * set-up has the dashboard shown before any of them starts, so each begins from the same page.
 */
#include "module_ui_fixture.h"
#include "routing/zuno_dialog.h"

#include <gtest/gtest.h>

using namespace zuno;
using zuno::test::ModuleUiTest;
using zuno::test::UiHarness;

namespace {

// A screen reader activates controls through their accessible press action, not by a click:
// every tappable control of the furniture must do on "Press" what it does on a tap.
class AccessibilityUiTest : public ModuleUiTest
{
protected:
    void SetUp() override
    {
        // A failed assertion in SetUp makes GoogleTest skip the test body, so the tests use `root`
        // without checking it again.
        ASSERT_NE(root, nullptr) << ui.errors().toStdString();
        configure(withTheme(QStringLiteral(R"(, "startingPage": "movement-health-dashboard")")));
        // The dashboard's text has to be there before a test loads its own page or presses a tile.
        ASSERT_TRUE(ui.waitForText(QStringLiteral("Close")));
    }
};

// Controls that call back the page: each reports its presses in `presses`.
TEST_F(AccessibilityUiTest, EveryTappableControlDoesOnPressWhatATapDoes)
{
    // The handlers append their control's name, so the root's list tells how often and in which
    // order they ran. The buttons report their text and the container its accessibleName, the same
    // strings the lookup below uses.
    ASSERT_TRUE(ui.loadData(R"(
        import QtQuick
        import Zuno.Controls
        Item {
            id: page
            property var presses: []
            function pressed(name) { page.presses = page.presses.concat([name]) }
            Column {
                spacing: 8
                RoundedButton { text: "Info"; iconSource: "assets/icon_info.svg"; onClicked: page.pressed(text) }
                FilledButton { text: "Filled"; onClicked: page.pressed(text) }
                TextButton { text: "Text"; onClicked: page.pressed(text) }
                OutlinedButton { text: "Outlined"; onClicked: page.pressed(text) }
                RoundedContainer {
                    width: 200; height: 40; tappable: true; accessibleName: "Container"
                    onTap: page.pressed(accessibleName)
                }
            }
        })",
                            {}, QUrl(QStringLiteral("qrc:/qt/qml/Zuno/PressTest.qml"))))
        << ui.errors().toStdString();
    const QStringList names{"Info", "Filled", "Text", "Outlined", "Container"};
    for (const QString &name : names) {
        // Names the control in a failure message, which would otherwise be the same for all five
        // rounds.
        SCOPED_TRACE(name.toStdString());
        QQuickItem *control = ui.findByName(name);
        ASSERT_NE(control, nullptr) << ui.visibleTexts().join(" | ").toStdString();
        // Offering the action is checked apart from carrying it out: a screen reader offers what
        // the item lists.
        EXPECT_TRUE(UiHarness::accessibleActions(control).contains(QAccessibleActionInterface::pressAction()));
        ASSERT_TRUE(ui.press(control));
        ASSERT_TRUE(ui.tap(control));
    }
    // Expected is Info, Info, Filled, Filled and so on, ten entries. A press that called its
    // handler twice, or reached a neighbour, would change the list.
    QStringList twice;
    for (const QString &name : names)
        twice << name << name;
    EXPECT_EQ(ui.root()->property("presses").toStringList(), twice) << "one call per press and per tap";
}

TEST_F(AccessibilityUiTest, APressedDisabledButtonDoesNothingACheckableOneTogglesAndSaysSo)
{
    // The two handlers add different amounts, so the sum tells which one ran: 1 would be the
    // disabled button, 10 one press of the checkable one, 20 two of them.
    ASSERT_TRUE(ui.loadData(R"(
        import QtQuick
        import Zuno.Controls
        Item {
            id: page
            property int presses: 0
            Column {
                FilledButton { text: "Submit"; enabled: false; onClicked: page.presses += 1 }
                RoundedButton {
                    text: "Sound"; iconSource: "assets/icon_info.svg"; checkable: true
                    onClicked: page.presses += 10
                }
            }
        })",
                            {}, QUrl(QStringLiteral("qrc:/qt/qml/Zuno/DisabledPressTest.qml"))))
        << ui.errors().toStdString();
    QQuickItem *button = ui.findByName(QStringLiteral("Submit"));
    ASSERT_NE(button, nullptr);
    // The return value is left unchecked; what counts is that the handler did not run.
    ui.press(button);
    EXPECT_EQ(ui.root()->property("presses").toInt(), 0);

    QQuickItem *sound = ui.findByName(QStringLiteral("Sound"));
    ASSERT_NE(sound, nullptr);
    // The state before the press is read too, so that the later "checked" is known to come from
    // the press.
    EXPECT_TRUE(UiHarness::accessibleState(sound).checkable);
    EXPECT_FALSE(UiHarness::accessibleState(sound).checked);
    ASSERT_TRUE(ui.press(sound));
    // The control's property and its accessible state are separate, and the first could change
    // without the second.
    EXPECT_TRUE(sound->property("checked").toBool());
    EXPECT_TRUE(UiHarness::accessibleState(sound).checked) << "the screen reader reads the new state";
    EXPECT_EQ(ui.root()->property("presses").toInt(), 10);
}

// The features' own controls handle the press themselves: below something that takes no input
// (a page under a dialog, a sheet as it leaves) a press must do nothing, as a tap does.
TEST_F(AccessibilityUiTest, FeatureControlsThatTakeNoInputIgnoreAPress)
{
    // Only the Column is disabled; Qt Quick passes that on to its children, which set nothing
    // themselves. With 1 and 10 as amounts, a wrong sum names the control that reacted.
    ASSERT_TRUE(ui.loadData(R"(
        import QtQuick
        import Zuno.Controls
        import Zuno.ExerciseAudio
        import Zuno.Workout
        Item {
            id: page
            property int presses: 0
            Column {
                enabled: false
                CustomRectableButton { text: "20 min"; onTap: page.presses += 1 }
                CircleCheckboxListTile { title: "Form Tips"; width: 300; onChanged: page.presses += 10 }
            }
        })",
                            {}, QUrl(QStringLiteral("qrc:/qt/qml/Zuno/DisabledFeaturePressTest.qml"))))
        << ui.errors().toStdString();
    for (const char *name : {"20 min", "Form Tips"}) {
        QQuickItem *control = ui.findByName(QString::fromLatin1(name));
        ASSERT_NE(control, nullptr) << name;
        ui.press(control);
    }
    EXPECT_EQ(ui.root()->property("presses").toInt(), 0);
}

// The module's own buttons: back pops a pushed page and leaves from the first; the close buttons
// leave; a dialog's close button closes it with false; a dashboard tile opens its page.
TEST_F(AccessibilityUiTest, TheModulesButtonsNavigateOnPress)
{
    ASSERT_TRUE(ui.press(QStringLiteral("Your Sessions")));
    ASSERT_TRUE(ui.waitUntil([&] { return runtime->navigator().depth() == 2; }));
    // Pushed straight through the navigator to get a page with a back button above the sessions
    // page. The depth goes from 2 to 3, back to 2 by the press and to 1 by the pop below.
    runtime->navigator().push(Route{"frame", "StackScaffold", {}, RouteKind::page});
    ASSERT_TRUE(ui.waitUntil([&] { return runtime->navigator().depth() == 3; }));
    ASSERT_TRUE(ui.waitForText(QStringLiteral("Back")));
    ASSERT_TRUE(ui.press(QStringLiteral("Back")));
    ASSERT_TRUE(ui.waitUntil([&] { return runtime->navigator().depth() == 2; }));
    runtime->navigator().pop();
    ASSERT_TRUE(ui.waitUntil([&] { return runtime->navigator().depth() == 1; }));
    // Closing pushed pages stays inside the module; the host has not been asked to leave.
    EXPECT_EQ(host.popCount(), 0);

    // Empty until the dialog has closed, which keeps "no answer yet" apart from the answer false.
    std::optional<QVariant> result;
    // Navigator and result come in as parameters and nothing is captured: a coroutine's frame
    // keeps its parameters, but not the closure's captures.
    auto open = [](Navigator &navigator, std::optional<QVariant> &out) -> QCoro::Task<void> {
        out = co_await ZunoDialog::show(navigator, QStringLiteral("AlertDialogView"), {});
    };
    auto task = open(runtime->navigator(), result);
    ASSERT_TRUE(ui.waitForText(QStringLiteral("Leave without finishing?")));
    QQuickItem *dialogClose = nullptr;
    // The dialog's own, not the covered page's.
    ASSERT_TRUE(ui.waitUntil([&] {
        // The page under the dialog is disabled, so the enabled "Close" is the one to press.
        for (QQuickItem *close : ui.findAllByName(QStringLiteral("Close")))
            if (close->isEnabled())
                dialogClose = close;
        return dialogClose != nullptr;
    }));
    ASSERT_TRUE(ui.press(dialogClose));
    ASSERT_TRUE(ui.waitUntil([&] { return result.has_value(); }));
    EXPECT_EQ(*result, QVariant(false));
    // The next press looks for "Close" by name again and must not find the dialog's while it is
    // leaving.
    ASSERT_TRUE(ui.waitForTextGone(QStringLiteral("Leave without finishing?")));

    ASSERT_TRUE(ui.press(QStringLiteral("Close")));
    EXPECT_TRUE(ui.waitUntil([&] { return host.popCount() == 1; })) << "the dashboard's close button leaves";

    // A second configuration replaces the starting page in the same runtime. The pop count is not
    // reset, so the next exit makes it 2.
    configure(withTheme(QStringLiteral(R"(, "startingPage": "directory")")));
    ASSERT_TRUE(ui.waitForText(QStringLiteral("Open Assessments")));
    ASSERT_TRUE(ui.press(QStringLiteral("Close")));
    EXPECT_TRUE(ui.waitUntil([&] { return host.popCount() == 2; })) << "the app bar's close button leaves";
    ASSERT_TRUE(ui.press(QStringLiteral("Open Assessments")));
    EXPECT_TRUE(ui.waitUntil([&] { return runtime->navigator().depth() == 2; }));
}

} // namespace
