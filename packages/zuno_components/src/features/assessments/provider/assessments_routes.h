#pragma once

#include "routing/page_route.h"

namespace zuno {

// The assessments list.
struct AssessmentsPage
{
    static Route route() { return pageRoute("assessments", "AssessmentsPage"); }
};

} // namespace zuno
