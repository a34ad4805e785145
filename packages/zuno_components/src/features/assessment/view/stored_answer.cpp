#include "features/assessment/view/stored_answer.h"

#include <limits>

namespace zuno {

int StoredAnswer::indexOf(const QStringList &values, const QString &stored)
{
    if (stored.isEmpty())
        return -1;
    const qsizetype at = values.indexOf(stored);
    return at >= 0 && at <= std::numeric_limits<int>::max() ? static_cast<int>(at) : -1;
}

int StoredAnswer::discretePosition(const QStringList &values, const QString &stored)
{
    const int at = indexOf(values, stored);
    return at >= 0 ? at + 1 : 1;
}

int StoredAnswer::videoSecond(const QString &stored)
{
    // Only what the video slider itself reports: a whole, non-negative decimal as it writes it.
    bool ok = false;
    const int second = stored.toInt(&ok);
    return ok && second >= 0 && QString::number(second) == stored ? second : 0;
}

} // namespace zuno
