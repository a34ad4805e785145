/*
 * Exposes the assessment providers to the views through the holder registry, together with one
 * operation that turns a pair of positions sent by a view into a call to openAssessmentTile. The
 * positions follow the same numbering that assessmentListRows writes into its rows.
 */
#include "features/assessments/provider/assessments_holders.h"

#include "features/assessments/provider/assessment_rows.h"
#include "features/assessments/provider/assessment_tiles.h"
#include "features/assessments/provider/assessments_provider.h"
#include "qml/holder_registry.h"

namespace zuno {

void registerAssessmentsHolders()
{
    auto &holders = HolderRegistry::instance();
    holders.add(assessmentsProvider);
    holders.add(assessmentRowsProvider);
    holders.add(assessmentsCounterProvider);
    holders.add(assessmentsCounterTextProvider);
    holders.addFamily(nextAssessmentIdProvider, [](const QVariant &id) { return fromQml<qint64>(id); });

    // A tap on the tile at (category, tile) of the list on offer.
    holders.addOperation(assessmentsProvider, QStringLiteral("openTile"),
                         [](Container &c, const QVariant &, const QVariantList &args) {
                             const auto list = c.read(assessmentsProvider);
                             const AssessmentCategories *categories = list.valueOrNull();
                             // QList::value yields an invalid QVariant for a missing argument,
                             // where at() would assert.
                             const auto category = fromQml<qint64>(args.value(0));
                             const auto tile = fromQml<qint64>(args.value(1));
                             // The view may send positions from an older, longer list, so both are
                             // checked against the current one. Heading and gap rows carry tile
                             // -1, which the second check turns away.
                             if (!categories || category < 0 || category >= categories->size())
                                 return QVariant();
                             const auto &tiles = categories->at(category).assessmentInfos;
                             if (tile < 0 || tile >= tiles.size())
                                 return QVariant();
                             openAssessmentTile(c, tiles.at(tile));
                             return QVariant();
                         });
}

} // namespace zuno
