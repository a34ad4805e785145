#pragma once

#include "routing/page_route.h"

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

namespace zuno {

// The session builder's questions.
struct SessionBuilderPage
{
    static Route route() { return pageRoute("session-builder", "SessionBuilderPage"); }
};
// A workout being built (or fetched) before its overview.
struct SessionLoadingPage
{
    static Route route() { return pageRoute("buildr-session-loading", "SessionLoadingPage"); }
};
// The workout's overview: its blocks and moves.
struct SessionDetailsPage
{
    static Route route() { return pageRoute("buildr-session-overview", "SessionDetailsPage"); }
};
// The session player.
struct SessionExercisesPage
{
    static Route route() { return pageRoute("workout-session-screen", "SessionExercisesPage"); }
};
// The ready-made sessions.
struct SessionsPage
{
    static Route route() { return pageRoute("minis", "SessionsPage"); }
};

} // namespace zuno
