/*
 * Builds the exercises prescribed per body segment from a fixed table, and looks up single
 * exercises by id. Both paths resolve ids through findExercise and render with
 * prescribedExerciseJson, so an exercise has the same form in either answer. Segments and their
 * exercises keep the order of the table.
 */
#include "content/content.h"
#include "content/exercises.h"

namespace zuno::sandbox {

namespace {
struct SegmentDef
{
    int id; // the same ids as the health score's body flags
    const char *status;
    const char *label;
    std::vector<int> exerciseIds;
};

// Knees has nothing prescribed: the module leaves such segments out of its list.
const std::vector<SegmentDef> &segments()
{
    static const std::vector<SegmentDef> defs{
        {3, "RED", "Lower Back", {41, 42, 44}},
        {5, "YELLOW", "Hips", {51, 43}},
        {2, "YELLOW", "Shoulders", {48, 47}},
        {6, "GREEN", "Knees", {}},
    };
    return defs;
}
} // namespace

Json bodySegmentExercises(bool excludeAllEquipment, const MediaLinks &links)
{
    Json list = Json::array();
    for (const SegmentDef &s : segments()) {
        Json exercises = Json::array();
        for (int id : s.exerciseIds) {
            const Exercise *e = findExercise(id);
            // With the flag set, an exercise that needs any equipment is dropped. A segment that
            // loses all its exercises is still listed, with an empty array.
            if (e && !(excludeAllEquipment && !e->equipment.empty()))
                exercises.push_back(prescribedExerciseJson(*e, links));
        }
        list.push_back({{"body_segment_id", s.id},
                        {"status", s.status},
                        {"label", s.label},
                        {"prescribed_execises", std::move(exercises)}});
    }
    return list;
}

std::optional<Json> partnerExercise(int id, const MediaLinks &links)
{
    // An unknown id gives no value, which the route answers with a 404.
    if (const Exercise *e = findExercise(id))
        return prescribedExerciseJson(*e, links);
    return std::nullopt;
}

} // namespace zuno::sandbox
