/*
 * Writes the usage counters as JSON text through their field list.
 */
#include "persistence/usage_data.h"

#include "records/codecs.h"

namespace zuno {

QString UsageData::toJson() const
{
    return QString::fromStdString(rec::toJson(*this).dump());
}

} // namespace zuno
