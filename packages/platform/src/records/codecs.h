#pragma once

#include "records/json_read_error.h"

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

#include <array>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace zuno::rec {

template <class T>
concept Record = requires
{
    T::fields();
};

// Texts of an enumeration on the wire, in member order: specialise with
// `static constexpr std::array<std::pair<E, std::string_view>, N> values`.
template <class E>
struct EnumTexts;

template <class E>
concept TextEnum = std::is_enum_v<E> && requires
{
    EnumTexts<E>::values;
};

template <TextEnum E>
std::string_view enumText(E value)
{
    for (const auto &[member, text] : EnumTexts<E>::values)
        if (member == value)
            return text;
    return {};
}

template <TextEnum E>
std::optional<E> enumFromText(std::string_view text)
{
    for (const auto &[member, t] : EnumTexts<E>::values)
        if (t == text)
            return member;
    return std::nullopt;
}

template <Record T>
T fromJson(const Json &json);
template <Record T>
Json toJson(const T &record);

// How a value type is read from and written to JSON, with the strict type rules of the formats:
// an integer field given 14.0 fails; a string where a number is expected fails.
template <class T>
struct Codec;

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
    static const Json &read(const Json &json) { return json; }
    static Json write(const Json &value) { return value; }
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
                throw e.at(index);
            }
            ++index;
        }
        return out;
    }
    static Json write(const QList<E> &values)
    {
        Json out = Json::array();
        for (const auto &v : values)
            out.push_back(Codec<E>::write(v));
        return out;
    }
};

template <Record T>
struct Codec<T>
{
    static T read(const Json &json) { return rec::fromJson<T>(json); }
    static Json write(const T &value) { return rec::toJson(value); }
};

} // namespace zuno::rec
