#pragma once

#include "models/relief/page_type.h"
#include "records/record.h"

namespace zuno::api {

// What to show for a relief step: an assessment id, a prescribed exercise id, or an infographic.
struct Page
{
    PageType type = PageType::assessment;
    qint64 id = 0;

    bool operator==(const Page &) const = default;

    static const auto &fields()
    {
        using Self = Page;
        static const auto f = std::tuple{
            ZUNO_FIELD("type", type, rec::required),
            ZUNO_FIELD("id", id, rec::required),
        };
        return f;
    }
    static constexpr std::string_view recordName = "Page";
};

} // namespace zuno::api
