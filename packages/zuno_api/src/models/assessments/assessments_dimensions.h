#pragma once

#include "models/assessments/assessment_category.h"
#include "models/assessments/assessment_serie.h"
#include "records/record.h"

#include <QList>

namespace zuno::api {

// How the server arranges assessments. The grouping uses only the categories (with their
// nested series); the top-level series are carried.
struct AssessmentsDimensions
{
    QList<AssessmentSerie> assessmentSeries;
    QList<AssessmentCategory> assessmentCategories;

    bool operator==(const AssessmentsDimensions &) const = default;

    static const auto &fields()
    {
        using Self = AssessmentsDimensions;
        static const auto f = std::tuple{
            ZUNO_FIELD("assessment_series", assessmentSeries, rec::required),
            ZUNO_FIELD("assessment_categories", assessmentCategories, rec::required),
        };
        return f;
    }
    static constexpr std::string_view recordName = "AssessmentsDimensions";
};

} // namespace zuno::api
