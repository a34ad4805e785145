#pragma once

// The assessment controls' QML types (their C++ lives in the feature's library).

#include "features/assessment/view/assessment_sliders.h"
#include "features/assessment/view/stored_answer.h"

#include <QObject>
#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>

namespace zuno {

struct AssessmentSlidersForeign
{
    Q_GADGET
    QML_FOREIGN(zuno::AssessmentSliders)
    QML_NAMED_ELEMENT(AssessmentSliders)
    QML_SINGLETON
};

struct StoredAnswerForeign
{
    Q_GADGET
    QML_FOREIGN(zuno::StoredAnswer)
    QML_NAMED_ELEMENT(StoredAnswer)
    QML_SINGLETON
};

} // namespace zuno
