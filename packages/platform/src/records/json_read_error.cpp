/*
 * Builds read errors whose path grows from the inside out. The innermost reader throws with an
 * empty path or its own key, and each enclosing level makes a new error through within or at,
 * which composes the message afresh.
 */
#include "records/json_read_error.h"

namespace zuno::rec {

namespace {
std::string message(const std::string &path, const std::string &problem)
{
    return path.empty() ? problem : "\"" + path + "\": " + problem;
}

// The enclosing key or index followed by the inner path: "parts" + "[1].label", "a" + "b" -> "a.b".
std::string joined(std::string outer, const std::string &inner)
{
    if (!inner.empty())
        outer += inner.front() == '[' ? inner : "." + inner;
    return outer;
}
} // namespace

// The base is initialised before the members, so message reads both parameters before they are
// moved from.
JsonReadError::JsonReadError(std::string path, std::string problem)
    : std::runtime_error(message(path, problem)), path_(std::move(path)), problem_(std::move(problem))
{}

JsonReadError JsonReadError::within(std::string_view key) const
{
    return JsonReadError(joined(std::string(key), path_), problem_);
}

JsonReadError JsonReadError::at(std::size_t index) const
{
    // Appended piece by piece: GCC 12 gives a false -Wrestrict for "[" + std::to_string(index).
    std::string outer(1, '[');
    outer += std::to_string(index);
    outer += ']';
    return JsonReadError(joined(std::move(outer), path_), problem_);
}

std::string describe(const Json &value)
{
    switch (value.type()) {
    case Json::value_t::null:
        return "null";
    case Json::value_t::boolean:
        return value.get<bool>() ? "true" : "false";
    case Json::value_t::string:
        return "a string";
    case Json::value_t::array:
        return "an array";
    case Json::value_t::object:
        return "an object";
    case Json::value_t::number_float: {
        std::string text = value.dump();
        // Long numbers are cut at 32 characters to keep the message short.
        return text.size() > 32 ? text.substr(0, 32) + "..." : text;
    }
    // Signed and unsigned integers end here; 64 bits need at most 20 characters, so no cut is
    // needed.
    default:
        return value.dump();
    }
}

void throwMismatch(std::string_view expected, const Json &got)
{
    // Thrown without a path, since only the callers know the key or index.
    throw JsonReadError({}, "expected " + std::string(expected) + ", got " + describe(got));
}

} // namespace zuno::rec
