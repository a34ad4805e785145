#pragma once

// Readers of the two request bodies the module sends. A body that does not have the expected
// shape yields an error text for a 400 answer (the text never repeats the body).

#include "content/content.h"

#include <string>
#include <variant>
#include <vector>

namespace zuno::sandbox {

struct Submission
{
    std::string userId;
    std::vector<AssessmentAnswer> answers;
};

struct ReliefRequest
{
    long long currentNode;
    Json assessmentValues; // an object of texts
};

// POST /api/v1/assessment_values: an array of exactly one object with "user_id" (text) and
// "assessment_values" (assessment id in decimal -> value text, or -> {"left_value", "right_value"}).
std::variant<Submission, std::string> readSubmission(const std::string &body);

// POST /api/v1/relief/<id>/next_page: {"current_node": integer, "assessment_values": {text: text}}.
std::variant<ReliefRequest, std::string> readReliefRequest(const std::string &body);

// A decimal id of at most nine digits, without sign or blanks; nothing otherwise.
std::optional<int> parseId(std::string_view text);

} // namespace zuno::sandbox
