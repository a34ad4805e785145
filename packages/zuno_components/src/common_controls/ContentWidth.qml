pragma Singleton

import QtQuick

// How wide a page's content may grow: a phone uses its whole width; on a tablet a column of
// text, tiles or controls stays at `maximum` and is centred, and grids take more columns.
QtObject {
    readonly property real maximum: 640

    // The content's width in `available` (a page's width less its side margins).
    function of(available: real): real {
        return Math.min(available, maximum);
    }

    // How many columns of `cell` wide items, `spacing` apart, fit in `available`; at least `least`.
    function columns(available: real, cell: real, spacing: real, least: int): int {
        return Math.max(least, Math.floor((available + spacing) / (cell + spacing)));
    }
}
