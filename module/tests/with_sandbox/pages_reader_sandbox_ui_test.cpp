#include "qml/announcer.h"

#include "sandbox_session.h"

#include <QAccessible>
#include <QQuickItem>

#include <gtest/gtest.h>

using namespace zuno;

namespace {

// The feature pages over the sandbox's content, read as a screen reader reads them: through the
// accessible tree alone.
class PagesAsReadTest : public test::SandboxSession
{
protected:
    PagesAsReadTest() : SandboxSession(QStringLiteral("reader-user")) {}

    void start(const char *startingPage, const char *extra = "")
    {
        SandboxSession::start(QLatin1String(startingPage), QLatin1String(extra));
    }
    static QAccessibleInterface *accessible(QQuickItem *item)
    {
        return item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    }
    // The pane or dialog a reader says around the item: its route, by the route's title.
    static QAccessibleInterface *routeOf(QAccessibleInterface *a)
    {
        for (; a; a = a->parent())
            if (a->role() == QAccessible::Pane || a->role() == QAccessible::Dialog)
                return a;
        return nullptr;
    }
    QString routeTitleAround(const QString &shown) const { return ui.routeTitleAround(shown); }
    // The shown objects under `a`, as a reader walks them (depth first, in the tree's order).
    static void walk(QAccessibleInterface *a, const std::function<void(QAccessibleInterface *)> &visit)
    {
        for (int i = 0; a && i < a->childCount(); ++i) {
            QAccessibleInterface *child = a->child(i);
            if (!child || child->state().invisible)
                continue;
            visit(child);
            walk(child, visit);
        }
    }
    // The names a reader meets in the route around `shown`, in reading order.
    QStringList readingOrder(const QString &shown) const
    {
        QStringList names;
        walk(routeOf(accessible(ui.findByName(shown))), [&](QAccessibleInterface *a) {
            const QString name = a->text(QAccessible::Name);
            if (!name.isEmpty())
                names << name;
        });
        return names;
    }
    // Tab until the focus is on the control named so; false when a round found none.
    bool tabTo(const QString &name)
    {
        for (int i = 0; i < 80; ++i) {
            if (ui.focusedName() == name)
                return true;
            ui.key(Qt::Key_Tab);
        }
        return false;
    }
    // The nearest named object around `a`, to tell where it is.
    static QString emptyIn(QAccessibleInterface *a)
    {
        for (QAccessibleInterface *up = a->parent(); up; up = up->parent())
            if (!up->text(QAccessible::Name).isEmpty())
                return up->text(QAccessible::Name);
        return QStringLiteral("(the window)");
    }
    QString top() { return runtime->navigator().topName(); }
};

// Each route is named by the heading its page shows, so a reader says where it arrived instead
// of "panel" or "dialog".
TEST_F(PagesAsReadTest, AssessmentPagesAndTheirSheetAreToldByTheirHeadings)
{
    ASSERT_TRUE(sandbox.sandbox().isListening());
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    start("assessment", R"(, "assessmentId": 3)");
    ASSERT_TRUE(ui.waitForText("HIP ROTATION")) << texts();
    // The title came after the focus, so it was announced, and the pane takes it a moment later.
    EXPECT_TRUE(ui.waitUntil([&] { return routeTitleAround("Info") == "HIP ROTATION"; }))
        << routeTitleAround("Info").toStdString();

    // The information sheet opens by itself over the page.
    ASSERT_TRUE(ui.waitUntil([&] { return top() == "assessment-info"; })) << top().toStdString();
    ASSERT_TRUE(ui.waitUntil([&] { return ui.findByName("Sit tall on a chair.") != nullptr; })) << texts();
    QAccessibleInterface *sheet = routeOf(accessible(ui.findByName("Sit tall on a chair.")));
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->role(), QAccessible::Dialog);
    EXPECT_EQ(sheet->text(QAccessible::Name), "Info");

    start("assessments");
    ASSERT_TRUE(ui.waitForText("Upper Body Mobility")) << texts();
    ASSERT_TRUE(ui.press("Upper Body Mobility"));
    ASSERT_TRUE(ui.waitForText("QUESTION 1/3")) << texts();
    EXPECT_EQ(routeTitleAround("Close"), "QUESTION 1/3");
}

// Back is read (and reached with Tab) first, before the page's heading, as on the other pages;
// the arriving page gives it the focus. The overview is told by the workout's name.
TEST_F(PagesAsReadTest, BackComesFirstOnTheBuilderAndTheOverview)
{
    ASSERT_TRUE(sandbox.sandbox().isListening());
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    struct Case
    {
        const char *startingPage;
        const char *extra;
        const char *shown;   // a text of the loaded page
        const char *heading; // what Back must come before
        const char *title;
    };
    int left = 0;
    for (const Case &c :
         {Case{"session-builder", "", "Time", "Session Builder", "Session Builder"},
          Case{"workout", R"(, "workoutId": 307)", "Get Started", "Breathe And Brace", "Breathe And Brace"}}) {
        SCOPED_TRACE(c.startingPage);
        start(c.startingPage, c.extra);
        ASSERT_TRUE(ui.waitForText(QString::fromUtf8(c.shown), std::chrono::seconds(10))) << texts();
        const QStringList order = readingOrder(QString::fromUtf8(c.shown));
        ASSERT_TRUE(order.contains("Back")) << order.join(" | ").toStdString();
        ASSERT_TRUE(order.contains(QString::fromUtf8(c.heading))) << order.join(" | ").toStdString();
        EXPECT_LT(order.indexOf("Back"), order.indexOf(QString::fromUtf8(c.heading)))
            << order.join(" | ").toStdString();
        EXPECT_EQ(routeTitleAround(QString::fromUtf8(c.shown)), QString::fromUtf8(c.title));
        EXPECT_TRUE(ui.waitUntil([&] { return ui.focusedName() == "Back"; })) << ui.focusedName().toStdString();
        QQuickItem *back = ui.findByName("Back");
        ASSERT_TRUE(back);
        EXPECT_TRUE(ui.tap(back)) << "drawn over the content, Back still takes a tap";
        ++left;
        ASSERT_TRUE(ui.waitUntil([&] { return host.popCount() == left; })) << "the first page's Back leaves";
    }
}

// Every text object a reader meets on the sessions page says something: the small placeholder
// of a card without a picture ("Breathe and Brace") shows no message and is no empty label.
TEST_F(PagesAsReadTest, ACardWithoutAPictureHasNoEmptyLabel)
{
    ASSERT_TRUE(sandbox.sandbox().isListening());
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    // With categories the page recommends it, in a row with a small picture.
    start("minis", R"(, "workout_categories": [{"name": "Strength", "tags": ["strength"]}])");
    ASSERT_TRUE(ui.waitForText("Recommended for you")) << texts();
    ASSERT_TRUE(ui.waitForText("Breathe and Brace, 10 min, A short core session to steady your trunk.")) << texts();
    // Below the fold too: a reader scrolls to it.
    QStringList empty;
    std::function<void(QAccessibleInterface *)> everything = [&](QAccessibleInterface *a) {
        for (int i = 0; a && i < a->childCount(); ++i) {
            QAccessibleInterface *child = a->child(i);
            auto *item = child ? qobject_cast<QQuickItem *>(child->object()) : nullptr;
            if (!item || !item->isVisible())
                continue;
            if (child->role() == QAccessible::StaticText && child->text(QAccessible::Name).trimmed().isEmpty())
                empty << emptyIn(child);
            everything(child);
        }
    };
    everything(QAccessible::queryAccessibleInterface(&ui.window()));
    EXPECT_TRUE(empty.isEmpty()) << "empty labels inside: " << empty.join(" | ").toStdString();
}

// SEE ALL opens the rest of the flags: a reader is told it expands, and whether it is open.
TEST_F(PagesAsReadTest, SeeAllSaysWhetherTheFlagsAreOpen)
{
    ASSERT_TRUE(sandbox.sandbox().isListening());
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    start("movement-health-dashboard");
    ASSERT_TRUE(ui.waitForText("zuno Health Score")) << texts();
    ASSERT_TRUE(ui.press("zuno Health Score"));
    ASSERT_TRUE(ui.waitForText("SEE ALL")) << texts();
    QAccessible::State closed = ui.accessibleState(ui.findByName("SEE ALL"));
    EXPECT_TRUE(closed.expandable);
    EXPECT_TRUE(closed.collapsed);
    EXPECT_FALSE(closed.expanded);
    EXPECT_FALSE(closed.checked) << "open is not checked";

    ASSERT_TRUE(ui.press("SEE ALL"));
    ASSERT_TRUE(ui.waitForText("SEE LESS")) << texts();
    QAccessible::State open = ui.accessibleState(ui.findByName("SEE LESS"));
    EXPECT_TRUE(open.expandable);
    EXPECT_TRUE(open.expanded);
    EXPECT_FALSE(open.collapsed);

    ASSERT_TRUE(ui.press("SEE LESS"));
    ASSERT_TRUE(ui.waitForText("SEE ALL")) << texts();
    EXPECT_TRUE(ui.accessibleState(ui.findByName("SEE ALL")).collapsed);
}

// Play turns into Pause under the focus: Qt 6.4 does not pass the new name on, so the player
// says it, once per change; a change away from the focus says nothing.
TEST_F(PagesAsReadTest, PlayAndPauseAreSaidWhenTheyChangeUnderTheFocus)
{
    ASSERT_TRUE(sandbox.sandbox().isListening());
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    QStringList said;
    const QMetaObject::Connection listening = QObject::connect(Announcer::instance(), &Announcer::announced,
                                                               [&] { said << Announcer::instance()->message(); });
    start("prescriptions");
    ASSERT_TRUE(ui.waitForText("Cat-Cow")) << texts();
    ASSERT_TRUE(ui.press("Cat-Cow"));
    ASSERT_TRUE(ui.waitUntil([&] { return ui.findByName("Play") || ui.findByName("Pause"); }, std::chrono::seconds(10)))
        << texts();
    // The player's route is named by the exercise it shows.
    EXPECT_TRUE(ui.waitUntil([&] { return routeTitleAround("PRESCRIPTION") == "Cat-Cow"; }))
        << routeTitleAround("PRESCRIPTION").toStdString();
    const QString before = ui.findByName("Play") ? QStringLiteral("Play") : QStringLiteral("Pause");
    const QString after = before == "Play" ? QStringLiteral("Pause") : QStringLiteral("Play");
    said.clear();
    ASSERT_TRUE(ui.press(before)) << "a press moves no focus";
    ASSERT_TRUE(ui.waitForText(after)) << texts();
    EXPECT_TRUE(said.isEmpty()) << said.join(" | ").toStdString();

    ASSERT_TRUE(tabTo(after)) << ui.focusedName().toStdString();
    said.clear();
    ui.key(Qt::Key_Space);
    ASSERT_TRUE(ui.waitForText(before)) << texts();
    EXPECT_EQ(said, QStringList{before});
    ui.key(Qt::Key_Space);
    ASSERT_TRUE(ui.waitForText(after)) << texts();
    EXPECT_EQ(said, (QStringList{before, after}));
    QObject::disconnect(listening);
}

} // namespace
