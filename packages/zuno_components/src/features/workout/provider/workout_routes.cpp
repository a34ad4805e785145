/*
 * Builds the workout feature's dialog routes, each from a QML type name in types; only the
 * exercise video's route carries arguments, the clip's name and address.
 */
#include "features/workout/provider/workout_routes.h"

#include "routing/zuno_dialog.h"

namespace zuno::workout {

Route sessionLeaveDialogRoute()
{
    return ZunoDialog::route(types::sessionLeaveDialog);
}

Route workoutAudioSettingsRoute()
{
    return ZunoDialog::route(types::audioSettings);
}

Route exerciseVideoDialogRoute(const QString &name, const QString &videoUrl)
{
    return ZunoDialog::route(types::exerciseVideoDialog,
                             {{QStringLiteral("name"), name}, {QStringLiteral("videoUrl"), videoUrl}});
}

} // namespace zuno::workout
