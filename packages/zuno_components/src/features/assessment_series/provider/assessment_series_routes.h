#pragma once

#include "routing/page_route.h"

#include <QtGlobal>

namespace zuno {

// A series of assessments, answered one after the other.
struct AssessmentSeriesPage
{
    static Route route(qint64 serieId)
    {
        return pageRoute("assessment-series", "AssessmentSeriesPage", {{QStringLiteral("serieId"), serieId}});
    }
};

} // namespace zuno
