#pragma once

#include "assessment_info.h"
#include "records/record.h"

#include <QList>
#include <QString>

namespace zuno::assessments {

// A section of the assessments page: a server category with its tiles.
struct AssessmentCategory
{
    qint64 id = 0;
    QString name;
    qint64 order = 0;
    QList<AssessmentInfo> assessmentInfos;

    bool operator==(const AssessmentCategory &) const = default;

    // Crosses no wire; the keys only name the rows of the text and QML forms.
    static const auto &fields()
    {
        using Self = AssessmentCategory;
        static const auto f = std::tuple{
            ZUNO_FIELD("id", id, rec::required),
            ZUNO_FIELD("name", name, rec::required),
            ZUNO_FIELD("order", order, rec::required),
            ZUNO_FIELD("assessment_infos", assessmentInfos, rec::required),
        };
        return f;
    }
    static constexpr std::string_view recordName = "AssessmentCategory";
};

} // namespace zuno::assessments
