/*
 * Builds the routes opened over the prescription player and swaps one player for another. The
 * preview carries the player's route id, because a later move must replace the player and not the
 * dialog.
 */
#include "features/prescription/provider/prescription_routes.h"

#include "features/prescription/provider/prescription_page_routes.h"
#include "features/prescription/view/prescribed_exercise_record.h"
#include "routing/zuno_dialog.h"

namespace zuno {

Route PrescriptionPreviewDialog::route(int index, const api::PrescribedExercise &prescribedExercise, int playerRouteId)
{
    return Route{
        kRouteName,
        prescription_types::previewDialog,
        {{QStringLiteral("index"), index},
         {QStringLiteral("prescribedExercise"), QVariant::fromValue(PrescribedExerciseRecord(prescribedExercise))},
         {QStringLiteral("playerRouteId"), playerRouteId}},
        RouteKind::fullScreenDialog};
}

void PrescriptionPreviewDialog::show(Navigator &navigator, int index, const api::PrescribedExercise &prescribedExercise,
                                     int playerRouteId)
{
    navigator.push(route(index, prescribedExercise, playerRouteId)); // its result means nothing
}

Route prescriptionAudioSettingsRoute()
{
    return ZunoDialog::route(prescription_types::audioSettings);
}

bool replacePlayerRoute(Navigator &navigator, int playerRouteId, std::optional<int> index, qint64 prescribedExerciseId)
{
    // pushReplacement() acts on the top route, so the player must be on top. If player 7 lies
    // under preview 9, the top is 9 and the call returns false with both left in place.
    if (navigator.topRouteId() != playerRouteId)
        return false;
    navigator.pushReplacement(PrescriptionPage::route(index, prescribedExerciseId));
    return true;
}

} // namespace zuno
