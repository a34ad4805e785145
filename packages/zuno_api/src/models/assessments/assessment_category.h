#pragma once

#include "models/assessments/assessment_serie.h"
#include "records/record.h"

#include <QList>
#include <QString>

namespace zuno::api {

// A named group of series as the server sends it (the repository has its own form of tiles).
struct AssessmentCategory
{
    qint64 id = 0;
    QString name;
    qint64 order = 0;
    QList<AssessmentSerie> assessmentSeries;

    bool operator==(const AssessmentCategory &) const = default;

    static const auto &fields()
    {
        using Self = AssessmentCategory;
        static const auto f = std::tuple{
            ZUNO_FIELD("id", id, rec::required),
            ZUNO_FIELD("name", name, rec::required),
            ZUNO_FIELD("order", order, rec::defaultsTo(qint64{0})),
            ZUNO_FIELD("assessment_series", assessmentSeries, rec::required),
        };
        return f;
    }
    static constexpr std::string_view recordName = "AssessmentCategory";
};

} // namespace zuno::api
