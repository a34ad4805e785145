#pragma once

// What a route's page knows about its place in the navigator.
//
// NavigatorView.qml makes one RouteLayer per route; anything inside a route's page reads the
// attached properties of NavigatorRoute:
//
//   RoundedButton {
//       // A route below this one means Back pops; on the first route it leaves the module. The
//       // index of a route never changes while it is on the stack, so this holds from the moment
//       // the page is shown.
//       readonly property bool couldPop: NavigatorRoute.index > 0
//       onClicked: couldPop ? NavigatorRoute.navigator.pop() : exitModule()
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

#include "navigation/navigator.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace zuno {

// One route of a NavigatorView; its properties are the navigator model's roles. `covered` (a page
// or full-screen dialog above it) and `current` (it is the top route) follow the stack.
class RouteLayer : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zuno::Navigator *navigator READ navigator WRITE setNavigator NOTIFY routeChanged REQUIRED)
    Q_PROPERTY(int index READ index WRITE setIndex NOTIFY routeChanged REQUIRED)
    Q_PROPERTY(int routeId READ routeId WRITE setRouteId NOTIFY routeChanged REQUIRED)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY routeChanged REQUIRED)
    Q_PROPERTY(QString page READ page WRITE setPage NOTIFY routeChanged REQUIRED)
    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY routeChanged REQUIRED)
    Q_PROPERTY(QVariantMap arguments READ arguments WRITE setArguments NOTIFY routeChanged REQUIRED)
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY routeChanged REQUIRED)
    Q_PROPERTY(bool leaving READ leaving WRITE setLeaving NOTIFY placeChanged REQUIRED)
    Q_PROPERTY(bool covered READ covered NOTIFY placeChanged)
    Q_PROPERTY(bool current READ current NOTIFY placeChanged)
    Q_PROPERTY(QString place READ placeName NOTIFY placeChanged)
    // Whether a tap on the dim around this route closes it (the navigator's rule for its kind);
    // the dim is then offered to screen readers as the route's "Close".
    Q_PROPERTY(bool closesOnDimTap READ closesOnDimTap NOTIFY routeChanged)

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

    QVariantMap route() const;
    bool covered() const;
    bool current() const;
    Navigator::Place place() const;
    QString placeName() const { return Navigator::placeName(place()); }

Q_SIGNALS:
    void routeChanged();
    void placeChanged();

private:
    template <class T>
    void assign(T &member, const T &value);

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
};

class NavigatorRouteAttached : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(zuno::Navigator *navigator READ navigator NOTIFY changed)
    Q_PROPERTY(QVariantMap route READ route NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(int index READ index NOTIFY changed)
    Q_PROPERTY(bool isCurrent READ isCurrent NOTIFY changed)
    Q_PROPERTY(int routeId READ routeId NOTIFY changed)
    Q_PROPERTY(QString place READ place NOTIFY changed)
    Q_PROPERTY(bool pageActive READ pageActive NOTIFY changed)
    Q_PROPERTY(bool pageVisible READ pageVisible NOTIFY changed)
    Q_PROPERTY(bool appActive READ appActive NOTIFY appActiveChanged)

public:
    explicit NavigatorRouteAttached(QObject *attachee);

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

    // Closes the route this item belongs to; false outside a route or when it already left.
    Q_INVOKABLE bool close(const QVariant &result = {});

Q_SIGNALS:
    void changed();
    void appActiveChanged();

private:
    RouteLayer *layer() const;
    void follow(RouteLayer *layer);

    QPointer<RouteLayer> layer_;
    QMetaObject::Connection layerChanged_;
    QMetaObject::Connection placeChanged_;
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
