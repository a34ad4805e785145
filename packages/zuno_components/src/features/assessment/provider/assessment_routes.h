#pragma once

#include "routing/page_route.h"

#include <QtGlobal>

namespace zuno {

// One assessment's questions (its dialogs and sheet: assessment_navigation.h).
struct AssessmentPage
{
    static Route route(qint64 assessmentId)
    {
        return pageRoute("assessment", "AssessmentPage", {{QStringLiteral("assessmentId"), assessmentId}});
    }
};

} // namespace zuno
