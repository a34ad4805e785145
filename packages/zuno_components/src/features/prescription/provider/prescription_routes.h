#pragma once

#include "models/prescriptions/prescribed_exercise.h"
#include "navigation/navigator.h"
#include "navigation/route.h"

#include <QCoroTask>

namespace zuno {

// The QML types the prescription feature opens over its player, named here once.
namespace prescription_types {
inline const QString previewDialog = QStringLiteral("PrescriptionPreviewDialog");
inline const QString audioSettings = QStringLiteral("PrescriptionAudioSettingsContent");
} // namespace prescription_types

// The "get ready" preview of the next exercise: a full-screen dialog over the player.
struct PrescriptionPreviewDialog
{
    static inline const QString kRouteName = QStringLiteral("prescription-preview");

    // `playerRouteId`: the route of the player that the next exercise's player replaces.
    static Route route(int index, const api::PrescribedExercise &prescribedExercise, int playerRouteId);
    static void show(Navigator &navigator, int index, const api::PrescribedExercise &prescribedExercise,
                     int playerRouteId);
};

// The player's audio settings; every way of closing it means the same.
Route prescriptionAudioSettingsRoute();

// Replaces the player's own route with the player of another position, so the list and the player
// stay two routes deep. Nothing happens when that route is no longer on top (it went, or something
// covers it): a move never replaces another page.
bool replacePlayerRoute(Navigator &navigator, int playerRouteId, std::optional<int> index, qint64 prescribedExerciseId);

} // namespace zuno
