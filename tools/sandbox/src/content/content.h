#pragma once

// The sandbox's built-in sample content, one file per feature. Every function returns the
// payload that goes into "result"; links to media are built with the request's MediaLinks.

#include "content/media_links.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace zuno::sandbox {

using Json = nlohmann::ordered_json;

// The sandbox acts as one partner of the platform.
inline constexpr int kPartnerId = 7;

// One answer to one assessment: a single value, or a left and a right value.
struct AssessmentAnswer
{
    int assessmentId;
    std::optional<std::string> value;
    std::optional<std::string> leftValue;
    std::optional<std::string> rightValue;
};

// assessments.cpp: answers the sandbox starts with, so one sample user already shows progress.
struct SampleAnswers
{
    std::string userId;
    std::vector<AssessmentAnswer> answers;
};
std::vector<SampleAnswers> sampleAnswers();

// theme.cpp
Json theme();

// assessments.cpp
Json assessments(const MediaLinks &links);
std::optional<Json> assessment(int id, const MediaLinks &links);
Json assessmentsDimensions(const MediaLinks &links);
bool isKnownAssessment(int id);
void addAssessmentMedia(std::vector<std::string> &names);

// prescriptions.cpp
Json bodySegmentExercises(bool excludeAllEquipment, const MediaLinks &links);
std::optional<Json> partnerExercise(int id, const MediaLinks &links);

// exercises.cpp: the exercise library shared by prescriptions and workouts.
void addExerciseMedia(std::vector<std::string> &names);

// workouts.cpp
struct WorkoutRequest
{
    std::optional<int> durationMinutes;
    std::optional<std::string> areaOfBody;
    std::optional<std::string> modality;
    std::set<int> availableEquipment;
};

Json equipment();
Json templateAttributes();
// Templates carrying at least one of the tags; all templates when no tag is given.
Json workoutTemplates(const std::vector<std::string> &tags, const MediaLinks &links);
std::optional<Json> generateWorkout(int templateId, const MediaLinks &links);
// No value when the answers name an area or a focus the attributes do not offer.
std::optional<Json> generateWorkoutFromAttributes(const WorkoutRequest &request, const MediaLinks &links);
void addWorkoutMedia(std::vector<std::string> &names);

// health.cpp
// A user the server has no score for: "movement_health_score" is null.
inline constexpr const char *kUserWithoutScore = "user-without-score";
Json movementHealthScore(const std::string &userId);
Json userBodyFlags();

// relief.cpp
enum class ReliefLookup { step, unknownRelief, unknownNode };
struct ReliefAnswer
{
    ReliefLookup lookup;
    Json step; // {"node_id", "page"} when lookup is step
};
ReliefAnswer reliefNextPage(int reliefId, long long currentNode);

} // namespace zuno::sandbox
