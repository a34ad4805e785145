#pragma once

#include "assessment_category.h"
#include "models/assessments/assessment.h"
#include "models/assessments/assessment_category.h"
#include "models/assessments/user_assessment_value.h"

#include <QList>

namespace zuno::assessments {

// Each assessment marked with whether some value answers it (by assessment id).
QList<api::Assessment> markAnswered(const QList<api::Assessment> &assessments,
                                    const QList<api::UserAssessmentValue> &values);

// Arranges assessments into the page's categories and tiles, in the server's order:
// - no categories: one nameless category (id 0) with a single-assessment tile for each;
// - a category with series: one tile per series holding the assessments whose series id is
//   the series id, complete when any of them is answered;
// - a category without series: a single-assessment tile for every assessment with a thumbnail.
QList<AssessmentCategory> groupAssessments(const QList<api::Assessment> &assessments,
                                           const QList<api::AssessmentCategory> &categories);

// A single-assessment tile.
AssessmentInfo singleTile(const api::Assessment &assessment);

} // namespace zuno::assessments
