#pragma once

#include "models/prescriptions/prescribed_exercise.h"
#include "records/record.h"

#include <QList>
#include <QString>

namespace zuno::api {

// One body segment with the exercises prescribed for it. The server's key is spelled
// "prescribed_execises"; reader and writer both use it as it is.
struct BodySegmentExercise
{
    qint64 bodySegmentId = 0;
    QString status;
    QString label;
    QList<PrescribedExercise> prescribedExercises;

    bool operator==(const BodySegmentExercise &) const = default;

    static const auto &fields()
    {
        using Self = BodySegmentExercise;
        static const auto f = std::tuple{
            ZUNO_FIELD("body_segment_id", bodySegmentId, rec::required),
            ZUNO_FIELD("status", status, rec::required),
            ZUNO_FIELD("label", label, rec::required),
            ZUNO_FIELD("prescribed_execises", prescribedExercises, rec::required),
        };
        return f;
    }
    static constexpr std::string_view recordName = "BodySegmentExercise";
};

} // namespace zuno::api
