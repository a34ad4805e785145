/*
 * Reads every declared media file into memory at construction, so later lookups never touch the
 * disk. The map does not change afterwards, so a pointer from find stays valid as long as the
 * store.
 */
#include "media_store.h"

#include "content/media_links.h"

#include <fstream>
#include <sstream>

namespace zuno::sandbox {

MediaStore::MediaStore(const std::filesystem::path &directory)
{
    for (const std::string &name : mediaNames()) {
        std::ifstream in(directory / name, std::ios::binary);
        // A file that cannot be opened is recorded and loading goes on.
        if (!in) {
            missing_.push_back(name);
            continue;
        }
        std::ostringstream bytes;
        bytes << in.rdbuf();
        files_.emplace(name, std::move(bytes).str());
    }
}

const std::string *MediaStore::find(std::string_view name) const
{
    const auto it = files_.find(name);
    return it == files_.end() ? nullptr : &it->second;
}

} // namespace zuno::sandbox
