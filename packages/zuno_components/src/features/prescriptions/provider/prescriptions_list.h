#pragma once

#include "features/prescriptions/provider/prescriptions_providers.h"

#include <QList>
#include <QString>

namespace zuno {

class Container;

// One exercise tile of the list page, with its place in the flattened list.
struct PrescriptionTile
{
    qint64 prescribedExerciseId = 0;
    int index = 0;
    QString title;
    QString imageUrl;

    bool operator==(const PrescriptionTile &) const = default;

    static const auto &fields()
    {
        using Self = PrescriptionTile;
        static const auto f = std::tuple{
            ZUNO_FIELD("prescribedExerciseId", prescribedExerciseId, rec::required),
            ZUNO_FIELD("index", index, rec::required),
            ZUNO_FIELD("title", title, rec::required),
            ZUNO_FIELD("imageUrl", imageUrl, rec::required),
        };
        return f;
    }
    static constexpr std::string_view recordName = "PrescriptionTile";
};

// One body segment's section: its title as shown (upper case) and its tiles.
struct PrescriptionSection
{
    qint64 bodySegmentId = 0;
    QString title;
    QList<PrescriptionTile> tiles;

    bool operator==(const PrescriptionSection &) const = default;

    static const auto &fields()
    {
        using Self = PrescriptionSection;
        static const auto f = std::tuple{
            ZUNO_FIELD("bodySegmentId", bodySegmentId, rec::required),
            ZUNO_FIELD("title", title, rec::required),
            ZUNO_FIELD("tiles", tiles, rec::required),
        };
        return f;
    }
    static constexpr std::string_view recordName = "PrescriptionSection";
    // A list model keeps a section's row while its tiles change.
    static constexpr std::string_view rowKey = "bodySegmentId";
};

// The sections in list order; a counter that runs across the segments gives each tile its
// position, so the page's order is the order of next and previous.
QList<PrescriptionSection> prescriptionSections(const QList<api::BodySegmentExercise> &segments);

// The list page's content: loading, error, or the sections (empty: the empty state).
inline const auto prescriptionSectionsProvider =
    Provider<AsyncValue<QList<PrescriptionSection>>>::autoDispose("prescriptionSectionsProvider", [](Ref ref) {
        const auto list = ref.watch(prescriptionsProvider);
        if (list.hasError())
            return AsyncValue<QList<PrescriptionSection>>::error(list.error());
        if (!list.hasValue())
            return AsyncValue<QList<PrescriptionSection>>::loading();
        auto sections = AsyncValue<QList<PrescriptionSection>>::data(prescriptionSections(*list.valueOrNull()));
        return list.isLoading() ? sections.refreshing() : sections;
    });

// A tap on a tile: the player for that position, pushed over the list.
void openPrescription(Container &container, const PrescriptionPosition &position);

} // namespace zuno
