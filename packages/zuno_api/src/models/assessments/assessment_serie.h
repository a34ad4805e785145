/*
 * Defines the series record and its table of JSON keys. AssessmentCategory and
 * AssessmentsDimensions both hold lists of it, so a change to the table affects the reading of
 * both.
 */
#pragma once

#include "records/record.h"

#include <QString>

namespace zuno::api {

// A series of assessments answered one after another.
struct AssessmentSerie
{
    qint64 id = 0;
    QString name;
    // The one key that may be missing; it then reads as 0, just like a 0 that was sent.
    qint64 order = 0;
    QString description;
    QString thumbnailUrl;

    bool operator==(const AssessmentSerie &) const = default;

    static const auto &fields()
    {
        using Self = AssessmentSerie;
        static const auto f = std::tuple{
            ZUNO_FIELD("id", id, rec::required),
            ZUNO_FIELD("name", name, rec::required),
            ZUNO_FIELD("order", order, rec::defaultsTo(qint64{0})),
            ZUNO_FIELD("description", description, rec::required),
            ZUNO_FIELD("thumbnail_url", thumbnailUrl, rec::required),
        };
        return f;
    }
    static constexpr std::string_view recordName = "AssessmentSerie";
};

} // namespace zuno::api
