
#include "sandbox_session.h"

#include <QAccessible>
#include <QQuickItem>

#include <gtest/gtest.h>

using namespace zuno;

namespace {

// The module over the sandbox's content, driven by one kind of input alone: the keyboard, or a
// screen reader's actions.
class OneInputOnly : public test::SandboxSession
{
protected:
    OneInputOnly() : SandboxSession(QStringLiteral("keys-user")) {}

    void start(const char *startingPage) { SandboxSession::start(QLatin1String(startingPage)); }
    // Tab (or Shift+Tab) until the focus is on the control named so; false when a round found none.
    bool tabTo(const QString &name, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        for (int i = 0; i < 80; ++i) {
            if (ui.focusedName() == name)
                return true;
            ui.key(Qt::Key_Tab, modifiers);
        }
        return false;
    }
    bool leftTheModule()
    {
        return ui.waitUntil(
            [&] { return host.popCount() == 1 && host.argumentsOf(QStringLiteral("receiveResult")).size() == 1; });
    }
    QString top() { return runtime->navigator().topName(); }
};

// A series by keys: a tile below the fold opened with Return, the slider moved by the arrows,
// the system back key asking before the series is left, and at the end leaving the module.
TEST_F(OneInputOnly, ASeriesByKeysAlone)
{
    ASSERT_TRUE(sandbox.sandbox().isListening());
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    start("assessments");
    ASSERT_TRUE(ui.waitForText("Lower Body Mobility")) << texts();

    ASSERT_TRUE(tabTo("Upper Body Mobility")) << ui.focusedName().toStdString();
    shot("keys-focused-tile");
    ui.key(Qt::Key_Return);
    ASSERT_TRUE(ui.waitForText("QUESTION 1/3")) << texts();
    ASSERT_TRUE(ui.waitUntil([&] { return ui.findByObjectName("custom-slider") != nullptr; }));
    for (int i = 0; i < 40 && ui.focused() != ui.findByObjectName("custom-slider"); ++i)
        ui.key(Qt::Key_Tab);
    ASSERT_EQ(ui.focused(), ui.findByObjectName("custom-slider"));
    ui.key(Qt::Key_Right);
    ASSERT_TRUE(ui.waitForText("Shoulder height")) << texts();
    ASSERT_TRUE(tabTo("Continue"));
    ui.key(Qt::Key_Space);
    ASSERT_TRUE(ui.waitForText("QUESTION 2/3")) << texts();

    // Back asks first; back on the dialog closes it as its Close does, and the series stays.
    ui.key(Qt::Key_Escape);
    ASSERT_TRUE(ui.waitForText("Leave without finishing?")) << texts();
    EXPECT_EQ(top(), "zuno-dialog");
    ui.key(Qt::Key_Escape);
    ASSERT_TRUE(ui.waitForTextGone("Leave without finishing?"));
    EXPECT_EQ(top(), "assessment-series");
    EXPECT_TRUE(ui.waitForText("QUESTION 2/3"));

    ui.key(Qt::Key_Back);
    ASSERT_TRUE(ui.waitForText("Leave without finishing?"));
    ASSERT_TRUE(tabTo("Leave Anyway"));
    shot("keys-focused-dialog-button");
    ui.key(Qt::Key_Return);
    ASSERT_TRUE(ui.waitUntil([&] { return top() == "assessments"; })) << top().toStdString();
    EXPECT_TRUE(ui.waitUntil([&] { return ui.focusedName() == "Upper Body Mobility"; }))
        << "the focus is back on the tile that opened the series: " << ui.focusedName().toStdString();
    EXPECT_TRUE(host.argumentsOf(QStringLiteral("receiveResult")).isEmpty());

    ui.key(Qt::Key_Escape);
    ASSERT_TRUE(leftTheModule()) << "back on the first page leaves the module with the counters";
}

} // namespace

namespace {

// The same module through a screen reader's actions alone: every step is a press of an
// accessible control found by its name, and what the reader is told (roles, titles, states)
// is what it needs to go on.
TEST_F(OneInputOnly, ASeriesByTheAccessibilityInterfaceAlone)
{
    ASSERT_TRUE(sandbox.sandbox().isListening());
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    start("movement-health-dashboard");
    ASSERT_TRUE(ui.waitForText("Assessments")) << texts();
    ASSERT_TRUE(ui.press("Assessments"));
    ASSERT_TRUE(ui.waitForText("Upper Body Mobility")) << texts();
    ASSERT_TRUE(ui.press("Upper Body Mobility"));
    ASSERT_TRUE(ui.waitForText("QUESTION 1/3")) << texts();
    for (const char *shown : {"QUESTION 1/3", "Back", "Close"}) {
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(ui.findByName(shown));
        ASSERT_NE(a, nullptr) << shown;
        EXPECT_FALSE(a->state().invisible) << shown << " is read as shown";
    }

    ASSERT_TRUE(ui.press("Close"));
    ASSERT_TRUE(ui.waitForText("Leave without finishing?")) << texts();
    // The reader meets a dialog named by its title around the dialog's controls.
    QAccessibleInterface *dialog = nullptr;
    for (QAccessibleInterface *up = QAccessible::queryAccessibleInterface(ui.findByName("Stay and Finish")); up;
         up = up->parent())
        if (up->role() == QAccessible::Dialog) {
            dialog = up;
            break;
        }
    ASSERT_NE(dialog, nullptr) << "the leave dialog has the dialog role";
    EXPECT_EQ(dialog->text(QAccessible::Name), "Leave without finishing?");
    QAccessibleInterface *below = QAccessible::queryAccessibleInterface(ui.findByName("QUESTION 1/3"));
    ASSERT_NE(below, nullptr);
    EXPECT_TRUE(below->state().disabled) << "the page under the dialog takes nothing";
    ASSERT_TRUE(ui.press("Stay and Finish"));
    ASSERT_TRUE(ui.waitForTextGone("Leave without finishing?"));

    ASSERT_TRUE(ui.press("Back")) << "at question 1 Back closes the series";
    ASSERT_TRUE(ui.waitUntil([&] { return top() == "assessments"; })) << top().toStdString();
    ASSERT_TRUE(ui.waitForText("Upper Body Mobility"));
    ASSERT_TRUE(ui.press("Back"));
    ASSERT_TRUE(ui.waitUntil([&] { return top() == "movement-health-dashboard"; })) << top().toStdString();
    ASSERT_TRUE(ui.press("Close"));
    ASSERT_TRUE(leftTheModule());
}

} // namespace
