#include "records/json_read_error.h"

namespace zuno::rec {

namespace {
std::string message(const std::string &path, const std::string &problem)
{
    return path.empty() ? problem : "\"" + path + "\": " + problem;
}
} // namespace

JsonReadError::JsonReadError(std::string path, std::string problem)
    : std::runtime_error(message(path, problem)), path_(std::move(path)), problem_(std::move(problem))
{
}

JsonReadError JsonReadError::within(std::string_view key) const
{
    std::string path(key);
    if (!path_.empty())
        path += path_.front() == '[' ? path_ : "." + path_;
    return JsonReadError(std::move(path), problem_);
}

JsonReadError JsonReadError::at(std::size_t index) const
{
    std::string path = "[" + std::to_string(index) + "]";
    if (!path_.empty())
        path += path_.front() == '[' ? path_ : "." + path_;
    return JsonReadError(std::move(path), problem_);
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
        return text.size() > 32 ? text.substr(0, 32) + "..." : text;
    }
    default:
        return value.dump();
    }
}

void throwMismatch(std::string_view expected, const Json &got)
{
    throw JsonReadError({}, "expected " + std::string(expected) + ", got " + describe(got));
}

} // namespace zuno::rec
