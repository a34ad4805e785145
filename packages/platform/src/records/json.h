#pragma once

// The JSON value of the wire layer. Only code that reads or writes JSON includes this (through
// records/codecs.h mostly); records themselves (records/record.h) carry no JSON.

#include "records/json_value.h"
#include "records/record.h"

#include <nlohmann/json.hpp>

namespace zuno::rec {

using Json = nlohmann::ordered_json;

// A free-form JSON member of a record: its text is the dumped value (a string as it stands), its
// QML form the matching maps, lists and numbers.
template <>
struct ValueForms<Json>
{
    static QString text(const Json &value);
    static QVariant variant(const Json &value);
};

// What a JsonValue holds.
struct JsonBox
{
    Json value;

    static JsonValue wrap(Json value) { return JsonValue(std::make_shared<const JsonBox>(JsonBox{std::move(value)})); }
    static const Json &unwrap(const JsonValue &value)
    {
        static const Json null;
        return value.box_ ? value.box_->value : null;
    }
};

inline JsonValue jsonValue(Json value)
{
    return JsonBox::wrap(std::move(value));
}
inline const Json &jsonOf(const JsonValue &value)
{
    return JsonBox::unwrap(value);
}
inline std::optional<JsonValue> jsonValue(std::optional<Json> value)
{
    return value ? std::optional(jsonValue(std::move(*value))) : std::nullopt;
}
inline std::optional<Json> jsonOf(const std::optional<JsonValue> &value)
{
    return value ? std::optional(jsonOf(*value)) : std::nullopt;
}

} // namespace zuno::rec
