#pragma once

#include "records/json.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace zuno::rec {

// A JSON value did not fit its record: names the key (a path for nested values) and the mismatch.
class JsonReadError : public std::runtime_error
{
public:
    JsonReadError(std::string path, std::string problem);

    const std::string &path() const { return path_; }
    const std::string &problem() const { return problem_; }

    // The same error seen from the enclosing object or array.
    JsonReadError within(std::string_view key) const;
    JsonReadError at(std::size_t index) const;

private:
    std::string path_;
    std::string problem_;
};

// "null", "a string", "14.0", ...: how a mismatched value is named in a read error.
std::string describe(const Json &value);

[[noreturn]] void throwMismatch(std::string_view expected, const Json &got);

} // namespace zuno::rec
