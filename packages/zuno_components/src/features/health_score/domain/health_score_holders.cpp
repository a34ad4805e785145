/*
 * Makes the health score controller available to QML with one operation that changes its state and
 * two that only compute. setList goes to the notifier, while the other two forward to the plain
 * functions beside the state, so QML and C++ follow one set of rules.
 */
#include "features/health_score/domain/health_score_holders.h"

#include "features/health_score/domain/health_score_controller.h"
#include "qml/holder_registry.h"

namespace zuno::health_score {

void registerHealthScoreHolders()
{
    auto &holders = HolderRegistry::instance();
    holders.add(healthScoreControllerProvider);
    holders.addOperation(healthScoreControllerProvider, QStringLiteral("setList"),
                         [](Container &c, const QVariant &, const QVariantList &args) {
                             // With no argument, value(0) gives an invalid QVariant instead of
                             // reading past the end, and fromQml gets to judge it.
                             c.read(healthScoreControllerProvider.notifier())->setList(fromQml<bool>(args.value(0)));
                             return QVariant();
                         });
    // The rules the page draws by: the colour of a flag, and whether "SEE ALL" shows.
    holders.addOperation(healthScoreControllerProvider, QStringLiteral("flagColor"),
                         [](Container &, const QVariant &, const QVariantList &args) {
                             return QVariant(flagColor(fromQml<QString>(args.value(0))));
                         });
    holders.addOperation(healthScoreControllerProvider, QStringLiteral("offersSeeAll"),
                         [](Container &, const QVariant &, const QVariantList &args) {
                             // Pass the total, not the length of the visible list: 7 flags
                             // collapsed to 3 would otherwise answer false.
                             return QVariant(offersSeeAll(fromQml<qint64>(args.value(0))));
                         });
}

} // namespace zuno::health_score
