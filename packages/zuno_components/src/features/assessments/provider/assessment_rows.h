#pragma once

#include "features/assessments/provider/assessments_provider.h"
#include "records/record.h"
#include "state/state.h"

#include <QList>
#include <QString>

namespace zuno {

// One row of the assessments list as the view draws it: a category's heading, one of its tiles,
// or the space after the category. Keyed by what it shows, so a refreshed list changes only the
// rows whose content changed and the view keeps its place.
struct AssessmentListRow
{
    QString key;
    QString kind; // "heading", "tile", "gap"
    QString text; // the heading, or the tile's name
    QString description;
    QString imageUrl;
    bool isComplete = false;
    qint64 category = 0; // the category's position
    qint64 tile = -1;    // the tile's position in its category; -1 for the other rows

    bool operator==(const AssessmentListRow &) const = default;

    static constexpr std::string_view rowKey = "key";
    static const auto &fields()
    {
        using Self = AssessmentListRow;
        static const auto f = std::tuple{
            ZUNO_FIELD("key", key, rec::required),           ZUNO_FIELD("kind", kind, rec::required),
            ZUNO_FIELD("text", text, rec::required),         ZUNO_FIELD("description", description, rec::required),
            ZUNO_FIELD("imageUrl", imageUrl, rec::required), ZUNO_FIELD("isComplete", isComplete, rec::required),
            ZUNO_FIELD("category", category, rec::required), ZUNO_FIELD("tile", tile, rec::required),
        };
        return f;
    }
    static constexpr std::string_view recordName = "AssessmentListRow";
};

// Per category in order: its heading (none for a nameless category), its tiles, then its gap.
QList<AssessmentListRow> assessmentListRows(const AssessmentCategories &categories);

// The rows of the list on offer (also while it refreshes); none while there is no list.
inline const auto assessmentRowsProvider =
    Provider<QList<AssessmentListRow>>::autoDispose("assessmentRowsProvider", [](Ref ref) {
        const auto list = ref.watch(assessmentsProvider);
        const AssessmentCategories *categories = list.hasError() ? nullptr : list.valueOrNull();
        return categories ? assessmentListRows(*categories) : QList<AssessmentListRow>{};
    });

} // namespace zuno
