#pragma once

#include "routing/view_table.h"

namespace zuno::test {

// The views the tests push by hand (module/tests/views, a resource of the test program alone):
// added to the navigator's table like a module's, so a route names them by type.
inline void addTestViews()
{
    ViewTable::instance().add(QStringLiteral("Zuno.TestViews"), {QStringLiteral("PlaceholderPage")});
}

} // namespace zuno::test
