/*
 * Holds the exercise library and the equipment list as constant tables and writes an exercise as
 * JSON in two forms, one for prescriptions and one for workouts. Both forms take their media names
 * and cue ids from the same helpers, so an exercise has the same files and cue ids in each.
 * Equipment is stored in the library as ids and looked up only when the workout form is built. The
 * media list is made with the same name helpers, so it covers what the two forms link to.
 */
#include "content/exercises.h"

#include <algorithm>

namespace zuno::sandbox {

namespace {
// Cues were written once; their time stamps are fixed so that repeated reads are equal.
constexpr const char *kCueCreatedAt = "2024-03-04T09:30:00Z";
constexpr const char *kCueUpdatedAt = "2024-06-12T14:05:00Z";

// The four name helpers depend on the slug alone, not the id, so exercises with the same slug
// share their files.
std::string videoOf(const Exercise &e)
{
    return "exercise-" + e.slug + ".mp4";
}
std::string imageOf(const Exercise &e)
{
    return "exercise-" + e.slug + ".jpg";
}
std::string nameAudioOf(const Exercise &e)
{
    return "exercise-" + e.slug + "-name.mp3";
}
// One recording per exercise, not one per cue: the name takes no cue index.
std::string cueAudioOf(const Exercise &e)
{
    return "exercise-" + e.slug + "-cue.mp3";
}
// Exercise id times 10 plus the position from 1, so the third cue of exercise 41 gets 413. Unique
// up to ten cues per exercise; an eleventh cue of 41 would get 421, the first id of exercise 42.
// Reordering cues changes which text an id stands for.
int cueId(const Exercise &e, std::size_t index)
{
    return e.id * 10 + static_cast<int>(index) + 1;
}
} // namespace

// Built on the first call and never changed, so the pointers findEquipment() hands out stay valid
// until the program ends.
const std::vector<EquipmentItem> &equipmentItems()
{
    static const std::vector<EquipmentItem> items{
        {1, "Dumbbells"}, {2, "Resistance Band"}, {3, "Kettlebell"}, {4, "Yoga Mat"}, {5, "Foam Roller"},
    };
    return items;
}

// Returns a pointer into the shared table, which the caller must not delete, or null when the id
// is not listed.
const EquipmentItem *findEquipment(int id)
{
    const auto &items = equipmentItems();
    auto it = std::find_if(items.begin(), items.end(), [id](const EquipmentItem &e) { return e.id == id; });
    return it == items.end() ? nullptr : &*it;
}

// Ids must be unique because findExercise() returns the first match, but slugs need not be: 41 and
// 54 are separate exercises, with their own names, durations and cues, that both use the "cat-cow"
// media.
const std::vector<Exercise> &exerciseLibrary()
{
    static const std::vector<Exercise> library{
        {41,
         "cat-cow",
         "Cat-Cow",
         false,
         30,
         {"mobility", "warm-up", "core"},
         {},
         {"Start on hands and knees, wrists under shoulders.", "Round your back as you breathe out.",
          "Let your chest sink and lift your gaze as you breathe in."}},
        {42,
         "glute-bridge",
         "Glute Bridge",
         false,
         40,
         {"strength", "lower-body", "core"},
         {},
         {"Lie on your back with your feet flat, hip-width apart.", "Press through your heels to lift your hips.",
          "Squeeze your glutes at the top, then lower slowly."}},
        {43,
         "worlds-greatest-stretch",
         "World's Greatest Stretch",
         true,
         45,
         {"mobility", "full-body", "stretch"},
         {},
         {"Step into a long lunge and place both hands inside your front foot.",
          "Rotate your chest towards the front knee and reach up.", "Keep the back knee lifted."}},
        {44,
         "dead-bug",
         "Dead Bug",
         false,
         40,
         {"strength", "core"},
         {},
         {"Lie on your back with arms and knees raised.", "Lower the opposite arm and leg without arching.",
          "Keep your lower back pressed into the floor."}},
        {45,
         "bodyweight-squat",
         "Bodyweight Squat",
         false,
         40,
         {"strength", "lower-body", "full-body"},
         {},
         {"Stand with feet shoulder-width apart.", "Sit your hips back and down, chest tall.",
          "Drive up through your whole foot."}},
        {46,
         "reverse-lunge",
         "Reverse Lunge",
         true,
         40,
         {"strength", "lower-body"},
         {},
         {"Step one foot back and lower the back knee.", "Keep the front knee over the middle of the foot.",
          "Push through the front heel to return."}},
        {47,
         "band-pull-apart",
         "Band Pull-Apart",
         false,
         30,
         {"strength", "upper-body", "posture"},
         {2},
         {"Hold the band at shoulder height, arms straight.", "Pull the band apart by squeezing your shoulder blades.",
          "Return with control."}},
        {48,
         "thoracic-open-book",
         "Thoracic Open Book",
         true,
         40,
         {"mobility", "upper-body", "stretch"},
         {},
         {"Lie on your side with knees bent and arms together.", "Open the top arm across like a book.",
          "Follow your hand with your eyes and breathe out."}},
        {49,
         "forearm-plank",
         "Forearm Plank",
         false,
         30,
         {"strength", "core", "full-body"},
         {},
         {"Elbows under shoulders, body in one straight line.", "Brace your stomach and squeeze your glutes.",
          "Breathe steadily and keep your neck long."}},
        {50,
         "dumbbell-romanian-deadlift",
         "Dumbbell Romanian Deadlift",
         false,
         40,
         {"strength", "lower-body"},
         {1},
         {"Hold the dumbbells in front of your thighs.", "Hinge at the hips with a soft bend in the knees.",
          "Stand tall by driving the hips forward."}},
        {51,
         "hip-flexor-stretch",
         "Hip Flexor Stretch",
         true,
         45,
         {"mobility", "lower-body", "stretch"},
         {},
         {"Kneel on one knee with the other foot in front.", "Tuck your pelvis and shift gently forward.",
          "Hold and breathe; do not arch your lower back."}},
        {52,
         "jumping-jacks",
         "Jumping Jacks",
         false,
         30,
         {"cardio", "warm-up", "full-body"},
         {},
         {"Jump your feet wide while raising your arms.", "Land softly and return.", "Keep a steady rhythm."}},
        {53,
         "kettlebell-swing",
         "Kettlebell Swing",
         false,
         30,
         {"cardio", "strength", "full-body"},
         {3},
         {"Hinge and hike the kettlebell back between your legs.",
          "Snap your hips forward to float it to chest height.", "Let it fall back into the next hinge."}},
        {54,
         "cat-cow",
         "Cat-Cow Breathing",
         false,
         0, // no set duration: a relief step moves on as soon as its count-down starts
         {"mobility", "breathing"},
         {},
         {"Move with your breath, as slowly as feels good."}},
    };
    return library;
}

// Null means the id is unknown, so check before dereferencing. A found pointer refers to the
// static library and needs no release.
const Exercise *findExercise(int id)
{
    const auto &library = exerciseLibrary();
    auto it = std::find_if(library.begin(), library.end(), [id](const Exercise &e) { return e.id == id; });
    return it == library.end() ? nullptr : &*it;
}

// Leaves out tags and equipment, which only the workout form carries. Its media keys also differ,
// "exercise_video" here against "exercise_video_url" there, so the two forms are not
// interchangeable. A duration of 0, as in exercise 54, is sent as 0 and not dropped.
Json prescribedExerciseJson(const Exercise &e, const MediaLinks &links)
{
    // An explicit array, so that an exercise without cues would send [] and not null.
    Json cues = Json::array();
    for (std::size_t i = 0; i < e.cues.size(); ++i)
        cues.push_back({{"id", cueId(e, i)}, {"exercise_id", e.id}, {"label", e.cues[i]}});
    return {
        {"id", e.id},
        {"name", e.name},
        {"is_bilateral", e.bilateral},
        {"recommended_duration", e.recommendedDuration},
        {"exercise_video", links(videoOf(e))},
        {"exercise_image", links(imageOf(e))},
        {"exercise_audio_cue", links(cueAudioOf(e))},
        {"exercise_audio_name", links(nameAudioOf(e))},
        {"exercise_cues", std::move(cues)},
    };
}

// Turns the stored equipment ids into objects: exercise 50 stores 1 and sends id 1 with the label
// "Dumbbells". An exercise that needs nothing sends an empty array.
Json exerciseDataJson(const Exercise &e, const MediaLinks &links)
{
    Json equipment = Json::array();
    for (int id : e.equipment) {
        // An id missing from the equipment list is skipped, so the array can be shorter than
        // e.equipment but has no null entries.
        if (const EquipmentItem *item = findEquipment(id))
            equipment.push_back({{"id", item->id}, {"label", item->label}});
    }
    Json cues = Json::array();
    for (std::size_t i = 0; i < e.cues.size(); ++i) {
        // Uses the same cueId() as the prescription form, so a cue can be matched between the two;
        // only the time stamps are extra.
        cues.push_back({{"id", cueId(e, i)},
                        {"exercise_id", e.id},
                        {"label", e.cues[i]},
                        {"created_at", kCueCreatedAt},
                        {"updated_at", kCueUpdatedAt}});
    }
    // The finished arrays are moved in to avoid copying them, so neither may be used after this
    // point.
    return {
        {"id", e.id},
        {"name", e.name},
        {"is_bilateral", e.bilateral},
        {"tags", e.tags},
        {"recommended_duration", e.recommendedDuration},
        {"exercise_video_url", links(videoOf(e))},
        {"exercise_image_url", links(imageOf(e))},
        {"exercise_equipment", std::move(equipment)},
        {"exercise_cues", std::move(cues)},
        {"exercise_audio_cue_url", links(cueAudioOf(e))},
        {"exercise_audio_name_url", links(nameAudioOf(e))},
    };
}

// Appends four names per exercise and keeps what the list already holds. Duplicates are not
// removed: the "cat-cow" names are added once for exercise 41 and again for 54. A new kind of
// media file needs a line here as well as in the JSON forms.
void addExerciseMedia(std::vector<std::string> &names)
{
    for (const Exercise &e : exerciseLibrary()) {
        names.push_back(videoOf(e));
        names.push_back(imageOf(e));
        names.push_back(nameAudioOf(e));
        names.push_back(cueAudioOf(e));
    }
}

} // namespace zuno::sandbox
