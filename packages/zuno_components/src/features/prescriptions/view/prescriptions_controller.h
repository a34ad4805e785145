#pragma once

#include "features/prescriptions/provider/prescriptions_list.h"
#include "qml/list_value_model.h"
#include "qml/page_controller.h"

#include <QtQml/qqmlregistration.h>

namespace zuno {

// The prescriptions page (QML type PrescriptionsController): the list's phase, its sections as
// a list model changed row by row (prescriptionSectionsProvider, one row per body segment), and
// a tap on a tile.
//
//   PrescriptionsController { id: controller }
//   PrescriptionsLoadingList { visible: controller.phase === PagePhase.Loading }
//   PrescriptionsContentList { bodySegmentExercises: controller.sections; empty: controller.empty
//                              onOpen: index => controller.openPrescription(index) }
class PrescriptionsController : public zuno::PageController
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zuno::PagePhase::Phase phase READ phase NOTIFY phaseChanged FINAL)
    // No section to show: the empty state (also while there is no list yet).
    Q_PROPERTY(bool empty READ empty NOTIFY emptyChanged FINAL)
    // Rows of PrescriptionSection: bodySegmentId, title, tiles ({prescribedExerciseId, index,
    // title, imageUrl}), record.
    Q_PROPERTY(QAbstractListModel *sections READ sections CONSTANT FINAL)

public:
    explicit PrescriptionsController(QObject *parent = nullptr);
    ~PrescriptionsController() override;

    PagePhase::Phase phase() const { return phase_; }
    bool empty() const { return empty_; }
    QAbstractListModel *sections() { return &sections_; }

    // A tap on the tile at position `index` of the list on offer: the player for that position
    // and the tile's exercise. A position the list does not have does nothing.
    Q_INVOKABLE void openPrescription(int index);

Q_SIGNALS:
    void phaseChanged();
    void emptyChanged();

private:
    void started() override;
    void apply(const AsyncValue<QList<PrescriptionSection>> &value);

    PagePhase::Phase phase_ = PagePhase::Loading;
    bool empty_ = true;
    ListValueModel sections_;
    Subscription subscription_;
};

} // namespace zuno
