#pragma once

namespace zuno {

// Registers cachedFileProvider for the views that still name it (its argument: the clip's URL).
void registerVideoHolders();

} // namespace zuno
