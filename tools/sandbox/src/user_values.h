#pragma once

#include "content/content.h"

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace zuno::sandbox {

// The answers users have submitted, in memory for the life of the process. Requests arrive on
// several server threads, hence the lock.
class UserValuesStore
{
public:
    // A new answer to an assessment replaces the user's earlier one.
    void save(const std::string &userId, const std::vector<AssessmentAnswer> &answers);

    // The user's values in the server's user-value form, by assessment id; empty for a user
    // who has submitted nothing.
    Json valuesOf(const std::string &userId) const;

private:
    struct StoredValue
    {
        int id;
        AssessmentAnswer answer;
    };
    struct User
    {
        int platformUserId;
        std::map<int, StoredValue> byAssessment;
    };

    mutable std::mutex mutex_;
    std::map<std::string, User> users_;
    int nextValueId_ = 1;
    int nextPlatformUserId_ = 5001;
};

} // namespace zuno::sandbox
