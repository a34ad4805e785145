/*
 * Connects a route's layer on screen with its Navigator and gives the items of its page a handle
 * to it. RouteLayer does not store its place in the stack: it asks the navigator by route id each
 * time and passes the navigator's signals on as placeChanged. It also places the focus when the
 * route arrives and holds the title and the back handlers. NavigatorRouteAttached finds the
 * nearest layer above its item, hands it a title and a back handler, and reports that layer's
 * changes through one signal, changed.
 */
#include "qml/navigator_route.h"

#include "lifecycle/app_lifecycle.h"
#include "qml/accessible_state.h"
#include "qml/announcer.h"
#include "qml/focus_scroll.h"
#include "qml/item_tree.h"
#include "qml/keyboard_focus.h"

#include <QAccessible>
#include <QQuickWindow>

namespace zuno {

namespace {
// Long enough for a reader to have read the pane's name after the arrival's focus event.
constexpr int kPaneNameCatchUpMs = 1500;
} // namespace

RouteLayer::RouteLayer(QQuickItem *parent) : QQuickItem(parent), paneNameCatchUp_(new QTimer(this))
{
    paneNameCatchUp_->setSingleShot(true);
    paneNameCatchUp_->setInterval(kPaneNameCatchUpMs);
    // Reads title_ when the timer fires, so a title set while it ran is the one that ends up as
    // the pane's name.
    connect(paneNameCatchUp_, &QTimer::timeout, this, [this] { setPaneName(title_); });
    // Remembers which of its controls had the focus while a route above it has it.
    setFlag(ItemIsFocusScope);
    installAccessibleStates();
}

void RouteLayer::itemChange(ItemChange change, const ItemChangeData &data)
{
    if (change == ItemSceneChange) {
        // The layer may leave a window or move to another; without this the former window would go
        // on driving it.
        disconnect(focusMoved_);
        disconnect(windowActivated_);
        if (data.window) {
            focusMoved_ = connect(data.window, &QQuickWindow::activeFocusItemChanged, this, &RouteLayer::focusMoved);
            windowActivated_ = connect(data.window, &QWindow::activeChanged, this, &RouteLayer::windowActivated);
        }
    }
    QQuickItem::itemChange(change, data);
    // Makes up for a focusFirstControl() that found no window.
    if (change == ItemSceneChange && data.window && focusOnArrival_)
        focusFirstControl();
    // Focus back on a route that had no control to give it (its page was still loading when it
    // arrived): its first control now, if it has one. (Before its page is there, the arrival's
    // own focus comes with the page.)
    if (change == ItemActiveFocusHasChanged && data.boolValue && !arriving_ && current() && window() && pane_ &&
        !pane_->childItems().isEmpty()) {
        QQuickItem *focused = window()->activeFocusItem();
        // Focus on the layer or the pane itself means no control holds it. A control that already
        // has the focus keeps it.
        if (focused == this || (focused && focused == pane_))
            focusFirstControl();
    }
}

// Reports the focused item to assistive technology again when the window becomes active, though
// the focus itself need not have moved. The signal also fires when the window goes inactive, hence
// the isActive() test; only the current route speaks, and only for a focus inside it.
void RouteLayer::windowActivated()
{
    QQuickWindow *shown = window();
    if (!shown || !shown->isActive() || !current() || !QAccessible::isActive())
        return;
    QQuickItem *focused = shown->activeFocusItem();
    if (focused && (focused == this || isAncestorOf(focused))) {
        QAccessibleEvent event(focused, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}

void RouteLayer::focusMoved()
{
    // Only a focus the keyboard moves scrolls: a page that focuses its first control on arrival,
    // or again as its content loads, must not pull a list the user has touched back to the top.
    if (!KeyboardFocus::instance()->visible() || arriving_)
        return;
    QQuickItem *focused = window() ? window()->activeFocusItem() : nullptr;
    if (focused && focused != this && isAncestorOf(focused))
        scrollIntoView(focused, this);
}

void RouteLayer::setTitle(const QString &title)
{
    if (title == title_)
        return;
    title_ = title;
    Q_EMIT titleChanged();
    // A title is owed when the focus arrived while it was still empty. Example: the route arrives
    // with "", then gets "Plan": "Plan" is announced once and the timer starts. A further title is
    // not announced, as the debt is paid.
    if (titleOwed_ && !title_.isEmpty() && current()) {
        titleOwed_ = false;
        Announcer::instance()->say(title_);
        paneNameCatchUp_->start();
    }
    // While the timer runs the pane keeps its former name; the timeout brings it up to date.
    if (!paneNameCatchUp_->isActive())
        setPaneName(title_);
}

void RouteLayer::setPaneName(const QString &name)
{
    if (name == paneName_)
        return;
    paneName_ = name;
    Q_EMIT paneNameChanged();
}

void RouteLayer::setPane(QQuickItem *pane)
{
    if (pane == pane_)
        return;
    pane_ = pane;
    Q_EMIT paneChanged();
}

void RouteLayer::focusFirstControl()
{
    // The tab order is the window's: without one (the view is not shown yet) wait for it.
    focusOnArrival_ = !window();
    if (focusOnArrival_ || !current())
        return;
    // The focus chain can lead out of this layer, so the item found counts only if it lies inside.
    // Otherwise the pane takes the focus, and failing that the layer itself.
    QQuickItem *next = nextItemInFocusChain(true);
    // Forcing the focus calls itemChange() and focusMoved() before it returns. The flag keeps the
    // first from starting this method again and the second from scrolling.
    arriving_ = true;
    if (next && next != this && isAncestorOf(next))
        next->forceActiveFocus(Qt::TabFocusReason);
    else if (pane_ && isAncestorOf(pane_))
        pane_->forceActiveFocus(Qt::OtherFocusReason);
    else
        forceActiveFocus(Qt::OtherFocusReason);
    arriving_ = false;
    titleOwed_ = title_.isEmpty();
}

// Shared by the setters of the fields route() reports. An equal value emits nothing, so bindings
// are not evaluated again for it.
template <class T>
void RouteLayer::assign(T &member, const T &value)
{
    if (member == value)
        return;
    member = value;
    Q_EMIT routeChanged();
}

void RouteLayer::setNavigator(Navigator *navigator)
{
    if (navigator_ == navigator)
        return;
    disconnect(stackChanged_);
    disconnect(topChanged_);
    navigator_ = navigator;
    if (navigator) {
        // Either signal is passed on without checking that this route's own place changed;
        // listeners read place() again.
        stackChanged_ = connect(navigator, &Navigator::stackChanged, this, &RouteLayer::placeChanged);
        topChanged_ = connect(navigator, &Navigator::topChanged, this, &RouteLayer::placeChanged);
    }
    Q_EMIT routeChanged();
    Q_EMIT placeChanged();
}

void RouteLayer::setIndex(int index)
{
    // Compared here as well as in assign(), because placeChanged must stay silent too when nothing
    // changes.
    if (index == index_)
        return;
    assign(index_, index);
    Q_EMIT placeChanged();
}

void RouteLayer::setRouteId(int id)
{
    if (id == routeId_)
        return;
    assign(routeId_, id);
    Q_EMIT placeChanged();
}

void RouteLayer::setLeaving(bool leaving)
{
    if (leaving == leaving_)
        return;
    leaving_ = leaving;
    Q_EMIT placeChanged();
}

Navigator::Place RouteLayer::place() const
{
    if (!navigator_)
        return Navigator::Place::gone;
    return navigator_->placeOf(routeId_);
}

// True for Place::hidden alone. A route at Place::covered still counts as visible in
// pageVisible().
bool RouteLayer::covered() const
{
    return place() == Navigator::Place::hidden;
}

bool RouteLayer::current() const
{
    return place() == Navigator::Place::top;
}

bool RouteLayer::closesOnDimTap() const
{
    // A kind name that gives no route kind counts as not closing.
    const auto kind = routeKindFromName(kind_);
    return kind && Navigator::closesOnDimTap(*kind);
}

void RouteLayer::dimTapped()
{
    if (navigator_)
        navigator_->dimTapped(routeId_);
}

bool RouteLayer::close(const QVariant &result)
{
    return navigator_ && navigator_->closeRoute(routeId_, result);
}

// Offers the request to the handler registered last, and only to that one: with A and then B
// registered, B gets backRequested and A hears nothing. The result is then true whatever B does,
// and the navigator is not asked. A route that is not on top refuses.
bool RouteLayer::back()
{
    if (!navigator_ || !current())
        return false;
    for (auto it = backHandlers_.crbegin(); it != backHandlers_.crend(); ++it) {
        if (NavigatorRouteAttached *handler = *it) {
            Q_EMIT handler->backRequested();
            return true;
        }
    }
    return navigator_->back();
}

void RouteLayer::setBackHandler(NavigatorRouteAttached *handler, bool handles)
{
    // Removing first keeps a handler from being listed twice, and one that registers again becomes
    // the first to be asked. Entries whose handler was destroyed go as well.
    backHandlers_.removeIf([handler](const QPointer<NavigatorRouteAttached> &h) { return !h || h == handler; });
    if (handles)
        backHandlers_.append(handler);
}

void RouteLayer::setName(const QString &name)
{
    assign(name_, name);
}

void RouteLayer::setPage(const QString &page)
{
    assign(page_, page);
}

void RouteLayer::setKind(const QString &kind)
{
    assign(kind_, kind);
}

void RouteLayer::setArguments(const QVariantMap &arguments)
{
    assign(arguments_, arguments);
}

void RouteLayer::setSource(const QUrl &source)
{
    assign(source_, source);
}

QVariantMap RouteLayer::route() const
{
    return {{QStringLiteral("name"), name_},
            {QStringLiteral("page"), page_},
            {QStringLiteral("arguments"), arguments_},
            {QStringLiteral("kind"), kind_},
            {QStringLiteral("routeId"), routeId_}};
}

NavigatorRouteAttached::NavigatorRouteAttached(QObject *attachee) : QObject(attachee)
{
    // Items may get their place in the tree after their attached object was made. An item that
    // leaves the tree (it is being destroyed) keeps what it knew.
    if (auto *item = qobject_cast<QQuickItem *>(attachee))
        connect(item, &QQuickItem::parentChanged, this, [this]() {
            // Acts only when a layer is found, so an item taken out of the tree keeps its last
            // one.
            if (RouteLayer *layer = detail::enclosing<RouteLayer>(parent()))
                follow(layer);
        });
    auto *own = qobject_cast<RouteLayer *>(attachee);
    // The search starts above the object, so a RouteLayer must be taken as its own layer here.
    follow(own ? own : detail::enclosing<RouteLayer>(attachee));
    connect(AppLifecycle::instance(), &AppLifecycle::foregroundChanged, this,
            &NavigatorRouteAttached::appActiveChanged);
}

NavigatorRouteAttached::~NavigatorRouteAttached()
{
    if (layer_)
        layer_->setBackHandler(this, false);
}

void NavigatorRouteAttached::setHandlesBack(bool handles)
{
    if (handles == handlesBack_)
        return;
    // Kept even without a layer; follow() registers the handler once one is found.
    handlesBack_ = handles;
    if (layer_)
        layer_->setBackHandler(this, handles);
    Q_EMIT handlesBackChanged();
}

void NavigatorRouteAttached::setTitle(const QString &title)
{
    if (title == title_)
        return;
    title_ = title;
    if (layer_)
        layer_->setTitle(title);
    Q_EMIT titleChanged();
}

// Runs for a new layer and again on each routeChanged of the present one. The handler and title
// are handed over only when the layer differs; otherwise each route change would move this handler
// to the front of the line and could overwrite a title set by another item.
void NavigatorRouteAttached::follow(RouteLayer *layer)
{
    const bool sameLayer = layer == layer_;
    disconnect(layerChanged_);
    disconnect(placeChanged_);
    if (layer_ && !sameLayer)
        layer_->setBackHandler(this, false);
    if (layer && !sameLayer && handlesBack_)
        layer->setBackHandler(this, true);
    if (layer && !sameLayer && !title_.isEmpty())
        layer->setTitle(title_);
    layer_ = layer;
    if (layer) {
        layerChanged_ = connect(layer, &RouteLayer::routeChanged, this, [this]() { follow(layer_); });
        placeChanged_ = connect(layer, &RouteLayer::placeChanged, this, &NavigatorRouteAttached::changed);
    }
    // Silent only when there was no layer before and there is none now.
    if (!sameLayer || layer)
        Q_EMIT changed();
}

RouteLayer *NavigatorRouteAttached::layer() const
{
    return layer_;
}

Navigator *NavigatorRouteAttached::navigator() const
{
    return layer() ? layer()->navigator() : nullptr;
}

QVariantMap NavigatorRouteAttached::route() const
{
    return layer() ? layer()->route() : QVariantMap();
}

QString NavigatorRouteAttached::name() const
{
    return layer() ? layer()->name() : QString();
}

int NavigatorRouteAttached::index() const
{
    return layer() ? layer()->index() : -1;
}

bool NavigatorRouteAttached::isCurrent() const
{
    return layer() && layer()->current();
}

int NavigatorRouteAttached::routeId() const
{
    return layer() ? layer()->routeId() : 0;
}

QString NavigatorRouteAttached::place() const
{
    return layer() ? layer()->placeName() : Navigator::placeName(Navigator::Place::gone);
}

bool NavigatorRouteAttached::pageActive() const
{
    return layer() && layer()->place() == Navigator::Place::top;
}

bool NavigatorRouteAttached::pageVisible() const
{
    if (!layer())
        return false;
    // A covered page still shows beneath the route above it, so it counts as visible though
    // pageActive() is false.
    const Navigator::Place p = layer()->place();
    return p == Navigator::Place::top || p == Navigator::Place::covered;
}

bool NavigatorRouteAttached::appActive() const
{
    return AppLifecycle::instance()->foreground();
}

bool NavigatorRouteAttached::close(const QVariant &result)
{
    return layer() && layer()->close(result);
}

NavigatorRouteAttached *NavigatorRoute::qmlAttachedProperties(QObject *object)
{
    // The constructor makes the object its parent, so the handle is deleted along with it.
    return new NavigatorRouteAttached(object);
}

} // namespace zuno
