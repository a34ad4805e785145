#pragma once

#include <QString>

namespace zuno {

// Seconds as "m:ss" (605 → "10:05"); minutes are not padded. A negative count, which no timer
// should produce, shows as "0:00" rather than a minus sign or a wrapped value.
QString toMinutesFormat(qint64 seconds);

} // namespace zuno
