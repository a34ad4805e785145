#pragma once

#include "models/relief/page.h"
#include "records/record.h"

#include <optional>

namespace zuno::api {

// One step of a relief flow; no `nodeId` means the flow is finished.
struct ReliefResponse
{
    std::optional<qint64> nodeId;
    std::optional<Page> page;

    bool operator==(const ReliefResponse &) const = default;

    static const auto &fields()
    {
        using Self = ReliefResponse;
        static const auto f = std::tuple{
            ZUNO_FIELD("node_id", nodeId, rec::nullable),
            ZUNO_FIELD("page", page, rec::nullable),
        };
        return f;
    }
    static constexpr std::string_view recordName = "ReliefResponse";
};

} // namespace zuno::api
