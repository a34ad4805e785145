/*
 * Clamps negatives to zero, then pads only the seconds: 65 gives "1:05", 3600 gives "60:00".
 */
#include "utils/minutes_format.h"

#include <algorithm>

namespace zuno {

QString toMinutesFormat(qint64 seconds)
{
    const qint64 s = std::max<qint64>(seconds, 0);
    return QString::number(s / 60) + QLatin1Char(':') + QStringLiteral("%1").arg(s % 60, 2, 10, QLatin1Char('0'));
}

} // namespace zuno
