#pragma once

#include "features/health_score/data/user_body_flag.h"
#include "records/record.h"

#include <QList>

#include <optional>

namespace zuno::health_score {

// The score and the flags the page shows (the short or the full list).
struct HealthScoreState
{
    qint64 score = 0;
    QList<UserBodyFlag> userBodyFlags;
    qint64 totalBodyFlags = 0; // how many flags the server sent

    bool operator==(const HealthScoreState &) const = default;

    struct Changes
    {
        std::optional<qint64> score;
        std::optional<QList<UserBodyFlag>> userBodyFlags;
        std::optional<qint64> totalBodyFlags;
    };
    HealthScoreState copyWith(const Changes &changes) const
    {
        return {changes.score.value_or(score), changes.userBodyFlags.value_or(userBodyFlags),
                changes.totalBodyFlags.value_or(totalBodyFlags)};
    }

    static const auto &fields()
    {
        using Self = HealthScoreState;
        static const auto f = std::tuple{
            ZUNO_FIELD("score", score, rec::required),
            ZUNO_FIELD("userBodyFlags", userBodyFlags, rec::required),
            ZUNO_FIELD("totalBodyFlags", totalBodyFlags, rec::required),
        };
        return f;
    }
    static constexpr std::string_view recordName = "HealthScoreState";
};

// The flags shown while the list is collapsed: all of them up to four, else the first three.
QList<UserBodyFlag> shortListOf(const QList<UserBodyFlag> &flags);

// Whether the page offers "SEE ALL" / "SEE LESS": only past four flags.
bool offersSeeAll(qint64 totalBodyFlags);

// The square of a flag: "RED", "GREEN" and "YELLOW" (exactly so) have their colours (#AARRGGBB);
// every other status is black.
QString flagColor(const QString &status);

} // namespace zuno::health_score
