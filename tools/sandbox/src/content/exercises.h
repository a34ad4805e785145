#pragma once

// The exercise library: prescriptions and workouts show the same exercises, each in its own
// wire form.

#include "content/content.h"

#include <string>
#include <vector>

namespace zuno::sandbox {

struct Exercise
{
    int id;
    std::string slug; // names its media: exercise-<slug>.mp4, .jpg, -name.mp3, -cue.mp3
    std::string name;
    bool bilateral;
    int recommendedDuration; // seconds
    std::vector<std::string> tags;
    std::vector<int> equipment; // ids of the equipment list
    std::vector<std::string> cues;
};

struct EquipmentItem
{
    int id;
    std::string label;
};

const std::vector<Exercise> &exerciseLibrary();
const Exercise *findExercise(int id);
const std::vector<EquipmentItem> &equipmentItems();
const EquipmentItem *findEquipment(int id);

// The prescription form ("exercise_video", "exercise_cues" with id/exercise_id/label).
Json prescribedExerciseJson(const Exercise &exercise, const MediaLinks &links);
// The workout form ("exercise_video_url", equipment objects, cues with time stamps).
Json exerciseDataJson(const Exercise &exercise, const MediaLinks &links);

} // namespace zuno::sandbox
