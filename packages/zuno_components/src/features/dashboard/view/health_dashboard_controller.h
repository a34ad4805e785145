#pragma once

#include "qml/list_value_model.h"
#include "qml/page_context.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

namespace zuno {

// The movement health dashboard (QML type HealthDashboardController): the tiles the
// configuration chooses (dashboardTilesProvider) as rows, and a tap on one.
//
//   HealthDashboardController { id: controller }
//   Repeater { model: controller.tiles; delegate: HealthDashboardTile { onTap: controller.openTile(itemKey) } }
class HealthDashboardController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // Rows of DashboardTile: itemKey, icon, title, text.
    Q_PROPERTY(QAbstractListModel *tiles READ tiles CONSTANT FINAL)

public:
    explicit HealthDashboardController(QObject *parent = nullptr);
    ~HealthDashboardController() override;

    QAbstractListModel *tiles() { return &tiles_; }

    // Pushes the page of the tile with this item key; nothing for a key outside the table, nor
    // while a page or dialog covers the dashboard (a second tap while the page comes in).
    Q_INVOKABLE void openTile(const QString &itemKey);

    // A test's way in: the container and, when the on-top rule is to apply, the route.
    void start(Container &container, Navigator *navigator = nullptr, int routeId = 0);

    void classBegin() override {}
    void componentComplete() override;

private:
    void subscribe();

    PageContext context_;
    ListValueModel tiles_;
    Subscription subscription_;
};

} // namespace zuno
