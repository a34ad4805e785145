#pragma once

#include "routing/page_route.h"

namespace zuno {

// The movement health score and its body flags.
struct HealthScorePage
{
    static Route route() { return pageRoute("health-score", "HealthScorePage"); }
};

} // namespace zuno
