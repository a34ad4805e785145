#pragma once

namespace zuno {

// Registers the video holders for QML (cachedFileProvider, videoPlayerNotifierProvider; both
// take the clip's URL as their argument).
void registerVideoHolders();

} // namespace zuno
