/*
 * Unwraps JsonValue to the boxed Json for comparison, text and QML forms.
 */
#include "records/json_value.h"

#include "records/json.h"

namespace zuno::rec {

bool JsonValue::operator==(const JsonValue &other) const
{
    // A shared box skips the deep comparison; an empty box equals a boxed null.
    return box_ == other.box_ || jsonOf(*this) == jsonOf(other);
}

QString ValueForms<JsonValue>::text(const JsonValue &value)
{
    return ValueForms<Json>::text(jsonOf(value));
}

QVariant ValueForms<JsonValue>::variant(const JsonValue &value)
{
    return ValueForms<Json>::variant(jsonOf(value));
}

} // namespace zuno::rec
