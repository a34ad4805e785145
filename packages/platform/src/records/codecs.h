#pragma once

// The JSON side of the records: the codecs of the value types, and each record's reader and
// writer derived from its field list (records/record.h). Included where the wire is read or
// written (API clients, repositories, services, the host channel, tests of the formats).

#include "records/json_read_error.h"
#include "records/record.h"

#include <QByteArrayView>

#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>

namespace zuno::rec {

template <Record T>
T fromJson(const Json &json);
template <Record T>
Json toJson(const T &record);

// The codecs of the value types, with the strict type rules of the formats: an integer field
// given 14.0 fails; a string where a number is expected fails.

template <std::integral T>
requires(!std::is_same_v<T, bool>) struct Codec<T>
{
    static T read(const Json &json)
    {
        if (json.is_number_unsigned()) {
            const auto v = json.get<std::uint64_t>();
            if (v <= static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
                return static_cast<T>(v);
        } else if (json.is_number_integer()) {
            const auto v = json.get<std::int64_t>();
            if (v >= std::numeric_limits<T>::min() && v <= std::numeric_limits<T>::max())
                return static_cast<T>(v);
        }
        throwMismatch("an integer", json);
    }
    static Json write(T value) { return value; }
};

template <>
struct Codec<double>
{
    static double read(const Json &json)
    {
        // Integers count as numbers here: 14 is read as 14.0.
        if (!json.is_number())
            throwMismatch("a number", json);
        return json.get<double>();
    }
    static Json write(double value) { return value; }
};

template <>
struct Codec<bool>
{
    static bool read(const Json &json)
    {
        if (!json.is_boolean())
            throwMismatch("a boolean", json);
        return json.get<bool>();
    }
    static Json write(bool value) { return value; }
};

template <>
struct Codec<QString>
{
    static QString read(const Json &json)
    {
        if (!json.is_string())
            throwMismatch("a string", json);
        const auto &s = json.get_ref<const std::string &>();
        // Passing the size keeps texts with an embedded zero character whole.
        return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
    }
    static Json write(const QString &value) { return value.toStdString(); }
};

// ISO-8601 text; written back with milliseconds and the zone of the value.
template <>
struct Codec<QDateTime>
{
    static QDateTime read(const Json &json);
    static Json write(const QDateTime &value);
};

// Any JSON value, kept as it is (configuration objects of free form).
template <>
struct Codec<Json>
{
    // Returns a reference into the document, not a copy, so it must be copied before the document
    // goes; readField does so by assigning it to the member.
    static const Json &read(const Json &json) { return json; }
    static Json write(const Json &value) { return value; }
};

template <>
struct Codec<JsonValue>
{
    static JsonValue read(const Json &json) { return jsonValue(json); }
    static const Json &write(const JsonValue &value) { return jsonOf(value); }
};

template <TextEnum E>
struct Codec<E>
{
    static E read(const Json &json)
    {
        if (!json.is_string())
            throwMismatch("a string", json);
        if (auto member = enumFromText<E>(json.get_ref<const std::string &>()))
            return *member;
        throw JsonReadError({}, "unknown value \"" + json.get<std::string>() + "\"");
    }
    static Json write(E value) { return std::string(enumText(value)); }
};

template <class E>
struct Codec<QList<E>>
{
    static QList<E> read(const Json &json)
    {
        if (!json.is_array())
            throwMismatch("an array", json);
        QList<E> out;
        out.reserve(static_cast<qsizetype>(json.size()));
        std::size_t index = 0;
        for (const auto &item : json) {
            try {
                out.push_back(Codec<E>::read(item));
            } catch (const JsonReadError &e) {
                // Item 1 failing at "label" arrives with the path "label" and leaves as
                // "[1].label".
                throw e.at(index);
            }
            ++index;
        }
        return out;
    }
    static Json write(const QList<E> &values)
    {
        // Makes an empty list come out as [], where a default-constructed Json would be null.
        Json out = Json::array();
        for (const auto &v : values)
            out.push_back(Codec<E>::write(v));
        return out;
    }
};

// Lets a record be a field or list item of another: reading the outer field comes back to fromJson
// one level down.
template <Record T>
struct Codec<T>
{
    static T read(const Json &json) { return rec::fromJson<T>(json); }
    static Json write(const T &value) { return rec::toJson(value); }
};

namespace detail {

template <class Rec, class M, class Rule, class C>
void readField(Rec &out, const Json &json, const Field<Rec, M, Rule, C> &f)
{
    if constexpr (std::is_same_v<Rule, NotOnWire>) {
        return;
    } else {
        const auto it = json.find(f.key);
        const bool absent = it == json.end();
        if (absent || it->is_null()) {
            if constexpr (std::is_same_v<Rule, Required>)
                throw JsonReadError(std::string(f.key), absent ? "is missing" : "expected a value, got null");
            else if constexpr (std::is_same_v<Rule, Nullable>)
                out.*(f.member) = std::nullopt;
            else
                out.*(f.member) = f.rule.value;
            return;
        }
        try {
            out.*(f.member) = C::read(*it);
        } catch (const JsonReadError &e) {
            throw e.within(f.key);
        }
    }
}

template <class Rec, class M, class Rule, class C>
void writeField(Json &out, const Rec &record, const Field<Rec, M, Rule, C> &f)
{
    if constexpr (std::is_same_v<Rule, NotOnWire>) {
        return;
    } else if constexpr (std::is_same_v<Rule, Nullable>) {
        const auto &value = record.*(f.member);
        out[std::string(f.key)] = value ? Json(C::write(*value)) : Json(nullptr);
    } else {
        out[std::string(f.key)] = C::write(record.*(f.member));
    }
}

} // namespace detail

// Reads a record from a JSON object by its field list; the first mismatch aborts the read.
template <Record T>
T fromJson(const Json &json)
{
    if (!json.is_object())
        throwMismatch("an object", json);
    T out{};
    std::apply([&](const auto &...f) { (detail::readField(out, json, f), ...); }, T::fields());
    return out;
}

// Writes every key of the field list, in its order.
template <Record T>
Json toJson(const T &record)
{
    Json out = Json::object();
    std::apply([&](const auto &...f) { (detail::writeField(out, record, f), ...); }, T::fields());
    return out;
}

// Converters of a JSON value into a record, or an array into a list of them (the "result" of
// the server's answers).
template <Record T>
std::function<T(const Json &)> objectReader()
{
    return [](const Json &json) { return fromJson<T>(json); };
}

template <Record T>
std::function<QList<T>(const Json &)> arrayReader()
{
    return [](const Json &json) { return Codec<QList<T>>::read(json); };
}

// ---- reading JSON text from outside -------------------------------------------------------

// Arrays and objects nested deeper than this are refused: copies, comparisons and dumps of a
// value recurse once per level, and a text from a server or the host must not exhaust the stack.
inline constexpr int kMaxJsonDepth = 512;

// Parses a JSON text from outside the module; a syntax error, a number out of range or a nesting
// deeper than kMaxJsonDepth throws Json::parse_error.
Json parseJson(QByteArrayView text);

} // namespace zuno::rec
