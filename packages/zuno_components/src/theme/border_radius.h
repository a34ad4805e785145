#pragma once

namespace zuno {

// Circular corner radii shared by the page furniture and the pages (the same on all corners).
inline constexpr double kSmallBorderRadiusCircular = 10;
inline constexpr double kMediumBorderRadiusCircular = 20;
inline constexpr double kBigBorderRadiusCircular = 50;

} // namespace zuno
