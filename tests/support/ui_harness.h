#pragma once

// Drives real QML in a real window, the way a user (and a screen reader) meets it.
//
//   UiHarness ui;                                  // a 375 x 812 window, import path qrc:/qt/qml
//   zuno::setupPlatformQml(ui.engine(), container); // whatever the QML needs, before loading
//   ui.load(QUrl("qrc:/qt/qml/Zuno/Components/Root.qml"));
//   ASSERT_TRUE(ui.waitForText("Assessments"));
//   ui.tap("Assessments");                         // a click at the centre of that item
//   EXPECT_EQ(ui.visibleTexts(), (QStringList{"Title", "First tile", "Second tile"}));
//   ui.saveScreenshot("/tmp/assessments.png");
//
// Items are found by their accessible name (what a screen reader says: a control's label or an
// item's Accessible.name) or by objectName. In Qt 6.4 a plain Text has no accessible name of its
// own: the module's text component gives it `Accessible.role: Accessible.StaticText` and
// `Accessible.name: text`. "Visible" means shown on screen: visible, not fully transparent, inside
// the window and not clipped away; a control's inner texts count as the control alone. The
// harness switches accessibility on as a screen reader would (controls publish their names only
// then). UI tests run under an X display (xvfb-run -a, QT_QPA_PLATFORM=xcb); offscreen works too.

#include <QAccessible>
#include <QList>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSize>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

#include <chrono>
#include <functional>
#include <memory>

namespace zuno::test {

class UiHarness
{
public:
    explicit UiHarness(QSize size = QSize(375, 812));
    ~UiHarness();
    UiHarness(const UiHarness &) = delete;
    UiHarness &operator=(const UiHarness &) = delete;

    QQmlEngine &engine() { return *engine_; }
    QQuickWindow &window() { return *window_; }

    // Makes the component at `url` (or in `qml`) the window's content, filling the window, shows
    // the window and waits until it is exposed. Returns null when the component has errors
    // (see errors()).
    QQuickItem *load(const QUrl &url, const QVariantMap &initialProperties = {});
    QQuickItem *loadData(const QByteArray &qml, const QVariantMap &initialProperties = {},
                         const QUrl &baseUrl = QUrl(QStringLiteral("file:///inline.qml")));
    QQuickItem *root() const { return root_; }
    QString errors() const { return errors_; }
    // Destroys the loaded content now (the page closes).
    void unload();

    static QString accessibleName(QQuickItem *item);
    // On screen: visible, not transparent, inside the window and its clipping ancestors.
    bool isShown(QQuickItem *item) const;

    // The first shown item with this accessible name, in on-screen order; null when none.
    QQuickItem *findByName(const QString &accessibleName) const;
    QList<QQuickItem *> findAllByName(const QString &accessibleName) const;
    // Any item with this objectName, shown or not.
    QQuickItem *findByObjectName(const QString &objectName) const;

    // Accessible names of the shown items, top to bottom, then left to right.
    QStringList visibleTexts() const;

    // Clicks the centre of the item; false (and no click) when it is not shown and enabled.
    bool tap(QQuickItem *item);
    bool tap(const QString &accessibleName);

    // A screen reader's activation: performs the item's accessible press action, as the
    // accessibility bus does. False (and nothing done) when the item offers no press action or
    // is not shown.
    bool press(QQuickItem *item);
    bool press(const QString &accessibleName);
    // A key pressed and released on the window, as a keyboard sends it to the focused item
    // ("Tab", Return, Escape, Android's back).
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // The item with the keyboard focus; null when none.
    QQuickItem *focused() const;
    // The accessible name of the focused item, or of the nearest item above it that has one.
    QString focusedName() const;

    // The actions a screen reader is offered for the item ("Press", "Toggle", ...).
    static QStringList accessibleActions(QQuickItem *item);
    // The item's accessible state and value, as a screen reader reads them.
    static QAccessible::State accessibleState(QQuickItem *item);
    static QString accessibleValue(QQuickItem *item);
    // The name of the route (the pane or dialog) a reader says around the item named `shown`;
    // "(no route)" when there is none.
    QString routeTitleAround(const QString &shown) const;
    // What a screen reader says after the name (Accessible.description).
    static QString accessibleDescription(QQuickItem *item);

    bool waitUntil(const std::function<bool()> &condition,
                   std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;
    bool waitForText(const QString &accessibleName, std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;
    bool waitForTextGone(const QString &accessibleName,
                         std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;

    bool saveScreenshot(const QString &path);

private:
    struct Found
    {
        QQuickItem *item;
        QString name;
        QPointF position;
    };
    QList<Found> shownAccessible() const;
    QQuickItem *adopt(QObject *created);

    std::unique_ptr<QQmlEngine> engine_;
    std::unique_ptr<QQuickWindow> window_;
    QQuickItem *root_ = nullptr;
    QString errors_;
};

} // namespace zuno::test
