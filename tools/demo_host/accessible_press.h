#pragma once

#include <QString>

class QWindow;

// Presses the shown, enabled control of this accessible name (a button's label, a tile's name)
// in the window, as a screen reader does: through its accessible press action. False when no
// such control is shown.
bool pressAccessible(QWindow &window, const QString &name);
