#pragma once

#include "errors/failure.h"

namespace zuno {

// Failures of the assessments repository; they carry no message and are told apart by type.
// Each keeps the ApiClientError it replaced as its cause.
ZUNO_DECLARE_FAILURE(GetAssessmentsFailure);
ZUNO_DECLARE_FAILURE(GetAssessmentFailure);
ZUNO_DECLARE_FAILURE(GetAssessmentCategoriesFailure);
// The failure of a submission (named without the suffix).
ZUNO_DECLARE_FAILURE(SubmitAssessmentValue);

} // namespace zuno
