#pragma once

#include "routing/page_route.h"

namespace zuno {

// The directory, the module's default first page.
struct DirectoryPage
{
    static Route route() { return pageRoute("directory", "DirectoryPage"); }
};

} // namespace zuno
