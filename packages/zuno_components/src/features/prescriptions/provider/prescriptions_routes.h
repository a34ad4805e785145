#pragma once

#include "routing/page_route.h"

namespace zuno {

// The list of prescribed exercises.
struct PrescriptionsPage
{
    static Route route() { return pageRoute("prescriptions", "PrescriptionsPage"); }
};

} // namespace zuno
