#pragma once

// What a route's page knows about its place in the navigator.
//
// NavigatorView.qml makes one RouteLayer per route; anything inside a route's page reads the
// attached properties of NavigatorRoute:
//
//   RoundedButton {
//       // A route below this one means Back closes the page; on the first route it leaves the
//       // module. The index of a route never changes while it is on the stack, so this holds from
//       // the moment the page is shown.
//       readonly property bool couldPop: NavigatorRoute.index > 0
//       onClicked: couldPop ? NavigatorRoute.close() : exitModule()
//   }
//
// Properties: navigator, route (a map: name, page, arguments, kind, routeId), name, index,
// routeId, isCurrent (this route is the top one). Outside a route they are null / empty / -1 /
// false.
//
// What a page binds its activity to (media plays only while `pageVisible && appActive`):
//   place        "top", "covered" (below a dialog or sheet, still shown), "hidden" (below a
//                page or full-screen dialog), "leaving" (playing its leave animation, already
//                off the stack) or "gone"
//   pageActive   on top of the stack (what the user works with)
//   pageVisible  on top or covered: drawn on screen (false once it leaves)
//   appActive    the application is in the foreground (AppLifecycle: resumed or inactive)
// They are independent of each other: a page on top of a paused application is pageActive and
// not appActive.
//
// A page closes its own route, never whatever is on top (a late coroutine, or a sheet's button
// pressed as the sheet leaves, must not close someone else's route):
//   onClicked: NavigatorRoute.close(false)     // false when the route already left
//
// The system back key (NavigatorView) does what the navigator does for the route's kind
// (Navigator::back) unless the page takes it: a page that guards its leaving, or a dialog that
// one of its own controls closes, declares so and does what that control does:
//   NavigatorRoute.handlesBack: true
//   NavigatorRoute.onBackRequested: askToLeave()

#include "navigation/navigator.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QTimer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace zuno {

class NavigatorRouteAttached;

// One route of a NavigatorView; its properties are the navigator model's roles. `covered` (a page
// or full-screen dialog above it) and `current` (it is the top route) follow the stack.
class RouteLayer : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zuno::Navigator *navigator READ navigator WRITE setNavigator NOTIFY routeChanged REQUIRED FINAL)
    Q_PROPERTY(int index READ index WRITE setIndex NOTIFY routeChanged REQUIRED FINAL)
    Q_PROPERTY(int routeId READ routeId WRITE setRouteId NOTIFY routeChanged REQUIRED FINAL)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY routeChanged REQUIRED FINAL)
    Q_PROPERTY(QString page READ page WRITE setPage NOTIFY routeChanged REQUIRED FINAL)
    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY routeChanged REQUIRED FINAL)
    Q_PROPERTY(QVariantMap arguments READ arguments WRITE setArguments NOTIFY routeChanged REQUIRED FINAL)
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY routeChanged REQUIRED FINAL)
    Q_PROPERTY(bool leaving READ leaving WRITE setLeaving NOTIFY placeChanged REQUIRED FINAL)
    Q_PROPERTY(bool covered READ covered NOTIFY placeChanged FINAL)
    Q_PROPERTY(bool current READ current NOTIFY placeChanged FINAL)
    Q_PROPERTY(QString place READ placeName NOTIFY placeChanged FINAL)
    // Whether a tap on the dim around this route closes it (the navigator's rule for its kind);
    // the dim is then offered to screen readers as the route's "Close".
    Q_PROPERTY(bool closesOnDimTap READ closesOnDimTap NOTIFY routeChanged FINAL)
    // What a screen reader calls the route (a page's title, a dialog's title), as its page declares
    // it (NavigatorRoute.title); it is read when the focus moves into the route.
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged FINAL)
    // The name the pane shows a screen reader: the title, except just after a late title was
    // announced. A reader reads the pane's name when it handles the focus event, which may come
    // after the title: a name that changed by then would make it say the title twice.
    Q_PROPERTY(QString paneName READ paneName NOTIFY paneNameChanged FINAL)
    // The item a screen reader meets as the route (the pane or dialog named by `title`). It takes
    // the focus when the route has no control, so that the reader still says where it is.
    Q_PROPERTY(QQuickItem *pane READ pane WRITE setPane NOTIFY paneChanged FINAL)

public:
    explicit RouteLayer(QQuickItem *parent = nullptr);

    Navigator *navigator() const { return navigator_; }
    void setNavigator(Navigator *navigator);
    int index() const { return index_; }
    void setIndex(int index);
    int routeId() const { return routeId_; }
    void setRouteId(int id);
    QString name() const { return name_; }
    void setName(const QString &name);
    QString page() const { return page_; }
    void setPage(const QString &page);
    QString kind() const { return kind_; }
    bool closesOnDimTap() const;
    void setKind(const QString &kind);
    QVariantMap arguments() const { return arguments_; }
    void setArguments(const QVariantMap &arguments);
    QUrl source() const { return source_; }
    void setSource(const QUrl &source);

    bool leaving() const { return leaving_; }
    void setLeaving(bool leaving);

    // A tap on the dim around the route (the navigator decides whether it closes it).
    Q_INVOKABLE void dimTapped();
    // Closes this route with `result`; false when it is not on the stack any more.
    Q_INVOKABLE bool close(const QVariant &result = {});
    // The system back key while this route is on top: its page's handler when it declared one
    // (the latest declared still alive), else the navigator's step. False when nothing happened.
    Q_INVOKABLE bool back();
    void setBackHandler(NavigatorRouteAttached *handler, bool handles);
    // A route that arrives on top takes the focus: its first control in the tab order, or its
    // pane when it has none. Focus that comes back to a layer (the route above it left) returns
    // to the control that had it, by the focus scope; a layer that had none (it was covered as
    // it arrived) is given its first control then. A screen reader says the route's title as
    // the focus moves into its pane; a title that is only known later is announced when it comes.
    Q_INVOKABLE void focusFirstControl();

    QString title() const { return title_; }
    void setTitle(const QString &title);
    QString paneName() const { return paneName_; }
    QQuickItem *pane() const { return pane_; }
    void setPane(QQuickItem *pane);

    QVariantMap route() const;
    bool covered() const;
    bool current() const;
    Navigator::Place place() const;
    QString placeName() const { return Navigator::placeName(place()); }

Q_SIGNALS:
    void routeChanged();
    void placeChanged();
    void titleChanged();
    void paneNameChanged();
    void paneChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &data) override;

private:
    template <class T>
    void assign(T &member, const T &value);
    // Keyboard focus moved: scroll views inside this layer follow it.
    void focusMoved();
    // The window became active: a screen reader follows only the active window, so the focus it
    // missed before is told again.
    void windowActivated();
    void setPaneName(const QString &name);

    QPointer<Navigator> navigator_;
    QMetaObject::Connection stackChanged_;
    QMetaObject::Connection topChanged_;
    int index_ = -1;
    int routeId_ = 0;
    QString name_;
    QString page_;
    QString kind_;
    QVariantMap arguments_;
    QUrl source_;
    bool leaving_ = false;
    QList<QPointer<NavigatorRouteAttached>> backHandlers_;
    QMetaObject::Connection focusMoved_;
    QMetaObject::Connection windowActivated_;
    // The arrival's own focus, which scrolls nothing.
    bool arriving_ = false;
    bool focusOnArrival_ = false;
    QString title_;
    QPointer<QQuickItem> pane_;
    // The focus moved into the route before its title was known: say the title when it comes.
    bool titleOwed_ = false;
    QString paneName_;
    // Gives the pane the late title once a reader has handled the arrival's focus.
    QTimer *paneNameCatchUp_ = nullptr;
};

class NavigatorRouteAttached : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(zuno::Navigator *navigator READ navigator NOTIFY changed FINAL)
    Q_PROPERTY(QVariantMap route READ route NOTIFY changed FINAL)
    Q_PROPERTY(QString name READ name NOTIFY changed FINAL)
    Q_PROPERTY(int index READ index NOTIFY changed FINAL)
    Q_PROPERTY(bool isCurrent READ isCurrent NOTIFY changed FINAL)
    Q_PROPERTY(int routeId READ routeId NOTIFY changed FINAL)
    Q_PROPERTY(QString place READ place NOTIFY changed FINAL)
    Q_PROPERTY(bool pageActive READ pageActive NOTIFY changed FINAL)
    Q_PROPERTY(bool pageVisible READ pageVisible NOTIFY changed FINAL)
    Q_PROPERTY(bool appActive READ appActive NOTIFY appActiveChanged FINAL)
    // This page takes the system back key itself (backRequested) instead of the navigator's step.
    Q_PROPERTY(bool handlesBack READ handlesBack WRITE setHandlesBack NOTIFY handlesBackChanged FINAL)
    // The route's title for a screen reader (RouteLayer.title).
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged FINAL)

public:
    explicit NavigatorRouteAttached(QObject *attachee);
    ~NavigatorRouteAttached() override;

    Navigator *navigator() const;
    QVariantMap route() const;
    QString name() const;
    int index() const;
    bool isCurrent() const;
    int routeId() const;
    QString place() const;
    bool pageActive() const;
    bool pageVisible() const;
    bool appActive() const;
    bool handlesBack() const { return handlesBack_; }
    void setHandlesBack(bool handles);
    QString title() const { return title_; }
    void setTitle(const QString &title);

    // Closes the route this item belongs to; false outside a route or when it already left.
    Q_INVOKABLE bool close(const QVariant &result = {});

Q_SIGNALS:
    void changed();
    void appActiveChanged();
    void handlesBackChanged();
    void titleChanged();
    // The system back key while this route is on top.
    void backRequested();

private:
    RouteLayer *layer() const;
    void follow(RouteLayer *layer);

    QPointer<RouteLayer> layer_;
    QMetaObject::Connection layerChanged_;
    QMetaObject::Connection placeChanged_;
    bool handlesBack_ = false;
    QString title_;
};

class NavigatorRoute : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("NavigatorRoute only offers attached properties")
    QML_ATTACHED(zuno::NavigatorRouteAttached)

public:
    static NavigatorRouteAttached *qmlAttachedProperties(QObject *object);
};

} // namespace zuno
