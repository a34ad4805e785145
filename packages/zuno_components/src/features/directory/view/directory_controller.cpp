#include "features/directory/view/directory_controller.h"

#include "features/dashboard/view/landing_tile.h"

namespace zuno {

DirectoryController::DirectoryController(QObject *parent) : QObject(parent) {}

DirectoryController::~DirectoryController() = default;

void DirectoryController::start(Container &container, Navigator *navigator, int routeId)
{
    context_.set(container, navigator, routeId);
}

void DirectoryController::componentComplete()
{
    context_.resolve(this);
}

void DirectoryController::openAssessments()
{
    openLandingTileFrom(context_, QStringLiteral("assessments"));
}

void DirectoryController::openPrescriptions()
{
    openLandingTileFrom(context_, QStringLiteral("prescriptions"));
}

} // namespace zuno
