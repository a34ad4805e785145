#include "features/prescriptions/view/prescriptions_controller.h"

#include "qml/list_rows.h"
#include "qml/qml_value.h"

namespace zuno {

PrescriptionsController::PrescriptionsController(QObject *parent)
    : PageController(parent), sections_(detail::rolesOf<PrescriptionSection>())
{}

PrescriptionsController::~PrescriptionsController() = default;

void PrescriptionsController::started()
{
    Container *c = context_.container();
    subscription_ = c->listen(
        prescriptionSectionsProvider, [this](const AsyncValue<QList<PrescriptionSection>> &value) { apply(value); },
        true);
}

void PrescriptionsController::apply(const AsyncValue<QList<PrescriptionSection>> &value)
{
    // A refresh keeps the sections it shows; an error leaves them to the error screen.
    if (const QList<PrescriptionSection> *list = value.valueOrNull(); list && !value.hasError())
        sections_.apply(toQml(*list).toList(), detail::rowKeysOf(*list));
    const bool empty = sections_.count() == 0;
    if (empty != empty_) {
        empty_ = empty;
        Q_EMIT emptyChanged();
    }
    const PagePhase::Phase phase = PagePhase::of(value);
    if (phase != phase_) {
        phase_ = phase;
        Q_EMIT phaseChanged();
    }
}

void PrescriptionsController::openPrescription(int index)
{
    Container *c = context_.container();
    if (!c)
        return;
    // The list as it is now, not as QML last drew it: the id comes from the tile at that place.
    const auto value = c->read(prescriptionSectionsProvider);
    const QList<PrescriptionSection> *list = value.valueOrNull();
    if (!list || value.hasError())
        return;
    for (const PrescriptionSection &section : *list) {
        for (const PrescriptionTile &tile : section.tiles) {
            if (tile.index == index) {
                zuno::openPrescription(*c, {tile.prescribedExerciseId, tile.index});
                return;
            }
        }
    }
}

} // namespace zuno
