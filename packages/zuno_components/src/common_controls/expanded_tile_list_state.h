#pragma once

#include "common_controls/expanded_tile_controller.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace zuno {

// The state of an ExpandedTileList: one controller per item, made once (`itemCount` is read at
// the first use), and the controllers of the open tiles. A tile's tap toggles its controller and
// then runs the accordion step, which keeps at most one tile open.
class ExpandedTileListState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int itemCount READ itemCount WRITE setItemCount NOTIFY itemCountChanged FINAL)
    Q_PROPERTY(int openedCount READ openedCount NOTIFY openedChanged FINAL)

public:
    explicit ExpandedTileListState(QObject *parent = nullptr);

    int itemCount() const { return itemCount_; }
    void setItemCount(int count);
    int openedCount() const { return static_cast<int>(opened_.size()); }

    // The controller of the tile at `index` (null outside the list).
    Q_INVOKABLE zuno::ExpandedTileController *controllerAt(int index);
    // A tap on the enabled tile at `index`: toggles it, then the accordion step.
    Q_INVOKABLE void tap(int index);
    // The accordion step, after the tapped tile's controller has toggled.
    Q_INVOKABLE void accordionStep(int index);

Q_SIGNALS:
    void itemCountChanged();
    void openedChanged();

private:
    void ensureControllers();

    int itemCount_ = 0;
    bool made_ = false;
    QList<ExpandedTileController *> controllers_;
    QList<ExpandedTileController *> opened_;
};

} // namespace zuno
