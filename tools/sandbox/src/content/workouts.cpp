/*
 * Serves the workout part of the sample content: a fixed set of templates, and workouts generated
 * either from a template or from a user's choices. Both generators end in workoutJson, which
 * renders the blocks, works out the equipment labels and takes the next workout id. A workout made
 * from choices has a fixed warm-up and cool-down around a main set that pickMainSet scores out of
 * the exercise library. The tables are constant, so the id counter is the only state that changes
 * between requests. Template pictures must be reported by addWorkoutMedia, or linking to them
 * throws.
 */
#include "content/content.h"
#include "content/exercises.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <ctime>

namespace zuno::sandbox {

namespace {

// One block of a workout, used for the templates and for generated workouts alike. The entries are
// initialised by position, so the field order matters.
struct BlockDef
{
    std::string name;
    // How often the whole block is repeated; it is sent as a number and does not multiply the
    // exercises in the JSON.
    int repetitions;
    std::string description;
    // Ids in the exercise library, in the order they are performed.
    std::vector<int> exerciseIds;
};

// A ready-made workout. The list shows its summary fields, while generateWorkout sends its blocks
// in full.
struct TemplateDef
{
    int id;
    std::string slug; // names its picture: workout-<slug>.jpg
    std::string name;
    std::string modality;
    int duration; // minutes
    std::string areaOfBody;
    // Written by hand and shown in the template list only. A generated workout derives its labels
    // from its exercises instead, so check this field whenever the blocks change.
    std::vector<int> equipmentNeeded;
    std::vector<std::string> tags;
    std::string description;
    std::vector<BlockDef> blocks;
};

// These three lists are what templateAttributes offers. Modalities and areas also decide what
// generateWorkoutFromAttributes accepts, by exact, case-sensitive comparison. Other code here
// tests for "Strength" and "Upper Body" literally and falls back to "Mobility" and "Full Body", so
// renaming an entry means changing those places too.
const std::vector<std::string> kModalities{"Mobility", "Strength", "Cardio"};
const std::vector<int> kDurations{10, 15, 20, 30};
const std::vector<std::string> kAreas{"Full Body", "Upper Body", "Lower Body", "Core"};

const std::vector<TemplateDef> &templates()
{
    static const std::vector<TemplateDef> defs{
        {301,
         "morning-mobility-flow",
         "Morning Mobility Flow",
         "Mobility",
         10,
         "Full Body",
         {},
         {"recommended", "mobility", "stretch"},
         "Wake up your joints with gentle, flowing moves.",
         {{"Warm-up", 1, "Ease into movement.", {41}},
          {"Flow", 2, "Move slowly and breathe with each rep.", {43, 48, 51}},
          {"Cool-down", 1, "Settle your breathing.", {42}}}},
        {302,
         "desk-break-reset",
         "Desk Break Reset",
         "Mobility",
         10,
         "Upper Body",
         {2},
         {"recommended", "mobility", "posture"},
         "Undo hours at the desk with moves for the upper back and shoulders.",
         {{"Warm-up", 1, "Loosen up the spine.", {41}},
          {"Main Set", 2, "Open the chest and set the shoulders back.", {48, 47}},
          {"Cool-down", 1, "Finish with a long stretch.", {43}}}},
        {303,
         "lower-body-strength",
         "Lower Body Strength",
         "Strength",
         20,
         "Lower Body",
         {1},
         {"strength", "lower-body"},
         "Build strong legs and hips with squats, lunges and hinges.",
         {{"Warm-up", 1, "Raise your heart rate and wake up the legs.", {52, 45}},
          {"Main Set", 3, "Controlled reps; rest when you need to.", {46, 50, 42}},
          {"Cool-down", 1, "Release the front of the hips.", {51}}}},
        {304,
         "core-foundations",
         "Core Foundations",
         "Strength",
         15,
         "Core",
         {},
         {"recommended", "core", "strength"},
         "Steady, controlled work for a stable trunk.",
         {{"Warm-up", 1, "Mobilise the spine.", {41}},
          {"Main Set", 2, "Keep your lower back still.", {44, 49, 42}},
          {"Cool-down", 1, "Unwind with a stretch.", {43}}}},
        {305,
         "full-body-express",
         "Full Body Express",
         "Cardio",
         15,
         "Full Body",
         {3},
         {"cardio", "strength"},
         "A quick, sweaty circuit for the whole body.",
         {{"Warm-up", 1, "Get moving.", {52}},
          {"Circuit", 3, "Move with intent; keep the rest short.", {53, 45, 49}},
          {"Cool-down", 1, "Bring your heart rate down.", {51}}}},
        {306,
         "hip-and-back-release",
         "Hip and Back Release",
         "Mobility",
         20,
         "Lower Body",
         {},
         {"mobility", "stretch", "recovery"},
         "Relieve tight hips and a stiff lower back.",
         {{"Warm-up", 1, "Gentle spinal waves.", {41}},
          {"Main Set", 2, "Hold each position and breathe.", {51, 42, 43}},
          {"Cool-down", 1, "Open the upper back.", {48}}}},
        // No picture: its list entry carries no "link_to_image".
        {307,
         "",
         "Breathe and Brace",
         "Strength",
         10,
         "Core",
         {},
         {"recommended", "core"},
         "A short core session to steady your trunk.",
         {{"Warm-up", 1, "Breathe into your belly.", {41}}, {"Main Set", 2, "Brace and hold.", {44, 45}}}},
    };
    return defs;
}

// Call this only for a template with a slug. Both callers test for that first, since an empty slug
// stands for "no picture".
std::string pictureOf(const TemplateDef &t)
{
    return "workout-" + t.slug + ".jpg";
}

std::string isoNow()
{
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    // gmtime_r fills the caller's own buffer, whereas gmtime shares one between threads. The
    // result is UTC, which the literal "Z" in the format below states.
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

// Every generation is a new workout on the server, with a new id.
std::atomic<int> nextWorkoutId{7001};

std::string lowerCase(std::string text)
{
    // The parameter is unsigned char because tolower is undefined for negative values other than
    // EOF, which a plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// "Lower Body" -> "lower-body", the exercise library's tag.
std::string tagOf(const std::string &label)
{
    std::string tag = lowerCase(label);
    std::replace(tag.begin(), tag.end(), ' ', '-');
    return tag;
}

bool hasTag(const Exercise &e, const std::string &tag)
{
    return std::find(e.tags.begin(), e.tags.end(), tag) != e.tags.end();
}

// The flag byReps picks one of two forms: 12 reps with is_timed false, or 0 reps with is_timed
// true. The recommended duration is sent in both.
Json workoutExerciseJson(const Exercise &e, const std::string &blockName, bool byReps, const MediaLinks &links)
{
    // Servers send the id as a number or as a decimal string; the sample content does both.
    const Json exerciseId = e.id % 2 == 0 ? Json(std::to_string(e.id)) : Json(e.id);
    // Even ids go out as text and odd ones as numbers: 42 becomes "42", while 41 stays 41.
    return {
        {"reps", byReps ? 12 : 0},
        {"rest", 15},
        {"sets", 1},
        {"duration", e.recommendedDuration},
        {"is_amrap", false},
        {"is_timed", !byReps},
        {"exercise_id", exerciseId},
        {"exercise_type", byReps ? "reps" : "timed"},
        {"exercise_data", exerciseDataJson(e, links)},
        {"block_name", blockName},
    };
}

Json blockJson(const BlockDef &block, bool strength, const MediaLinks &links)
{
    Json exercises = Json::array();
    // Any name other than these two counts as main work, so "Flow" and "Circuit" do as well as
    // "Main Set". The spelling must match the block tables exactly.
    const bool mainWork = block.name != "Warm-up" && block.name != "Cool-down";
    for (int id : block.exerciseIds) {
        // An id the library does not know is left out without an error. Reps are used only for the
        // main work of a strength workout; its warm-up and cool-down stay timed.
        if (const Exercise *e = findExercise(id))
            exercises.push_back(workoutExerciseJson(*e, block.name, strength && mainWork, links));
    }
    return {{"exercises", std::move(exercises)},
            {"block_name", block.name},
            {"number_of_repetitions", block.repetitions},
            {"block_description", block.description}};
}

// Lists the label of each equipment item that at least one exercise in the blocks uses. Looping
// over the items rather than the exercises gives every item at most one label, in the order of
// equipmentItems, however many exercises share it.
Json equipmentLabelsOf(const std::vector<BlockDef> &blocks)
{
    Json labels = Json::array();
    for (const EquipmentItem &item : equipmentItems()) {
        const bool used = std::any_of(blocks.begin(), blocks.end(), [&](const BlockDef &block) {
            return std::any_of(block.exerciseIds.begin(), block.exerciseIds.end(), [&](int id) {
                const Exercise *e = findExercise(id);
                return e && std::find(e->equipment.begin(), e->equipment.end(), item.id) != e->equipment.end();
            });
        });
        if (used)
            labels.push_back(item.label);
    }
    return labels;
}

// The common last step of both generators. Each call takes a new id, so asking twice for the same
// template gives two different workouts.
Json workoutJson(const std::string &name, const std::vector<BlockDef> &blocks, int duration,
                 const std::string &modality, const std::string &description, const std::string &area,
                 const MediaLinks &links)
{
    Json jsonBlocks = Json::array();
    for (const BlockDef &block : blocks)
        jsonBlocks.push_back(blockJson(block, modality == "Strength", links));
    // Read once so that created_at and updated_at are identical.
    const std::string now = isoNow();
    // The counter is atomic because the HTTP server may run handlers on several threads, and two
    // workouts must not get the same id.
    return {
        {"id", nextWorkoutId++},
        {"workout_template_body",
         {{"workout_name", name},
          {"workout_blocks", std::move(jsonBlocks)},
          {"workout_duration", duration},
          {"workout_modality", modality},
          {"workout_description", description},
          {"workout_area_of_body", area},
          {"required_equipment_labels", equipmentLabelsOf(blocks)}}},
        {"partner_id", kPartnerId},
        {"created_at", now},
        {"updated_at", now},
    };
}

// The main set: the exercises that fit the focus and the area best among those the user has
// the equipment for, preferring ones that use the equipment they said they have.
std::vector<int> pickMainSet(const std::string &modality, const std::string &area, const std::set<int> &owned,
                             const std::vector<int> &taken)
{
    // The score is kept beside the id so that sorting does not have to compute it again.
    struct Candidate
    {
        int id;
        int score;
    };
    std::vector<Candidate> candidates;
    for (const Exercise &e : exerciseLibrary()) {
        // Exercises already in the warm-up or cool-down are skipped, so the main set does not
        // repeat them.
        if (std::find(taken.begin(), taken.end(), e.id) != taken.end())
            continue;
        if (e.recommendedDuration == 0) // relief content, not a workout move
            continue;
        // Every item the exercise needs must be owned. An exercise without equipment passes too,
        // because all_of is true for an empty range.
        const bool equipped =
            std::all_of(e.equipment.begin(), e.equipment.end(), [&](int id) { return owned.count(id) > 0; });
        if (!equipped)
            continue;
        // The weights 4, 2 and 1 make the criteria strictly ranked: a modality match alone (4)
        // beats an area match with equipment (2 + 1 = 3). For "Strength" and "Lower Body", an
        // exercise tagged "strength" and "lower-body" that uses owned equipment scores 7, and the
        // same one without equipment scores 6.
        const int score =
            (hasTag(e, tagOf(modality)) ? 4 : 0) + (hasTag(e, tagOf(area)) ? 2 : 0) + (e.equipment.empty() ? 0 : 1);
        candidates.push_back({e.id, score});
    }
    // The sort is stable, so equal scores keep the order of the library and the same request picks
    // the same moves each time.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate &a, const Candidate &b) { return a.score > b.score; });
    std::vector<int> picked;
    // Takes the best three, or fewer when not enough exercises qualify. A score of 0 does not
    // exclude a candidate; it only ranks last.
    for (std::size_t i = 0; i < candidates.size() && i < 3; ++i)
        picked.push_back(candidates[i].id);
    return picked;
}

template <typename T>
bool contains(const std::vector<T> &list, const T &item)
{
    return std::find(list.begin(), list.end(), item) != list.end();
}

} // namespace

Json equipment()
{
    // Starting from an explicit array makes an empty result serialise as [] instead of null. The
    // other lists here do the same.
    Json list = Json::array();
    for (const EquipmentItem &item : equipmentItems())
        list.push_back({{"id", item.id}, {"label", item.label}});
    return list;
}

Json templateAttributes()
{
    return {{"Modality", kModalities}, {"Duration", kDurations}, {"Area_of_body", kAreas}};
}

// Without tags every template is listed. With several, one shared tag is enough: "core" and
// "cardio" together select templates that have either.
Json workoutTemplates(const std::vector<std::string> &tags, const MediaLinks &links)
{
    Json list = Json::array();
    for (const TemplateDef &t : templates()) {
        const bool matches = tags.empty() || std::any_of(tags.begin(), tags.end(),
                                                         [&](const std::string &tag) { return contains(t.tags, tag); });
        if (!matches)
            continue;
        // Counts the exercises as listed, without multiplying by the repetitions: template 301 has
        // 1 + 3 + 1 = 5, although its middle block runs twice.
        int exerciseCount = 0;
        for (const BlockDef &block : t.blocks)
            exerciseCount += static_cast<int>(block.exerciseIds.size());
        Json entry{{"id", t.id}, {"name", t.name}, {"num_exercises", exerciseCount}};
        // The link call throws for an undeclared file. It does not here, because addWorkoutMedia
        // declares pictures under the same condition and with the same pictureOf name.
        if (!t.slug.empty())
            entry["link_to_image"] = links(pictureOf(t));
        entry["modality"] = t.modality;
        entry["duration"] = t.duration;
        entry["area_of_body"] = t.areaOfBody;
        entry["equipment_needed"] = t.equipmentNeeded;
        entry["tags"] = t.tags;
        entry["description"] = t.description;
        list.push_back(std::move(entry));
    }
    return list;
}

// Gives no value for an unknown template id, before any workout id has been used up.
std::optional<Json> generateWorkout(int templateId, const MediaLinks &links)
{
    for (const TemplateDef &t : templates()) {
        if (t.id == templateId)
            return workoutJson(t.name, t.blocks, t.duration, t.modality, t.description, t.areaOfBody, links);
    }
    return std::nullopt;
}

// Fills in missing choices, then builds the three blocks and a name to match. An area or modality
// outside the offered lists gives no value. The duration is not compared with kDurations; the
// route limits it to 1 to 180 minutes.
std::optional<Json> generateWorkoutFromAttributes(const WorkoutRequest &request, const MediaLinks &links)
{
    const std::string area = request.areaOfBody.value_or("Full Body");
    const std::string modality = request.modality.value_or("Mobility");
    if (!contains(kAreas, area) || !contains(kModalities, modality))
        return std::nullopt;
    const int duration = request.durationMinutes.value_or(20);

    const BlockDef warmUp{"Warm-up", 1, "Raise your heart rate and loosen up.", {52, 41}};
    // For the upper body the cool-down is exercise 48, and for every other area 51.
    const BlockDef coolDown{"Cool-down", 1, "Stretch and let your breathing settle.", {area == "Upper Body" ? 48 : 51}};
    // Both fixed blocks must exist before the main set is picked, as their ids are the ones it has
    // to avoid.
    std::vector<int> taken = warmUp.exerciseIds;
    taken.insert(taken.end(), coolDown.exerciseIds.begin(), coolDown.exerciseIds.end());
    // Longer sessions repeat the main set rather than adding moves.
    const BlockDef mainSet{"Main Set", std::clamp(duration / 10, 1, 4), "Work at a steady pace; rest when you need to.",
                           pickMainSet(modality, area, request.availableEquipment, taken)};

    // With all defaults this reads "20-Minute Full Body Mobility".
    const std::string name = std::to_string(duration) + "-Minute " + area + " " + modality;
    const std::string description = "A " + std::to_string(duration) + "-minute " + lowerCase(modality) +
                                    " session for the " + lowerCase(area) + ", shaped by your answers.";
    return workoutJson(name, {warmUp, mainSet, coolDown}, duration, modality, description, area, links);
}

// Feeds mediaNames, so it must add names directly and not go through MediaLinks, which itself
// depends on that list.
void addWorkoutMedia(std::vector<std::string> &names)
{
    for (const TemplateDef &t : templates())
        if (!t.slug.empty())
            names.push_back(pictureOf(t));
}

} // namespace zuno::sandbox
