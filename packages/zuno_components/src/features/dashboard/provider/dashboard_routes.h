#pragma once

#include "routing/page_route.h"

namespace zuno {

// The movement health dashboard.
struct HealthDashboardPage
{
    static Route route() { return pageRoute("movement-health-dashboard", "HealthDashboardPage"); }
};

} // namespace zuno
