#pragma once

#include <httplib.h>

#include <string>

namespace zuno::sandbox {

// True when the request carries exactly one "Authorization" header (the name in any letter
// case) whose value is "Apikey " followed by the key, compared exactly.
bool isAuthorised(const httplib::Request &req, const std::string &apiKey);

} // namespace zuno::sandbox
