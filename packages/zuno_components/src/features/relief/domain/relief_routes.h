#pragma once

#include "routing/page_route.h"

#include <QtGlobal>

namespace zuno {

// A relief's welcome page.
struct ReliefPage
{
    static Route route(qint64 reliefId)
    {
        return pageRoute("relief", "ReliefPage", {{QStringLiteral("reliefId"), reliefId}});
    }
};
// The relief flow, one step at a time.
struct ReliefFlowPage
{
    static Route route(qint64 reliefId)
    {
        return pageRoute("relief-flow", "ReliefFlowPage", {{QStringLiteral("reliefId"), reliefId}});
    }
};

} // namespace zuno
