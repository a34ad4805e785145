/*
 * Fetches the score and the body flags with two GET requests that share one envelope helper. Each
 * method supplies a path, the user id as a query item, a call name and a reader that turns the
 * envelope's result into its return type.
 */
#include "features/health_score/data/health_score_repository.h"

#include "services/http_client_call.h"

namespace zuno::health_score {

namespace {

// The score request's "result".
struct MovementHealthScore
{
    qint64 movementHealthScore = 0;

    static const auto &fields()
    {
        using Self = MovementHealthScore;
        static const auto f = std::tuple{
            ZUNO_FIELD("movement_health_score", movementHealthScore, rec::defaultsTo(qint64{0})),
        };
        return f;
    }
    static constexpr std::string_view recordName = "MovementHealthScore";
};

} // namespace

QCoro::Task<qint64> HealthScoreRepository::getUserHealthScore(const QString &userId)
{
    // The one-field record serves only to parse the object; the reader unwraps it, so a result of
    // {"movement_health_score": 72} reaches the caller as the bare number 72.
    return envelopeGet<qint64>(
        ref_, QStringLiteral("/api/v1/movement_health/score"), QueryItems{{QStringLiteral("user_id"), userId}},
        QStringLiteral("getUserHealthScore"),
        [](const rec::Json &result) { return rec::fromJson<MovementHealthScore>(result).movementHealthScore; });
}

QCoro::Task<QList<UserBodyFlag>> HealthScoreRepository::getUserBodyFlags(const QString &userId)
{
    // This result is itself a JSON array, so its elements are read straight into UserBodyFlag.
    return envelopeGet<QList<UserBodyFlag>>(ref_, QStringLiteral("/api/v1/body_segments/user_body_flags"),
                                            QueryItems{{QStringLiteral("user_id"), userId}},
                                            QStringLiteral("getUserBodyFlags"), rec::arrayReader<UserBodyFlag>());
}

} // namespace zuno::health_score
