#pragma once

#include "qml/page_context.h"

#include <QString>

namespace zuno {

// A landing page's tile tapped: its page is pushed, unless the landing page is no longer on top
// (its route known), so a double tap or a press through a covering dialog opens nothing more.
void openLandingTileFrom(const PageContext &context, const QString &itemKey);

} // namespace zuno
