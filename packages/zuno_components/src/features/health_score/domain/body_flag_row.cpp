/*
 * Turns body flags into the rows a list draws, working out each row's colour, spoken text and
 * background. Order and count stay those of the input, so an empty list gives no rows.
 */
#include "features/health_score/domain/body_flag_row.h"

#include "features/health_score/domain/health_score_state.h"

#include <QCoreApplication>

namespace zuno::health_score {

QString flagStatusMeaning(const QString &status)
{
    // The same exact-text rule as the square's colour, so the reader never names a colour the
    // square does not show.
    if (status == QLatin1String("GREEN"))
        return QCoreApplication::translate("BodyFlagTile", "good");
    if (status == QLatin1String("YELLOW"))
        return QCoreApplication::translate("BodyFlagTile", "fair");
    if (status == QLatin1String("RED"))
        return QCoreApplication::translate("BodyFlagTile", "needs attention");
    // The match is case-sensitive, so "green" or an empty status ends here too.
    return QCoreApplication::translate("BodyFlagTile", "not known");
}

QList<BodyFlagRow> bodyFlagRows(const QList<UserBodyFlag> &flags)
{
    QList<BodyFlagRow> rows;
    rows.reserve(flags.size());
    for (qsizetype i = 0; i < flags.size(); ++i) {
        const UserBodyFlag &flag = flags.at(i);
        // Both texts go into one arg() call, so a "%2" inside a label is not replaced. Positions
        // count from 0: rows 0, 2 and 4 are beige.
        rows.push_back(BodyFlagRow{flag.bodySegmentId, flag.label, flagColor(flag.status),
                                   QCoreApplication::translate("BodyFlagTile", "%1 status: %2")
                                       .arg(flag.label, flagStatusMeaning(flag.status)),
                                   i % 2 == 0});
    }
    return rows;
}

} // namespace zuno::health_score
