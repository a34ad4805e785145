/*
 * Registers the section list and the single-exercise family under the shared HolderRegistry, with
 * the tap on a tile as an operation of the list.
 */
#include "features/prescriptions/provider/prescriptions_holders.h"

#include "features/prescriptions/provider/prescriptions_list.h"
#include "qml/holder_registry.h"

namespace zuno {

void registerPrescriptionsHolders()
{
    auto &holders = HolderRegistry::instance();
    holders.add(prescriptionSectionsProvider);
    // [index, prescribedExerciseId] of the tapped tile.
    holders.addOperation(prescriptionSectionsProvider, QStringLiteral("openPrescription"),
                         [](Container &c, const QVariant &, const QVariantList &args) {
                             // The arguments arrive index first, but PrescriptionPosition starts
                             // with the id, hence 1 before 0.
                             openPrescription(c, {fromQml<qint64>(args.value(1)), fromQml<int>(args.value(0))});
                             return QVariant();
                         });
    holders.addFamily(getPrescribedExerciseProvider, [](const QVariant &id) { return fromQml<qint64>(id); });
}

} // namespace zuno
