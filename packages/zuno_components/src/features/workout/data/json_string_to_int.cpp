/*
 * Reads an integer id out of a JSON number or text and writes it back as decimal text. The reader
 * branches on the JSON kind: a number that does not fit qint64 raises JsonReadError, while a text
 * goes to a parser that answers 0 instead of raising. A result of 0 may therefore be a real zero
 * or an unreadable text.
 */
#include "features/workout/data/json_string_to_int.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace zuno::workout {

namespace {

qint64 parseDecimal(const std::string &text)
{
    std::size_t digits = 0;
    if (!text.empty() && (text.front() == '+' || text.front() == '-'))
        digits = 1;
    // Covers the empty text and a lone sign, and so keeps text.front() below valid.
    if (digits == text.size())
        return 0;
    // Stops "+-5", which from_chars would read as -5 once the plus sign is skipped.
    for (std::size_t i = digits; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9')
            return 0;
    // from_chars takes a minus sign but no plus sign; out of range is "does not parse".
    const char *first = text.data() + (text.front() == '+' ? 1 : 0);
    qint64 value = 0;
    const auto [end, error] = std::from_chars(first, text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return 0;
    return value;
}

} // namespace

qint64 JsonStringToInt::read(const rec::Json &json)
{
    if (json.is_number_unsigned()) {
        const auto value = json.get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<qint64>::max()))
            throw rec::JsonReadError({}, "number out of range: " + json.dump());
        return static_cast<qint64>(value);
    }
    if (json.is_number_integer())
        return json.get<std::int64_t>();
    if (json.is_number_float()) {
        // Converting a double outside the range of qint64 is undefined: such a value fails.
        const double truncated = std::trunc(json.get<double>());
        // 2^63 itself is excluded because the largest qint64 has no exact double; the negated form
        // also refuses NaN, for which both comparisons are false.
        if (!(truncated >= -9223372036854775808.0 && truncated < 9223372036854775808.0))
            throw rec::JsonReadError({}, "number out of range: " + rec::describe(json));
        return static_cast<qint64>(truncated);
    }
    if (json.is_string())
        return parseDecimal(json.get_ref<const std::string &>());
    rec::throwMismatch("a number or a string", json);
}

rec::Json JsonStringToInt::write(qint64 value)
{
    return std::to_string(value);
}

} // namespace zuno::workout
