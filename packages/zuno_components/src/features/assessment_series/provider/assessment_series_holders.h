#pragma once

namespace zuno {

// The series page's holders and operations, for its views. Once, before any view loads.
void registerAssessmentSeriesHolders();

} // namespace zuno
