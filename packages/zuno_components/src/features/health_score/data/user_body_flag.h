#pragma once

#include "records/record.h"

#include <QString>

namespace zuno::health_score {

// One body segment's status: "RED", "GREEN", "YELLOW", or any other text (shown as black).
struct UserBodyFlag
{
    qint64 bodySegmentId = 0;
    QString status;
    QString label;

    bool operator==(const UserBodyFlag &) const = default;

    static const auto &fields()
    {
        using Self = UserBodyFlag;
        static const auto f = std::tuple{
            ZUNO_FIELD("body_segment_id", bodySegmentId, rec::required),
            ZUNO_FIELD("status", status, rec::required),
            ZUNO_FIELD("label", label, rec::required),
        };
        return f;
    }
    static constexpr std::string_view recordName = "UserBodyFlag";
};

} // namespace zuno::health_score
