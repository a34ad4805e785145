/*
 * Keeps submitted answers per user behind one mutex and turns them into JSON rows. A save creates
 * the user on first sight and overwrites by assessment id; a read walks the same map, so rows come
 * out in ascending id order. Both hold the lock for their whole run, so a reader sees a submission
 * entirely or not at all.
 */
#include "user_values.h"

namespace zuno::sandbox {

namespace {
Json textOrNull(const std::optional<std::string> &text)
{
    return text ? Json(*text) : Json(nullptr);
}
} // namespace

void UserValuesStore::save(const std::string &userId, const std::vector<AssessmentAnswer> &answers)
{
    std::lock_guard lock(mutex_);
    auto [it, added] = users_.try_emplace(userId);
    if (added)
        it->second.platformUserId = nextPlatformUserId_++;
    // A replaced answer also takes a new value id: on a new store, saving assessments 2 and 10 and
    // then 10 again leaves ids 1 and 3.
    for (const AssessmentAnswer &answer : answers)
        it->second.byAssessment.insert_or_assign(answer.assessmentId, StoredValue{nextValueId_++, answer});
}

Json UserValuesStore::valuesOf(const std::string &userId) const
{
    std::lock_guard lock(mutex_);
    Json list = Json::array();
    const auto it = users_.find(userId);
    if (it == users_.end())
        return list;
    for (const auto &[assessmentId, stored] : it->second.byAssessment) {
        list.push_back({{"id", stored.id},
                        {"user_id", userId},
                        {"zuno_user_id", it->second.platformUserId},
                        {"partner_id", kPartnerId},
                        {"assessment_id", assessmentId},
                        {"value", textOrNull(stored.answer.value)},
                        {"left_value", textOrNull(stored.answer.leftValue)},
                        {"right_value", textOrNull(stored.answer.rightValue)}});
    }
    return list;
}

} // namespace zuno::sandbox
