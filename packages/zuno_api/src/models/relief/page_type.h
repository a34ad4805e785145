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

// On the wire a page type has texts of its own (models/relief/page_type_codec.h).
template <>
struct Codec<api::PageType>;

} // namespace zuno::rec
