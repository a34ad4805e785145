/*
 * Flattens the nested categories into one list in a single pass, category by category. The
 * category and tile positions travel in the rows, so a tap on a row can be traced back to its
 * source tile.
 */
#include "features/assessments/provider/assessment_rows.h"

namespace zuno {

QList<AssessmentListRow> assessmentListRows(const AssessmentCategories &categories)
{
    QList<AssessmentListRow> rows;
    for (qsizetype c = 0; c < categories.size(); ++c) {
        const auto &category = categories[c];
        const QString prefix = QString::number(c) + QLatin1Char(':');
        if (!category.name.isEmpty())
            rows.push_back(
                {prefix + QStringLiteral("heading"), QStringLiteral("heading"), category.name, {}, {}, false, c, -1});
        for (qsizetype t = 0; t < category.assessmentInfos.size(); ++t) {
            const auto &info = category.assessmentInfos[t];
            // In category 2, assessment 7 at position 0 gets the key "2:a7#0", while series 7
            // there would start "2:s7"; the letter keeps equal numbers of the two kinds apart.
            const QString identity = info.assessmentId ? QStringLiteral("a%1").arg(*info.assessmentId)
                                                       : QStringLiteral("s%1").arg(info.serieId.value_or(info.id));
            // A tile listed twice in one category keeps two rows.
            rows.push_back({prefix + identity + QLatin1Char('#') + QString::number(t), QStringLiteral("tile"),
                            info.name, info.description, info.thumbnailUrl, info.isComplete, c, t});
        }
        rows.push_back({prefix + QStringLiteral("gap"), QStringLiteral("gap"), {}, {}, {}, false, c, -1});
    }
    return rows;
}

} // namespace zuno
