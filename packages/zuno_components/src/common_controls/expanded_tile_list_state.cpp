/*
 * Keeps the accordion of a tile list: tap toggles a tile's controller, then accordionStep closes
 * the tile that was open before and updates opened_. Controllers are created on first access,
 * which also freezes the item count.
 */
#include "common_controls/expanded_tile_list_state.h"

namespace zuno {

ExpandedTileListState::ExpandedTileListState(QObject *parent) : QObject(parent) {}

void ExpandedTileListState::setItemCount(int count)
{
    // Read once: the controllers are made for the first count and kept for the list's life.
    if (made_ || count == itemCount_)
        return;
    itemCount_ = std::max(0, count);
    Q_EMIT itemCountChanged();
}

void ExpandedTileListState::ensureControllers()
{
    if (made_)
        return;
    made_ = true;
    // The list state is the parent, so Qt deletes the controllers along with it.
    for (int i = 0; i < itemCount_; ++i)
        controllers_.push_back(new ExpandedTileController(this));
}

ExpandedTileController *ExpandedTileListState::controllerAt(int index)
{
    ensureControllers();
    return index >= 0 && index < controllers_.size() ? controllers_[index] : nullptr;
}

void ExpandedTileListState::tap(int index)
{
    ExpandedTileController *tapped = controllerAt(index);
    if (!tapped)
        return;
    tapped->toggle();
    accordionStep(index);
}

void ExpandedTileListState::accordionStep(int index)
{
    ExpandedTileController *tapped = controllerAt(index);
    if (!tapped)
        return;
    if (tapped->isExpanded()) {
        // With tile 0 open, a tap on tile 2 arrives here with both expanded; tile 0 collapses and
        // leaves opened_ before tile 2 enters.
        if (opened_.size() == 1) {
            opened_.front()->collapse();
            opened_.removeFirst();
        }
        opened_.push_back(tapped);
    } else {
        opened_.removeAll(tapped);
    }
    Q_EMIT openedChanged();
}

} // namespace zuno
