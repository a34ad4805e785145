#pragma once

#include "models/assessments/assessment.h"
#include "records/record.h"
#include "util/value_hash.h"

#include <QList>
#include <QString>

#include <optional>

namespace zuno::assessments {

// One tile of the assessments page: a series tile (`serieId` set, `assessments` the series'
// assessments in order) or a single-assessment tile (`assessmentId` set, no assessments).
struct AssessmentInfo
{
    qint64 id = 0;
    QString name;
    qint64 order = 0;
    QString description;
    QString thumbnailUrl;
    bool isComplete = false;
    std::optional<qint64> serieId;
    std::optional<qint64> assessmentId;
    QList<api::Assessment> assessments;

    // Tiles are the same tile whatever assessments they carry: equality stops before
    // `assessments`, so a page does not redraw a tile because an assessment inside it changed.
    bool operator==(const AssessmentInfo &other) const
    {
        return id == other.id && name == other.name && order == other.order && description == other.description &&
               thumbnailUrl == other.thumbnailUrl && isComplete == other.isComplete && serieId == other.serieId &&
               assessmentId == other.assessmentId;
    }

    // Crosses no wire; the keys only name the rows of the text and QML forms.
    static const auto &fields()
    {
        using Self = AssessmentInfo;
        static const auto f = std::tuple{
            ZUNO_FIELD("id", id, rec::required),
            ZUNO_FIELD("name", name, rec::required),
            ZUNO_FIELD("order", order, rec::required),
            ZUNO_FIELD("description", description, rec::required),
            ZUNO_FIELD("thumbnail_url", thumbnailUrl, rec::required),
            ZUNO_FIELD("is_complete", isComplete, rec::required),
            ZUNO_FIELD("serie_id", serieId, rec::nullable),
            ZUNO_FIELD("assessment_id", assessmentId, rec::nullable),
            ZUNO_FIELD("assessments", assessments, rec::required),
        };
        return f;
    }
    static constexpr std::string_view recordName = "AssessmentInfo";
};

} // namespace zuno::assessments

namespace zuno {

// Hashes what equality compares (the derived hash would also take `assessments`).
template <>
inline std::size_t hashValue<assessments::AssessmentInfo>(const assessments::AssessmentInfo &info)
{
    return hashValue(std::tuple{info.id, info.name, info.order, info.description, info.thumbnailUrl, info.isComplete,
                                info.serieId, info.assessmentId});
}

} // namespace zuno
