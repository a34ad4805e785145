#include "content/content.h"

namespace zuno::sandbox {

Json movementHealthScore(const std::string &userId)
{
    if (userId == kUserWithoutScore)
        return {{"movement_health_score", nullptr}};
    return {{"movement_health_score", 73}};
}

// More than four flags, so the page offers "SEE ALL".
Json userBodyFlags()
{
    struct Flag
    {
        int id;
        const char *status;
        const char *label;
    };
    static const Flag flags[] = {
        {1, "GREEN", "Neck"},
        {2, "YELLOW", "Shoulders"},
        {3, "RED", "Lower Back"},
        {4, "GREEN", "Thoracic Spine"},
        {5, "YELLOW", "Hips"},
        {6, "GREEN", "Knees"},
        {7, "GREEN", "Ankles"},
        // A status outside the three: drawn black.
        {8, "PENDING", "Wrists"},
    };
    Json list = Json::array();
    for (const Flag &f : flags)
        list.push_back({{"body_segment_id", f.id}, {"status", f.status}, {"label", f.label}});
    return list;
}

} // namespace zuno::sandbox
