#pragma once

namespace zuno::health_score {

// Makes the health score page's holders and operations known to the views.
void registerHealthScoreHolders();

} // namespace zuno::health_score
