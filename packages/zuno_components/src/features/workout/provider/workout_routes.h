#pragma once

#include "navigation/route.h"

#include <QString>

namespace zuno::workout {

// The QML types the workout feature opens over its pages, named here once.
namespace types {
inline const QString sessionLeaveDialog = QStringLiteral("SessionLeaveDialog");
inline const QString audioSettings = QStringLiteral("AudioSettingsContent");
inline const QString exerciseVideoDialog = QStringLiteral("ExerciseVideoDialog");
} // namespace types

// "Leave without finishing?" over the session: closed with "confirm" (stay) or "cancel" (leave).
Route sessionLeaveDialogRoute();
// The session's audio settings; every way of closing it means the same.
Route workoutAudioSettingsRoute();
// An overview exercise's clip, by its name and video address.
Route exerciseVideoDialogRoute(const QString &name, const QString &videoUrl);

} // namespace zuno::workout
