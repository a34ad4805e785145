#pragma once

#include "records/codecs.h"

#include <QtGlobal>

namespace zuno::workout {

// An id the server sends either as a number or as a text. Reading: a number is truncated
// toward zero (12.9 → 12); a text is a base-10 integer with an optional sign, and any other
// text reads as 0; null and other kinds fail. Writing: the decimal text.
// A codec for a field row: ZUNO_FIELD("exercise_id", exerciseId, rec::required,
// rec::codecOf<JsonStringToInt>).
struct JsonStringToInt
{
    static qint64 read(const rec::Json &json);
    static rec::Json write(qint64 value);
};

} // namespace zuno::workout
