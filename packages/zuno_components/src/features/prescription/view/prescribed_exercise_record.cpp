#include "features/prescription/view/prescribed_exercise_record.h"

namespace zuno {

QStringList PrescribedExerciseRecord::cues() const
{
    QStringList labels;
    for (const api::ExerciseCue &cue : record_.exerciseCues)
        labels << cue.label;
    return labels;
}

} // namespace zuno
