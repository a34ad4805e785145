#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>

namespace zuno {

class RouteLayer;

// Whether the page that holds `item` is seen: no other page or full-screen dialog covers it (a
// dialog or sheet above leaves it visible). Outside a navigator a page counts as seen.
//
//   PageVisibility { id: seen; item: surface }
//   Binding { target: controller; property: "pageShown"; value: seen.shown }
class PageVisibility : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QQuickItem *item READ item WRITE setItem NOTIFY itemChanged)
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)

public:
    explicit PageVisibility(QObject *parent = nullptr);

    QQuickItem *item() const { return item_; }
    void setItem(QQuickItem *item);
    bool shown() const { return shown_; }

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void itemChanged();
    void shownChanged();

private:
    void attach();
    void update();

    QPointer<QQuickItem> item_;
    QPointer<RouteLayer> layer_;
    QMetaObject::Connection placeChanged_;
    QMetaObject::Connection windowChanged_;
    bool completed_ = false;
    bool shown_ = true;
};

} // namespace zuno
