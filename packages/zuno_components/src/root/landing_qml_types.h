#pragma once

// The landing pages' and the health score's QML types (their C++ lives in the features' libraries).

#include "features/dashboard/view/health_dashboard_controller.h"
#include "features/directory/view/directory_controller.h"
#include "features/health_score/presentation/health_score_page_controller.h"

#include <QObject>
#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>

namespace zuno {

struct HealthDashboardControllerForeign
{
    Q_GADGET
    QML_FOREIGN(zuno::HealthDashboardController)
    QML_NAMED_ELEMENT(HealthDashboardController)
};

struct DirectoryControllerForeign
{
    Q_GADGET
    QML_FOREIGN(zuno::DirectoryController)
    QML_NAMED_ELEMENT(DirectoryController)
};

struct HealthScorePageControllerForeign
{
    Q_GADGET
    QML_FOREIGN(zuno::health_score::HealthScorePageController)
    QML_NAMED_ELEMENT(HealthScorePageController)
};

} // namespace zuno
