/*
 * Checks request bodies step by step and turns them into typed values. Each reader parses without
 * exceptions, returns an error text at the first mismatch, and otherwise returns the filled
 * struct, so callers must look at which alternative they got. The order of the checks matters,
 * since each one makes the next access valid. parseId serves both the keys of a submission and the
 * ids in the routes.
 */
#include "request_bodies.h"

#include <charconv>
#include <climits>

namespace zuno::sandbox {

std::optional<int> parseId(std::string_view text)
{
    // Nine digits are at most 999999999, which fits an int, so the value cannot overflow.
    if (text.empty() || text.size() > 9)
        return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end must be compared: "12a"
    // parses as 12 but ends early. It also accepts a minus sign, which is rejected here; a plus
    // sign or a blank already fails in from_chars.
    if (error != std::errc() || end != text.data() + text.size() || text.front() == '-')
        return std::nullopt;
    return value;
}

std::variant<Submission, std::string> readSubmission(const std::string &body)
{
    // With exceptions switched off, malformed text gives a discarded value instead of a throw.
    const Json json = Json::parse(body, nullptr, false);
    if (json.is_discarded())
        return std::string("the body is not JSON");
    if (!json.is_array() || json.size() != 1 || !json[0].is_object())
        return std::string("the body must be an array holding one object");
    const Json &entry = json[0];
    // The key is tested before it is read, because operator[] on a const object must not be given
    // a missing key.
    if (!entry.contains("user_id") || !entry["user_id"].is_string())
        return std::string("\"user_id\" must be a string");
    if (!entry.contains("assessment_values") || !entry["assessment_values"].is_object())
        return std::string("\"assessment_values\" must be an object");
    const Json &values = entry["assessment_values"];
    if (values.empty())
        return std::string("\"assessment_values\" holds no value");

    Submission submission{entry["user_id"].get<std::string>(), {}};
    // One bad key or value rejects the whole submission, so nothing is saved in part.
    for (const auto &[key, value] : values.items()) {
        const auto id = parseId(key);
        if (!id || !isKnownAssessment(*id))
            return std::string("every key of \"assessment_values\" must be the id of a known assessment");
        if (value.is_string()) {
            // An answer holds either the single text or the left and right pair; the unused fields
            // stay empty.
            submission.answers.push_back({*id, value.get<std::string>(), std::nullopt, std::nullopt});
            continue;
        }
        const bool sided = value.is_object() && value.contains("left_value") && value["left_value"].is_string() &&
                           value.contains("right_value") && value["right_value"].is_string();
        if (!sided)
            return std::string("a value must be a string or an object with the strings \"left_value\" and "
                               "\"right_value\"");
        submission.answers.push_back(
            {*id, std::nullopt, value["left_value"].get<std::string>(), value["right_value"].get<std::string>()});
    }
    return submission;
}

std::variant<ReliefRequest, std::string> readReliefRequest(const std::string &body)
{
    const Json json = Json::parse(body, nullptr, false);
    if (json.is_discarded())
        return std::string("the body is not JSON");
    if (!json.is_object())
        return std::string("the body must be an object");
    if (!json.contains("current_node") || !json["current_node"].is_number_integer())
        return std::string("\"current_node\" must be an integer");
    // Integers above LLONG_MAX are stored as unsigned and would change value in the conversion to
    // long long: 9223372036854775808 is refused here.
    if (json["current_node"].is_number_unsigned() &&
        json["current_node"].get<unsigned long long>() > static_cast<unsigned long long>(LLONG_MAX))
        return std::string("\"current_node\" is out of range");
    if (!json.contains("assessment_values") || !json["assessment_values"].is_object())
        return std::string("\"assessment_values\" must be an object");
    for (const auto &[key, value] : json["assessment_values"].items()) {
        if (!value.is_string())
            return std::string("every value of \"assessment_values\" must be a string");
    }
    return ReliefRequest{json["current_node"].get<long long>(), json["assessment_values"]};
}

} // namespace zuno::sandbox
