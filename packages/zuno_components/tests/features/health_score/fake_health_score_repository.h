/*
 * Stands in for the health score server in controller tests: it hands out settable answers after a
 * 2 ms wait and logs each request in calls. Tests change its fields between requests to shape the
 * next answer, and read calls to see what was asked and in which order.
 */
#pragma once

#include "errors/failure.h"
#include "features/health_score/data/i_health_score_repository.h"

#include <qcoro/qcorotimer.h>

#include <QStringList>

#include <chrono>

namespace zuno::test {

inline health_score::UserBodyFlag flag(qint64 id, const char *status = "GREEN")
{
    return health_score::UserBodyFlag{id, QString::fromLatin1(status), QStringLiteral("Segment %1").arg(id)};
}

inline QList<health_score::UserBodyFlag> flags(int n)
{
    QList<health_score::UserBodyFlag> out;
    for (int i = 1; i <= n; ++i)
        out.push_back(flag(i));
    return out;
}

// Answers after a short wait, as a server does; records each call.
struct FakeHealthScoreRepository final : health_score::IHealthScoreRepository
{
    qint64 score = 73;
    QList<health_score::UserBodyFlag> bodyFlags = flags(5);
    bool failFlags = false;
    QStringList calls;

    QCoro::Task<qint64> getUserHealthScore(const QString &userId) override
    {
        // QCoro tasks start running when called, so the request is logged before the wait and a
        // test can see it while the answer is still pending.
        calls.push_back(QStringLiteral("score ") + userId);
        co_await QCoro::sleepFor(std::chrono::milliseconds(2));
        co_return score;
    }
    QCoro::Task<QList<health_score::UserBodyFlag>> getUserBodyFlags(const QString &userId) override
    {
        calls.push_back(QStringLiteral("flags ") + userId);
        co_await QCoro::sleepFor(std::chrono::milliseconds(2));
        // Read after the wait, so the flag's value when the answer is due decides, not its value
        // when the request was made.
        if (failFlags)
            throw GeneralFailure(QStringLiteral("Error getUserBodyFlags"));
        co_return QList<health_score::UserBodyFlag>(bodyFlags); // a copy: co_return would move from the member
    }
};

} // namespace zuno::test
