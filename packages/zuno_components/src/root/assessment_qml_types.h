/*
 * Makes the assessment classes usable from QML without touching their own headers. Each struct is
 * an empty carrier for registration macros: QML_FOREIGN names the real class, and the macro after
 * it gives the name QML uses. The page controllers and AssessmentValues are plain elements,
 * AssessmentRecord is a value type, and the helpers at the end are singletons.
 */
#pragma once

// The assessment features' QML types (their C++ lives in the features' libraries).

#include "features/assessment/view/assessment_controllers.h"
#include "features/assessment/view/assessment_record.h"
#include "features/assessment/view/assessment_sliders.h"
#include "features/assessment/view/question_runs.h"
#include "features/assessment/view/stored_answer.h"
#include "features/assessment_series/view/assessment_series_controller.h"
#include "features/assessments/view/assessments_controller.h"

#include <QObject>
#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>

namespace zuno {

// The struct's own name never appears in QML, which sees only AssessmentsController; the foreign
// class must be a complete type here, hence the include of its header.
struct AssessmentsControllerForeign
{
    Q_GADGET
    QML_FOREIGN(zuno::AssessmentsController)
    QML_NAMED_ELEMENT(AssessmentsController)
};

struct AssessmentPageControllerForeign
{
    Q_GADGET
    QML_FOREIGN(zuno::AssessmentPageController)
    QML_NAMED_ELEMENT(AssessmentPageController)
};

struct AssessmentContentControllerForeign
{
    Q_GADGET
    QML_FOREIGN(zuno::AssessmentContentController)
    QML_NAMED_ELEMENT(AssessmentContentController)
};

struct NextAssessmentControllerForeign
{
    Q_GADGET
    QML_FOREIGN(zuno::NextAssessmentController)
    QML_NAMED_ELEMENT(NextAssessmentController)
};

struct AssessmentSeriesControllerForeign
{
    Q_GADGET
    QML_FOREIGN(zuno::AssessmentSeriesController)
    QML_NAMED_ELEMENT(AssessmentSeriesController)
};

struct AssessmentSeriesCompleteControllerForeign
{
    Q_GADGET
    QML_FOREIGN(zuno::AssessmentSeriesCompleteController)
    QML_NAMED_ELEMENT(AssessmentSeriesCompleteController)
};

// Registered as a value type, so QML handles it by value, not as an object; such names must begin
// with a lower-case letter.
struct AssessmentRecordForeign
{
    Q_GADGET
    QML_FOREIGN(zuno::AssessmentRecord)
    QML_VALUE_TYPE(assessmentRecord)
};

struct AssessmentValuesForeign
{
    Q_GADGET
    QML_FOREIGN(zuno::AssessmentValues)
    QML_NAMED_ELEMENT(AssessmentValues)
};

// A singleton: QML calls it through its type name and does not instantiate it, with one instance
// for each engine.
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

struct QuestionRunsForeign
{
    Q_GADGET
    QML_FOREIGN(zuno::QuestionRuns)
    QML_NAMED_ELEMENT(QuestionRuns)
    QML_SINGLETON
};

} // namespace zuno
