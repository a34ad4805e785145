/*
 * Collects the media file names of the sample content and turns them into links and content types.
 * mediaNames gathers the names once, and mediaNameSet holds a copy that MediaLinks checks before
 * it builds a link. A link can therefore only name a file on the list that MediaStore loads.
 */
#include "content/media_links.h"

#include "content/content.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace zuno::sandbox {

namespace {
const std::set<std::string, std::less<>> &mediaNameSet()
{
    static const std::set<std::string, std::less<>> names(mediaNames().begin(), mediaNames().end());
    return names;
}

bool endsWith(std::string_view text, std::string_view suffix)
{
    // The size test comes first: for a shorter text the unsigned subtraction would wrap and substr
    // would throw.
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}
} // namespace

const std::vector<std::string> &mediaNames()
{
    // Runs once, on first use. The add functions must not build links through MediaLinks, because
    // that would re-enter this initializer.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        addAssessmentMedia(all);
        addExerciseMedia(all);
        addWorkoutMedia(all);
        std::sort(all.begin(), all.end());
        // unique removes only neighbouring duplicates, so it relies on the sort above.
        all.erase(std::unique(all.begin(), all.end()), all.end());
        return all;
    }();
    return names;
}

std::string MediaLinks::operator()(std::string_view name) const
{
    if (mediaNameSet().count(name) == 0)
        throw std::logic_error("sample content names an undeclared media file: " + std::string(name));
    return origin_ + "/media/" + std::string(name);
}

std::string mediaTypeOf(std::string_view name)
{
    if (endsWith(name, ".jpg"))
        return "image/jpeg";
    if (endsWith(name, ".png"))
        return "image/png";
    if (endsWith(name, ".mp4"))
        return "video/mp4";
    if (endsWith(name, ".mp3"))
        return "audio/mpeg";
    return "application/octet-stream";
}

} // namespace zuno::sandbox
