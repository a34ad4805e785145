#pragma once

#include "qml/list_value_model.h"
#include "qml/page_controller.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace zuno {

// The movement health dashboard (QML type HealthDashboardController): the tiles the
// configuration chooses (dashboardTilesProvider) as rows, and a tap on one.
//
//   HealthDashboardController { id: controller }
//   Repeater { model: controller.tiles; delegate: HealthDashboardTile { onTap: controller.openTile(itemKey) } }
class HealthDashboardController : public zuno::PageController
{
    Q_OBJECT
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

private:
    void started() override;

    ListValueModel tiles_;
    Subscription subscription_;
};

} // namespace zuno
