#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zuno::sandbox {

// Builds absolute links to the sandbox's own media for the origin a request came in on
// ("http://127.0.0.1:8080"), so payloads work on whatever address and port the client used.
class MediaLinks
{
public:
    explicit MediaLinks(std::string origin) : origin_(std::move(origin)) {}

    // The link to a media file the content declares; naming any other file is a programming
    // error in the content and throws std::logic_error.
    std::string operator()(std::string_view name) const;

    const std::string &origin() const { return origin_; }

private:
    std::string origin_;
};

// Every media file the sample content refers to, by file name: the fixed list the media route
// serves from. Requests never name a file outside it.
const std::vector<std::string> &mediaNames();

// "image/jpeg", "video/mp4", ... by the file name's extension.
std::string mediaTypeOf(std::string_view name);

} // namespace zuno::sandbox
