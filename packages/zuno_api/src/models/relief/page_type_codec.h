/*
 * Translates page types to and from their wire texts, with one table serving both directions.
 */
#pragma once

#include "models/relief/page_type.h"
#include "records/codecs.h"

#include <array>
#include <string_view>
#include <utility>

namespace zuno::rec {

// On the wire a page type has texts of its own; any other text fails the read.
template <>
struct Codec<api::PageType>
{
    using E = api::PageType;
    static constexpr std::array wire{
        std::pair{E::assessment, std::string_view("Assessment")},
        std::pair{E::prescription, std::string_view("Prescription")},
        std::pair{E::infographic, std::string_view("Infographic")},
    };

    static E read(const Json &json)
    {
        if (!json.is_string())
            throwMismatch("a string", json);
        // get_ref needs a string value, so the type check has to come first.
        const auto &text = json.get_ref<const std::string &>();
        // The match is exact: "assessment" in lower case fails.
        for (const auto &[member, t] : wire)
            if (t == text)
                return member;
        throw JsonReadError({}, "unknown value \"" + text + "\"");
    }
    static Json write(E value)
    {
        for (const auto &[member, t] : wire)
            if (member == value)
                return std::string(t);
        // Reached only for a value without a table row; read would reject the resulting null.
        return nullptr;
    }
};

} // namespace zuno::rec
