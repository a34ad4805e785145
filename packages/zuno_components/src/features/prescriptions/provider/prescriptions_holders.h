#pragma once

namespace zuno {

// The prescription holders QML watches, and what its pages do through them.
void registerPrescriptionsHolders();

} // namespace zuno
