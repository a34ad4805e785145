#pragma once

#include "assessment_info.h"
#include "navigation/route.h"

#include <optional>

namespace zuno {

class Container;

// The page a tile opens: the assessment page for a single-assessment tile, else the series page
// for a series tile; none for a tile that is neither.
std::optional<Route> assessmentTileRoute(const assessments::AssessmentInfo &tile);

// A tap on a tile: counts a started assessment and pushes the tile's page. Completed tiles open
// like the others.
void openAssessmentTile(Container &container, const assessments::AssessmentInfo &tile);

} // namespace zuno
