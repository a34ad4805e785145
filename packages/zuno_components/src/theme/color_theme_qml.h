#pragma once

#include <QString>

namespace zuno {

// The text of ColorTheme.qml, the colour theme singleton of the views: one property per field of
// the ColorTheme record, named and typed from its field table. The file in the sources is this
// text; a test fails when they differ and rewrites the file when ZUNO_WRITE_GENERATED=1 is set,
// so a field added to the record reaches the views without being copied by hand.
QString colorThemeQml();

} // namespace zuno
