#pragma once

#include "features/health_score/data/user_body_flag.h"
#include "records/record.h"

#include <QList>
#include <QString>

namespace zuno::health_score {

// One shown flag as its tile draws it: the label, the square's colour, what a screen reader
// says of it, and whether the tile is beige (even positions).
struct BodyFlagRow
{
    qint64 bodySegmentId = 0;
    QString label;
    QString flagColor; // #AARRGGBB
    QString flagName;  // what a screen reader says of the square
    bool beige = false;

    bool operator==(const BodyFlagRow &) const = default;

    static const auto &fields()
    {
        using Self = BodyFlagRow;
        static const auto f = std::tuple{
            ZUNO_FIELD("bodySegmentId", bodySegmentId, rec::required),
            ZUNO_FIELD("label", label, rec::required),
            ZUNO_FIELD("flagColor", flagColor, rec::required),
            ZUNO_FIELD("flagName", flagName, rec::required),
            ZUNO_FIELD("beige", beige, rec::required),
        };
        return f;
    }
    static constexpr std::string_view recordName = "BodyFlagRow";
    static constexpr std::string_view rowKey = "bodySegmentId";
};

// What the colour of a status says, as the square picks it: "RED", "GREEN" and "YELLOW" exactly
// have their meaning; every other status is drawn black and has none.
QString flagStatusMeaning(const QString &status);

// The shown flags in their order, as rows.
QList<BodyFlagRow> bodyFlagRows(const QList<UserBodyFlag> &flags);

} // namespace zuno::health_score
