#pragma once

#include "navigation/route.h"

#include <QtGlobal>

#include <optional>

namespace zuno {

// The module's pages as far as navigation sees them: each builds its own route (name, QML page,
// arguments). Pages are opened by pushing such a route, never by name.

struct DirectoryPage
{
    static Route route();
};
struct HealthDashboardPage
{
    static Route route();
};
struct ErrorEmptyKeysPage
{
    static Route route();
};
struct AssessmentsPage
{
    static Route route();
};
struct AssessmentPage
{
    static Route route(qint64 assessmentId);
};
struct AssessmentSeriesPage
{
    static Route route(qint64 serieId);
};
struct PrescriptionsPage
{
    static Route route();
};
struct PrescriptionPage
{
    // `index`: the position in the flattened list, when known.
    static Route route(std::optional<int> index, qint64 prescribedExerciseId);
};
struct SessionBuilderPage
{
    static Route route();
};
struct SessionLoadingPage
{
    static Route route();
};
struct SessionDetailsPage
{
    static Route route();
};
struct SessionExercisesPage
{
    static Route route();
};
struct SessionsPage
{
    static Route route();
};
struct HealthScorePage
{
    static Route route();
};
struct ReliefPage
{
    static Route route(qint64 reliefId);
};
struct ReliefFlowPage
{
    static Route route(qint64 reliefId);
};

} // namespace zuno
