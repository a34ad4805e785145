#pragma once

// Tables of reader cases: a valid object, one change per case, and the read error expected
// (or none, when the changed object must still read).

#include "records/codecs.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace zuno::test {

struct ReadCase
{
    std::string pointer;            // JSON pointer of the changed value, "/cues/0"
    std::optional<rec::Json> value; // none: remove the key
    std::string error;              // "" when the read must succeed
};

inline rec::Json changed(rec::Json json, const ReadCase &c)
{
    const rec::Json::json_pointer pointer(c.pointer);
    if (c.value)
        json[pointer] = *c.value;
    else
        json[pointer.parent_pointer()].erase(pointer.back());
    return json;
}

template <class T>
void expectReadCases(const rec::Json &valid, const std::vector<ReadCase> &cases)
{
    ASSERT_NO_THROW(rec::fromJson<T>(valid)) << valid.dump();
    for (const auto &c : cases) {
        const rec::Json json = changed(valid, c);
        const std::string name = c.pointer + (c.value ? " = " + c.value->dump() : " removed");
        if (c.error.empty()) {
            EXPECT_NO_THROW(rec::fromJson<T>(json)) << name;
            continue;
        }
        try {
            rec::fromJson<T>(json);
            ADD_FAILURE() << name << ": read did not fail";
        } catch (const rec::JsonReadError &e) {
            EXPECT_EQ(std::string(e.what()), c.error) << name;
        }
    }
}

inline std::vector<std::string> keysOf(const rec::Json &object)
{
    std::vector<std::string> keys;
    for (const auto &[key, value] : object.items())
        keys.push_back(key);
    return keys;
}

} // namespace zuno::test
