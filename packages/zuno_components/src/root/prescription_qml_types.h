/*
 * Gives four C++ classes of the included headers the names that QML files write. The structs hold
 * no data: QML_FOREIGN points at the real class and QML_NAMED_ELEMENT sets its QML name, so the
 * registration sits outside the class.
 */
#pragma once

// The prescription features' QML types (their C++ lives in the features' libraries).

#include "features/prescription/view/prescription_page_controller.h"
#include "features/prescription/view/prescription_player_item.h"
#include "features/prescriptions/view/prescriptions_controller.h"

#include <QObject>
#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>

namespace zuno {

struct PrescriptionsControllerForeign
{
    Q_GADGET
    QML_FOREIGN(zuno::PrescriptionsController)
    QML_NAMED_ELEMENT(PrescriptionsController)
};

struct PrescriptionPageControllerForeign
{
    Q_GADGET
    QML_FOREIGN(zuno::PrescriptionPageController)
    QML_NAMED_ELEMENT(PrescriptionPageController)
};

// QML writes PrescriptionPlayer, without the Item ending of the C++ class, so renaming the class
// leaves QML files alone while renaming the element breaks them.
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
