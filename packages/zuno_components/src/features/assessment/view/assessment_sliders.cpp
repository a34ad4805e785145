#include "features/assessment/view/assessment_sliders.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zuno {

int AssessmentSliders::discreteMaximum(int valueCount)
{
    return std::max(1, valueCount);
}

int AssessmentSliders::discretePosition(double position, int valueCount)
{
    const int maximum = discreteMaximum(valueCount);
    if (!std::isfinite(position))
        return 1;
    // Rounded, then clamped: with 5 values, 2.5 gives 3 and 7.2 gives 5.
    return static_cast<int>(std::clamp(std::round(position), 1.0, double(maximum)));
}

int AssessmentSliders::videoMaximum(double durationMs)
{
    if (!std::isfinite(durationMs) || durationMs <= 0)
        return 0;
    return static_cast<int>(std::min(std::trunc(durationMs / 1000), double(std::numeric_limits<int>::max())));
}

int AssessmentSliders::videoSecond(double position, int maximum)
{
    if (!std::isfinite(position))
        return 0;
    // std::clamp needs ordered bounds, so a negative maximum counts as 0.
    return static_cast<int>(std::clamp(std::trunc(position), 0.0, double(std::max(0, maximum))));
}

} // namespace zuno
