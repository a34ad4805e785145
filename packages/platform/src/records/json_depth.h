#pragma once

#include <QByteArrayView>

namespace zuno::rec {

// Whether no array or object in `text` is nested deeper than `maxDepth` levels, in one pass over
// the bytes. Brackets inside strings do not count (escapes included); the text is not validated,
// so on invalid JSON the answer only says what the brackets outside strings come to.
bool nestingWithin(QByteArrayView text, int maxDepth);

} // namespace zuno::rec
