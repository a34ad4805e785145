#pragma once

#include "features/health_score/data/user_body_flag.h"

#include <QCoroTask>
#include <QList>
#include <QString>

namespace zuno::health_score {

// The health score's two requests through the second client; every failure is one
// GeneralFailure carrying a message.
class IHealthScoreRepository
{
public:
    virtual ~IHealthScoreRepository() = default;

    // GET /api/v1/movement_health/score?user_id=<userId>: the score, 0 when the server has none.
    virtual QCoro::Task<qint64> getUserHealthScore(const QString &userId) = 0;
    // GET /api/v1/body_segments/user_body_flags?user_id=<userId>, in the server's order.
    virtual QCoro::Task<QList<UserBodyFlag>> getUserBodyFlags(const QString &userId) = 0;
};

} // namespace zuno::health_score
