#pragma once

#include "features/health_score/data/i_health_score_repository.h"
#include "state/state.h"

namespace zuno::health_score {

// Keeps only its reference into the container and reads the second client at each call.
class HealthScoreRepository final : public IHealthScoreRepository
{
public:
    explicit HealthScoreRepository(Ref ref) : ref_(std::move(ref)) {}

    QCoro::Task<qint64> getUserHealthScore(const QString &userId) override;
    QCoro::Task<QList<UserBodyFlag>> getUserBodyFlags(const QString &userId) override;

private:
    Ref ref_;
};

} // namespace zuno::health_score
