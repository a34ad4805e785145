#pragma once

// The prescription player's QML types (their C++ lives in the feature's library).

#include "features/prescription/view/prescription_player_item.h"

#include <QObject>
#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>

namespace zuno {

struct PrescriptionPlayerForeign
{
    Q_GADGET
    QML_FOREIGN(zuno::PrescriptionPlayerItem)
    QML_NAMED_ELEMENT(PrescriptionPlayer)
};

struct PrescriptionPreviewForeign
{
    Q_GADGET
    QML_FOREIGN(zuno::PrescriptionPreviewItem)
    QML_NAMED_ELEMENT(PrescriptionPreview)
};

} // namespace zuno
