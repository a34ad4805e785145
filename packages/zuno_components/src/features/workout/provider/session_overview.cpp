/*
 * Flattens a generated workout into the texts and blocks the overview page draws. Area and name
 * are title-cased and numbers get their unit, while modality, description, block names and
 * exercise data are taken over as they are.
 */
#include "features/workout/provider/session_overview.h"

#include "utils/list_text.h"
#include "utils/text_case.h"

namespace zuno::workout {

SessionOverview sessionOverview(const Workout &workout, qint64 exerciseCount)
{
    const WorkoutTemplateBody &body = workout.workoutTemplateBody;
    SessionOverview overview;
    overview.areaOfBody = toTitleCase(body.workoutAreaOfBody);
    overview.name = toTitleCase(body.workoutName);
    overview.duration = QString::number(body.workoutDuration) + QStringLiteral(" minutes");
    // Printed as passed in, not counted from the blocks below; sessionOverviewProvider supplies it
    // from totalWorkoutExercisesCountProvider.
    overview.exercises = QString::number(exerciseCount) + QStringLiteral(" exercises");
    overview.modality = body.workoutModality;
    overview.equipment = addBreakLinesToList(body.requiredEquipmentLabels);
    overview.description = body.workoutDescription;
    for (const WorkoutBlock &block : body.workoutBlocks) {
        // Blocks and their exercises keep the workout's order, and a block without exercises still
        // appears with an empty list.
        OverviewBlock item{block.blockName, {}};
        for (const WorkoutExercise &e : block.workoutExercises)
            item.exercises.append(
                {e.exerciseData.name, e.exerciseData.exerciseImageUrl, e.exerciseData.exerciseVideoUrl});
        overview.blocks.append(item);
    }
    return overview;
}

} // namespace zuno::workout
