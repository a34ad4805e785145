/*
 * Maps an assessments tile to the page it opens and carries out a tap on it: count first, then
 * find the route, then push it if there is a navigator.
 */
#include "features/assessments/provider/assessment_tiles.h"

#include "features/assessment/provider/assessment_routes.h"
#include "features/assessment_series/provider/assessment_series_routes.h"
#include "navigation/navigator_provider.h"
#include "persistence/usage_data.h"
#include "state/state.h"

namespace zuno {

std::optional<Route> assessmentTileRoute(const assessments::AssessmentInfo &tile)
{
    // The assessment id is tested first, so a tile carrying both ids opens the single assessment.
    if (tile.assessmentId)
        return AssessmentPage::route(*tile.assessmentId);
    if (tile.serieId)
        return AssessmentSeriesPage::route(*tile.serieId);
    return std::nullopt;
}

void openAssessmentTile(Container &container, const assessments::AssessmentInfo &tile)
{
    // Counted before the route is looked up, so the count does not depend on a page being opened.
    container.read(usageDataManagerProvider.notifier())->incrementAssessmentsStarted();
    const std::optional<Route> route = assessmentTileRoute(tile);
    if (!route)
        return;
    if (Navigator *navigator = container.read(navigatorProvider))
        navigator->push(*route);
}

} // namespace zuno
