/*
 * Turns the directory's two taps into landing-tile openings with fixed item keys, which must match
 * the dashboard's tile table or nothing opens.
 */
#include "features/directory/view/directory_controller.h"

#include "features/dashboard/view/landing_tile.h"

namespace zuno {

DirectoryController::DirectoryController(QObject *parent) : PageController(parent) {}

DirectoryController::~DirectoryController() = default;

void DirectoryController::openAssessments()
{
    openLandingTileFrom(context_, QStringLiteral("assessments"));
}

void DirectoryController::openPrescriptions()
{
    openLandingTileFrom(context_, QStringLiteral("prescriptions"));
}

} // namespace zuno
