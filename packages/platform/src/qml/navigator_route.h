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
// isCurrent (this route is the top one). Outside a route they are null / empty / -1 / false.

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
    Q_PROPERTY(bool covered READ covered NOTIFY placeChanged)
    Q_PROPERTY(bool current READ current NOTIFY placeChanged)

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
    void setKind(const QString &kind);
    QVariantMap arguments() const { return arguments_; }
    void setArguments(const QVariantMap &arguments);
    QUrl source() const { return source_; }
    void setSource(const QUrl &source);

    QVariantMap route() const;
    bool covered() const;
    bool current() const;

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

public:
    explicit NavigatorRouteAttached(QObject *attachee);

    Navigator *navigator() const;
    QVariantMap route() const;
    QString name() const;
    int index() const;
    bool isCurrent() const;

Q_SIGNALS:
    void changed();

private:
    RouteLayer *layer() const;
    void follow(RouteLayer *layer);

    QPointer<RouteLayer> layer_;
    QMetaObject::Connection layerChanged_;
    QMetaObject::Connection topChanged_;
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
