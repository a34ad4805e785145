#pragma once

#include "routing/page_route.h"

namespace zuno {

// Shown when the starting page needs an id the host did not send.
struct ErrorEmptyKeysPage
{
    static Route route() { return pageRoute("empty-keys", "ErrorEmptyKeysPage"); }
};

} // namespace zuno
