#pragma once

#include "records/record.h"

#include <array>
#include <string_view>
#include <utility>

namespace zuno::api {

// What a relief step shows.
enum class PageType { assessment, prescription, infographic };

} // namespace zuno::api

// The text form of the members ("PageType." + member name), used by rec::textOf and QML.
template <>
struct zuno::rec::EnumTexts<zuno::api::PageType>
{
    using E = zuno::api::PageType;
    static constexpr std::array values{
        std::pair{E::assessment, std::string_view("PageType.assessment")},
        std::pair{E::prescription, std::string_view("PageType.prescription")},
        std::pair{E::infographic, std::string_view("PageType.infographic")},
    };
};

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
        const auto &text = json.get_ref<const std::string &>();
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
        return nullptr;
    }
};

} // namespace zuno::rec
