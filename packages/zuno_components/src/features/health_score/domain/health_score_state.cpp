/*
 * Keeps the rules for the collapsed list, its toggle and the flag colours as functions of their
 * arguments alone.
 */
#include "features/health_score/domain/health_score_state.h"

namespace zuno::health_score {

QList<UserBodyFlag> shortListOf(const QList<UserBodyFlag> &flags)
{
    // This limit must agree with offersSeeAll: 4 flags come back whole and offer no toggle, 5 are
    // cut to 3 and do.
    if (flags.size() < 5)
        return flags;
    return flags.mid(0, 3);
}

bool offersSeeAll(qint64 totalBodyFlags)
{
    return totalBodyFlags > 4;
}

QString flagColor(const QString &status)
{
    if (status == QLatin1String("RED"))
        return QStringLiteral("#FFF05449");
    if (status == QLatin1String("GREEN"))
        return QStringLiteral("#FF38BFA7");
    if (status == QLatin1String("YELLOW"))
        return QStringLiteral("#FFF1E643");
    return QStringLiteral("#FF000000");
}

} // namespace zuno::health_score
