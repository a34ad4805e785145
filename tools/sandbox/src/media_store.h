#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zuno::sandbox {

// The sample media, read once from the media folder. Only the files the content declares are
// read, by their declared names; a request can only pick one of them.
class MediaStore
{
public:
    explicit MediaStore(const std::filesystem::path &directory);

    // The file's bytes, or null for a name outside the declared list or a file that is missing.
    const std::string *find(std::string_view name) const;

    // Declared files that were not found in the folder.
    const std::vector<std::string> &missing() const { return missing_; }

private:
    std::map<std::string, std::string, std::less<>> files_;
    std::vector<std::string> missing_;
};

} // namespace zuno::sandbox
