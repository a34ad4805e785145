/*
 * Applies a tap to the single stored open value and emits the resulting signals; positions matter
 * only within one call.
 */
#include "common_controls/expansion_panel_list_state.h"

namespace zuno {

void ExpansionPanelListState::tap(int index, const QVariantList &values)
{
    if (index < 0 || index >= values.size())
        return;
    const double value = values[index].toDouble();
    const bool wasOpen = isOpen(value);
    // Compares against the old open value, so the state may change only after this loop.
    for (int i = 0; i < values.size(); ++i) {
        if (i != index && isOpen(values[i].toDouble()))
            Q_EMIT expansionCallback(i, false);
    }
    if (wasOpen) {
        hasOpen_ = false;
    } else {
        hasOpen_ = true;
        openValue_ = value;
    }
    Q_EMIT openPanelChanged();
    Q_EMIT expansionCallback(index, !wasOpen);
}

void ExpansionPanelListState::openInitially(double value)
{
    if (isOpen(value))
        return;
    hasOpen_ = true;
    openValue_ = value;
    Q_EMIT openPanelChanged();
}

} // namespace zuno
