/*
 * Turns its own copy of an assessment into a one-sided one by clearing the flag and stripping the
 * question text.
 */
#include "features/relief/domain/relief_assessment.h"

#include <QRegularExpression>

namespace zuno::relief {

api::Assessment oneSidedAssessment(api::Assessment assessment)
{
    static const QRegularExpression leading(QStringLiteral("^\\{side\\} ?"));
    static const QRegularExpression placeholder(QStringLiteral(" ?\\{side\\}"));
    assessment.isBilateral = false;
    // The leading pattern runs first: "{side} knee" becomes "knee", while the other pattern alone
    // would leave " knee".
    assessment.assessmentQuestion.remove(leading).remove(placeholder);
    return assessment;
}

} // namespace zuno::relief
