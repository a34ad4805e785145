#include "features/assessments/provider/assessments_provider.h"

#include <QCoreApplication>

#include <algorithm>

namespace zuno {

AssessmentsCounter countAssessments(const AssessmentCategories &categories)
{
    AssessmentsCounter counter;
    for (const auto &category : categories) {
        counter.total += category.assessmentInfos.size();
        counter.completed += std::count_if(category.assessmentInfos.begin(), category.assessmentInfos.end(),
                                           [](const assessments::AssessmentInfo &info) { return info.isComplete; });
    }
    return counter;
}

QString counterText(const AssessmentsCounter &counter)
{
    return QCoreApplication::translate("AssessmentsPage", "%1/%2 complete").arg(counter.completed).arg(counter.total);
}

std::optional<qint64> nextAssessmentId(const AssessmentCategories &categories, qint64 id)
{
    for (const auto &category : categories) {
        const auto &tiles = category.assessmentInfos;
        // The first category that holds the assessment's tile; the tile after it, by position.
        // (Looking the tile up again by its `id` could land on a series tile that shares the
        // number and offer the wrong assessment.)
        const auto tile = std::find_if(tiles.begin(), tiles.end(), [id](const assessments::AssessmentInfo &info) {
            return info.assessmentId == id;
        });
        if (tile == tiles.end())
            continue;
        const auto following = std::next(tile);
        if (following == tiles.end())
            return std::nullopt;
        return following->assessmentId;
    }
    return std::nullopt;
}

} // namespace zuno
