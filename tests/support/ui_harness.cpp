/*
 * Loads one QML component at a time into a real window and lets a test search, operate and read it
 * through the accessibility interfaces. Loading goes through adopt(), which parents the new root
 * to the window and waits for exposure; unload() undoes that and also runs before each new load.
 * Lookups by name rest on shownAccessible(), which walks the item tree afresh and sorts what
 * isShown() accepts, so results follow the current screen. Item pointers into the loaded content
 * are valid only until the next load or unload. Input methods run pending events before returning,
 * so a test sees their immediate effects.
 */
#include "support/ui_harness.h"

#include "support/async.h"

#include "demo_host/keep_libraries_loaded.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QQmlComponent>
#include <QTest>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <algorithm>
#include <cmath>

#include <string>
#include <vector>

namespace zuno::test {

namespace {

// Roles a screen reader reads as one control, whatever texts it draws inside.
bool isControl(QAccessible::Role role)
{
    // A role listed here stops the walk in shownAccessible() at a shown, named item, so a button
    // labelled "Save" is found once and not again through its inner text.
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::Slider:
    case QAccessible::SpinBox:
    case QAccessible::Link:
    case QAccessible::MenuItem:
    case QAccessible::PageTab:
    case QAccessible::ProgressBar:
    case QAccessible::EditableText:
        return true;
    default:
        return false;
    }
}

} // namespace

UiHarness::UiHarness(QSize size)
{
    // Render on the GUI thread: frames, grabs and the window's teardown happen in the test's order.
    if (!qEnvironmentVariableIsSet("QSG_RENDER_LOOP"))
        qputenv("QSG_RENDER_LOOP", "basic");
    // Controls publish their roles and names only while accessibility is active, which on a
    // desktop needs a screen reader on the accessibility bus; switch it on as one would.
    if (QPlatformIntegration *integration = QGuiApplicationPrivate::platformIntegration())
        if (QPlatformAccessibility *accessibility = integration->accessibility())
            accessibility->setActive(true);
    engine_ = std::make_unique<QQmlEngine>();
    engine_->addImportPath(QStringLiteral("qrc:/qt/qml"));
    window_ = std::make_unique<QQuickWindow>();
    window_->resize(size);
    // The root is only a child of the window's content item and doesn't follow its size by itself.
    // root_ is null while nothing is loaded, and the window can still be resized then.
    QObject::connect(window_.get(), &QWindow::widthChanged, [this](int w) {
        if (root_)
            root_->setWidth(w);
    });
    QObject::connect(window_.get(), &QWindow::heightChanged, [this](int h) {
        if (root_)
            root_->setHeight(h);
    });
}

UiHarness::~UiHarness()
{
    keepLibrariesLoadedForLeakCheck();
    // The order matters: the content goes while its window and engine exist, and the engine goes
    // last because the QML objects depend on it.
    unload();
    window_.reset();
    engine_.reset();
    // The engine hands image responses still on their way to deleteLater; without another turn
    // of an event loop (the last test of a run) they would outlive the process.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QQuickItem *UiHarness::load(const QUrl &url, const QVariantMap &initialProperties)
{
    // Done before compiling, so after a failed load root() is null and doesn't return the previous
    // page.
    unload();
    QQmlComponent component(engine_.get(), url, QQmlComponent::PreferSynchronous);
    if (component.isError()) {
        errors_ = component.errorString();
        return nullptr;
    }
    return adopt(component.createWithInitialProperties(initialProperties));
}

QQuickItem *UiHarness::loadData(const QByteArray &qml, const QVariantMap &initialProperties, const QUrl &baseUrl)
{
    unload();
    QQmlComponent component(engine_.get());
    component.setData(qml, baseUrl);
    if (component.isError()) {
        errors_ = component.errorString();
        return nullptr;
    }
    QObject *created = component.createWithInitialProperties(initialProperties);
    // Creation can fail although the component compiled, for instance when a required property
    // gets no value. The reason is read here because adopt() returns null for a null object
    // without touching errors_.
    if (!created)
        errors_ = component.errorString();
    return adopt(created);
}

QQuickItem *UiHarness::adopt(QObject *created)
{
    if (!created)
        return nullptr;
    auto *item = qobject_cast<QQuickItem *>(created);
    if (!item) {
        // The caller owns what the component created, and a non-visual root such as a QtObject
        // can't be placed in the window, so it is destroyed here.
        delete created;
        errors_ = QStringLiteral("the component's root is not an Item");
        return nullptr;
    }
    errors_.clear();
    // Keeps the QML garbage collector from deleting the item while root_ points to it; unload()
    // does the deleting.
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    root_ = item;
    // Sets the visual parent, which puts the item in the scene, but not the QObject parent, so
    // this alone doesn't hand over ownership.
    item->setParentItem(window_->contentItem());
    item->setSize(window_->size());
    window_->show();
    // A window that isn't exposed in time doesn't undo the load: the item is still returned and
    // root_ stays set, so this failure shows only in errors().
    if (!QTest::qWaitForWindowExposed(window_.get()))
        errors_ = QStringLiteral("the window was not exposed");
    processEvents();
    return item;
}

void UiHarness::unload()
{
    if (!root_)
        return;
    delete root_;
    root_ = nullptr;
    // Delegates and Loader items go with deleteLater: let them go while the engine exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    processEvents();
}

QString UiHarness::accessibleName(QQuickItem *item)
{
    QAccessibleInterface *iface = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    return iface ? iface->text(QAccessible::Name) : QString();
}

bool UiHarness::isShown(QQuickItem *item) const
{
    // isVisible() already accounts for hidden ancestors. Opacity doesn't work that way, which is
    // why it is multiplied up the parent chain below: an item at 0.05 inside a parent at 0.1 comes
    // to 0.005 and counts as hidden.
    if (!item || item->window() != window_.get() || !item->isVisible())
        return false;
    qreal opacity = 1.0;
    for (QQuickItem *i = item; i; i = i->parentItem())
        opacity *= i->opacity();
    if (opacity < 0.01)
        return false;
    // The visible area starts as the whole window and shrinks with each clipping ancestor. With a
    // clipping list from y 100 to 300, an item from 290 to 330 still counts as shown because part
    // of it overlaps, while one starting at 320 doesn't.
    QRectF area(QPointF(0, 0), QSizeF(window_->size()));
    for (QQuickItem *p = item->parentItem(); p; p = p->parentItem())
        if (p->clip())
            area &= p->mapRectToScene(QRectF(0, 0, p->width(), p->height()));
    const QRectF rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    // QRectF::intersects() is false for a rectangle without width or height, so an item of no size
    // is judged by its top-left corner.
    if (rect.width() <= 0 || rect.height() <= 0)
        return area.contains(rect.topLeft());
    return area.intersects(rect);
}

QList<UiHarness::Found> UiHarness::shownAccessible() const
{
    QList<Found> found;
    std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
        // Hidden ancestors hide their descendants, so the whole branch can be skipped. An item
        // merely outside the visible area is still walked into, since its children may lie inside
        // it.
        if (!item->isVisible())
            return;
        bool leaf = false;
        if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(item)) {
            const QString name = iface->text(QAccessible::Name);
            // A route's pane or dialog is named by the title its page shows: the text itself is
            // what is on screen. A notification is spoken, not shown.
            const bool container = iface->role() == QAccessible::Pane || iface->role() == QAccessible::Dialog ||
                                   iface->role() == QAccessible::Notification;
            if (!name.isEmpty() && !container && isShown(item)) {
                const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
                const QPointF topLeft = item->mapToScene(QPointF(0, 0));
                // Left edge with vertical centre lets items of different heights share a row: an
                // icon at y 10, 24 high, and a label at y 14, 16 high, both have centre 22 and are
                // then ordered by x.
                found.push_back({item, name, QPointF(topLeft.x(), centre.y())});
                leaf = isControl(iface->role());
            }
        }
        if (leaf)
            return;
        // Paint order: later siblings and higher z come later; on-screen order is sorted below.
        for (QQuickItem *child : item->childItems())
            walk(child);
    };
    walk(window_->contentItem());
    // Rounding y to whole pixels puts 100.2 and 100.4 in one row and, unlike a tolerance between
    // two values, keeps the comparison transitive as sorting requires. Items at equal positions
    // stay in walk order, a parent before its children.
    std::stable_sort(found.begin(), found.end(), [](const Found &a, const Found &b) {
        const int ay = qRound(a.position.y());
        const int by = qRound(b.position.y());
        if (ay != by)
            return ay < by;
        return a.position.x() < b.position.x();
    });
    return found;
}

QQuickItem *UiHarness::findByName(const QString &name) const
{
    const QList<QQuickItem *> all = findAllByName(name);
    return all.isEmpty() ? nullptr : all.front();
}

QList<QQuickItem *> UiHarness::findAllByName(const QString &name) const
{
    QList<QQuickItem *> out;
    for (const Found &f : shownAccessible())
        if (f.name == name)
            out.push_back(f.item);
    return out;
}

QQuickItem *UiHarness::findByObjectName(const QString &objectName) const
{
    // Through the item tree: items made by Loaders and views are not object children.
    std::function<QQuickItem *(QQuickItem *)> find = [&](QQuickItem *item) -> QQuickItem * {
        // Depth first, an item before its children, so with duplicate object names the first in
        // that order wins. Neither visibility nor position plays a part.
        if (item->objectName() == objectName)
            return item;
        for (QQuickItem *child : item->childItems())
            if (QQuickItem *found = find(child))
                return found;
        return nullptr;
    };
    return find(window_->contentItem());
}

QStringList UiHarness::visibleTexts() const
{
    QStringList out;
    for (const Found &f : shownAccessible())
        out << f.name;
    return out;
}

bool UiHarness::tap(QQuickItem *item)
{
    // isShown() is false for null, so it must come first: a name that found nothing arrives here
    // as null and must not reach isEnabled().
    if (!isShown(item) || !item->isEnabled())
        return false;
    const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    // The click goes to the window at that point, and the window picks the receiver. True
    // therefore means the click was sent, not that this item handled it.
    QTest::mouseClick(window_.get(), Qt::LeftButton, Qt::NoModifier, centre);
    processEvents();
    return true;
}

bool UiHarness::tap(const QString &name)
{
    return tap(findByName(name));
}

void UiHarness::key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(window_.get(), key, modifiers);
    processEvents();
}

QQuickItem *UiHarness::focused() const
{
    return window_->activeFocusItem();
}

QString UiHarness::focusedName() const
{
    // Focus often sits on an inner item without a name, such as the input inside a field, so the
    // visual parents are climbed until one has a name.
    for (QQuickItem *item = focused(); item; item = item->parentItem()) {
        const QString name = accessibleName(item);
        if (!name.isEmpty())
            return name;
    }
    return {};
}

bool UiHarness::press(QQuickItem *item)
{
    if (!isShown(item))
        return false;
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(item);
    QAccessibleActionInterface *actions = iface ? iface->actionInterface() : nullptr;
    // Items without an action interface, or whose actions don't include press, are refused here,
    // so true means the action was requested. No pointer is involved, so an item lying on top
    // doesn't intercept it as it could with tap().
    if (!actions || !actions->actionNames().contains(QAccessibleActionInterface::pressAction()))
        return false;
    actions->doAction(QAccessibleActionInterface::pressAction());
    processEvents();
    return true;
}

bool UiHarness::press(const QString &name)
{
    return press(findByName(name));
}

QStringList UiHarness::accessibleActions(QQuickItem *item)
{
    QAccessibleInterface *iface = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    QAccessibleActionInterface *actions = iface ? iface->actionInterface() : nullptr;
    return actions ? actions->actionNames() : QStringList();
}

QString UiHarness::routeTitleAround(const QString &shown) const
{
    QQuickItem *item = findByName(shown);
    // Climbs accessible parents, so the nearest pane or dialog wins when they are nested. A text
    // that isn't shown gives the same "(no route)" as one outside any route.
    for (QAccessibleInterface *a = item ? QAccessible::queryAccessibleInterface(item) : nullptr; a; a = a->parent())
        if (a->role() == QAccessible::Pane || a->role() == QAccessible::Dialog)
            return a->text(QAccessible::Name);
    return QStringLiteral("(no route)");
}

QAccessible::State UiHarness::accessibleState(QQuickItem *item)
{
    QAccessibleInterface *iface = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    // Without an interface the result is a default state with its flags clear, so a missing item
    // can't be told from one that merely lacks the flag being tested.
    return iface ? iface->state() : QAccessible::State();
}

QString UiHarness::accessibleValue(QQuickItem *item)
{
    QAccessibleInterface *iface = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    if (!iface)
        return {};
    // Controls with a numeric value, such as sliders, report it through the value interface;
    // others fall back to their value text.
    if (QAccessibleValueInterface *value = iface->valueInterface())
        return value->currentValue().toString();
    return iface->text(QAccessible::Value);
}

QString UiHarness::accessibleDescription(QQuickItem *item)
{
    QAccessibleInterface *iface = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    return iface ? iface->text(QAccessible::Description) : QString();
}

bool UiHarness::waitUntil(const std::function<bool()> &condition, std::chrono::milliseconds timeout) const
{
    // The qualified name is needed: inside the class a plain waitUntil would find this method and
    // call itself without end.
    return zuno::test::waitUntil(condition, timeout);
}

bool UiHarness::waitForText(const QString &name, std::chrono::milliseconds timeout) const
{
    // Each check searches again, so items created during the wait are found and no pointer is kept
    // across event turns.
    return waitUntil([&] { return findByName(name) != nullptr; }, timeout);
}

bool UiHarness::waitForTextGone(const QString &name, std::chrono::milliseconds timeout) const
{
    // Also succeeds at once when the text was never shown, so wait for it to appear first if its
    // disappearance is what matters.
    return waitUntil([&] { return findByName(name) == nullptr; }, timeout);
}

bool UiHarness::saveScreenshot(const QString &path)
{
    const QImage image = window_->grabWindow();
    if (image.isNull())
        return false;
    // Creates missing parent directories, since QImage::save() doesn't; it picks the image format
    // from the file suffix.
    QDir().mkpath(QFileInfo(path).absolutePath());
    return image.save(path);
}

} // namespace zuno::test
