/*
 * Describes a piece of equipment as a comparable record whose field table ties each member to its
 * key, with both keys required.
 */
#pragma once

#include "records/record.h"

#include <QString>

namespace zuno::workout {

// One piece of equipment the user may own.
struct Equipment
{
    qint64 id = 0;
    QString label;

    bool operator==(const Equipment &) const = default;

    // The table is built on the first call and then shared.
    static const auto &fields()
    {
        using Self = Equipment;
        static const auto f = std::tuple{
            ZUNO_FIELD("id", id, rec::required),
            ZUNO_FIELD("label", label, rec::required),
        };
        return f;
    }
    static constexpr std::string_view recordName = "Equipment";
};

} // namespace zuno::workout
