/*
 * Turns the server's assessments, answers and categories into the tiles of the assessments page.
 * markAnswered() has to run first, because both kinds of tile take their completeness from the
 * hasUserData flag of the assessments given to groupAssessments(). The functions work on their
 * arguments alone and return new lists, leaving the input as it was.
 */
#include "assessment_grouping.h"

#include <QHash>
#include <QSet>

#include <optional>

namespace zuno::assessments {

QList<api::Assessment> markAnswered(const QList<api::Assessment> &assessments,
                                    const QList<api::UserAssessmentValue> &values)
{
    // A set makes each lookup below cheap, and several values for one assessment fall together
    // into one entry.
    QSet<qint64> answered;
    answered.reserve(values.size());
    for (const auto &value : values)
        answered.insert(value.assessmentId);
    QList<api::Assessment> marked;
    marked.reserve(assessments.size());
    for (const auto &assessment : assessments)
        marked.push_back(assessment.copyWith(answered.contains(assessment.id)));
    return marked;
}

AssessmentInfo singleTile(const api::Assessment &assessment)
{
    AssessmentInfo tile;
    tile.id = assessment.id;
    tile.name = assessment.label;
    // Single tiles all have order 0; their sequence is that of the list they stand in.
    tile.order = 0;
    tile.description = assessment.description;
    tile.thumbnailUrl = assessment.assessmentThumbnail;
    tile.isComplete = assessment.hasUserData;
    // The same id as the tile's own. serieId stays empty, which tells this tile from a series
    // tile.
    tile.assessmentId = assessment.id;
    return tile;
}

namespace {

struct SeriesMembers
{
    QList<api::Assessment> assessments;
    bool anyAnswered = false;
};

} // namespace

QList<AssessmentCategory> groupAssessments(const QList<api::Assessment> &assessments,
                                           const QList<api::AssessmentCategory> &categories)
{
    // Here an assessment without a thumbnail gets its tile too, unlike in a category without
    // series further down.
    if (categories.isEmpty()) {
        AssessmentCategory all;
        all.assessmentInfos.reserve(assessments.size());
        for (const auto &assessment : assessments)
            all.assessmentInfos.push_back(singleTile(assessment));
        return {all};
    }

    // One pass over the assessments; every series and category then looks its members up.
    QHash<qint64, SeriesMembers> bySeries;
    for (const auto &assessment : assessments) {
        // Such an assessment can appear only through the thumbnail tiles.
        if (!assessment.assessmentSeriesId)
            continue;
        // The first member of a series creates its entry, with an empty list and anyAnswered
        // false.
        auto &members = bySeries[*assessment.assessmentSeriesId];
        members.assessments.push_back(assessment);
        // One answer is enough: members with false, true, false give true.
        members.anyAnswered = members.anyAnswered || assessment.hasUserData;
    }
    // The same tiles for every category without series; built once and shared.
    std::optional<QList<AssessmentInfo>> withThumbnail;
    const auto thumbnailTiles = [&]() -> const QList<AssessmentInfo> & {
        if (!withThumbnail) {
            // Set before it is filled, so an empty result also counts as built and is not worked
            // out again for the next category.
            withThumbnail.emplace();
            for (const auto &assessment : assessments)
                if (!assessment.assessmentThumbnail.isEmpty())
                    withThumbnail->push_back(singleTile(assessment));
        }
        return *withThumbnail;
    };

    QList<AssessmentCategory> grouped;
    grouped.reserve(categories.size());
    for (const auto &category : categories) {
        AssessmentCategory out;
        out.id = category.id;
        out.name = category.name;
        out.order = category.order;
        if (category.assessmentSeries.isEmpty()) {
            // QList shares its data until one copy is changed, so this does not duplicate the
            // tiles.
            out.assessmentInfos = thumbnailTiles();
        } else {
            out.assessmentInfos.reserve(category.assessmentSeries.size());
            for (const auto &serie : category.assessmentSeries) {
                AssessmentInfo tile;
                tile.id = serie.id;
                tile.name = serie.name;
                tile.order = serie.order;
                tile.description = serie.description;
                tile.thumbnailUrl = serie.thumbnailUrl;
                tile.serieId = serie.id;
                // A series that no assessment names still gets its tile, with no assessments and
                // not complete. constFind adds no entry for it.
                if (const auto members = bySeries.constFind(serie.id); members != bySeries.constEnd()) {
                    tile.assessments = members->assessments;
                    tile.isComplete = members->anyAnswered;
                }
                out.assessmentInfos.push_back(std::move(tile));
            }
        }
        grouped.push_back(std::move(out));
    }
    return grouped;
}

} // namespace zuno::assessments
