#pragma once

#include "errors/failure.h"

namespace zuno {

// Failures of the prescriptions repository, one per operation, without message. Each keeps the
// ApiClientError it replaced as its cause.
ZUNO_DECLARE_FAILURE(GetBodySegmentExercisesFailure);
ZUNO_DECLARE_FAILURE(GetPrescribedExerciseFailure);

} // namespace zuno
