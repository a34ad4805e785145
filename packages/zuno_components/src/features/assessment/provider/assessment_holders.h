#pragma once

namespace zuno {

// The assessment page's holders and operations, for its views. Once, before any view loads.
void registerAssessmentHolders();

} // namespace zuno
