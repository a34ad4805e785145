#pragma once

namespace zuno {

// The assessments list's holders and operations, for its views. Once, before any view loads.
void registerAssessmentsHolders();

} // namespace zuno
