#pragma once

#include "records/record.h"

#include <QString>
#include <QVariant>

#include <memory>

namespace zuno::rec {

struct JsonBox; // records/json.h

// A JSON value held by a record or a state whose header knows no JSON: the host's free-form
// theme and category objects, a submission's values object. Immutable and shared; compared by
// value. Made and read through records/json.h (jsonValue, jsonOf).
class JsonValue
{
public:
    JsonValue() = default; // null

    bool operator==(const JsonValue &other) const;

private:
    explicit JsonValue(std::shared_ptr<const JsonBox> box) : box_(std::move(box)) {}
    std::shared_ptr<const JsonBox> box_; // empty: null

    friend struct JsonBox;
};

template <>
struct ValueForms<JsonValue>
{
    static QString text(const JsonValue &value);
    static QVariant variant(const JsonValue &value);
};

} // namespace zuno::rec
