#pragma once

// Records: plain structs with one field list from which the JSON reader, the JSON writer, the
// text form and the QML conversion are derived. A field list mirrors its format's table row by
// row:
//
//   static const auto &fields()
//   {
//       using Self = Equipment;
//       static const auto f = std::tuple{
//           ZUNO_FIELD("id", id, rec::required),
//           ZUNO_FIELD("label", label, rec::defaultsTo(QString())),
//       };
//       return f;
//   }
//   static constexpr std::string_view recordName = "Equipment";

#include "records/codecs.h"

#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <optional>
#include <string_view>
#include <tuple>
#include <type_traits>

namespace zuno::rec {

// Rules of a field, as the format tables name them.
struct Required
{};
inline constexpr Required required{};

template <class V>
struct Default
{
    V value;
};
template <class V>
Default<V> defaultsTo(V value)
{
    return {std::move(value)};
}

// May be absent or null; the member is a std::optional.
struct Nullable
{};
inline constexpr Nullable nullable{};

// Part of the record (equality, text form, QML) but never read from or written to JSON.
struct NotOnWire
{};
inline constexpr NotOnWire notOnWire{};

template <class T>
struct OptionalValue
{
    using type = T;
};
template <class T>
struct OptionalValue<std::optional<T>>
{
    using type = T;
};

template <class Rec, class M, class Rule, class C>
struct Field
{
    std::string_view key;
    std::string_view name;
    M Rec::*member;
    Rule rule;
    C codec;
};

template <class M, class Rule>
using DefaultCodecFor = Codec<std::conditional_t<std::is_same_v<Rule, Nullable>, typename OptionalValue<M>::type, M>>;

template <class Rec, class M, class Rule>
constexpr auto field(std::string_view key, std::string_view name, M Rec::*member, Rule rule)
{
    return Field<Rec, M, Rule, DefaultCodecFor<M, Rule>>{key, name, member, std::move(rule), {}};
}

template <class Rec, class M, class Rule, class C>
constexpr auto field(std::string_view key, std::string_view name, M Rec::*member, Rule rule, C codec)
{
    return Field<Rec, M, Rule, C>{key, name, member, std::move(rule), std::move(codec)};
}

#define ZUNO_FIELD(key, member, ...) ::zuno::rec::field(key, #member, &Self::member, __VA_ARGS__)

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
            out.*(f.member) = f.codec.read(*it);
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
        out[std::string(f.key)] = value ? Json(f.codec.write(*value)) : Json(nullptr);
    } else {
        out[std::string(f.key)] = f.codec.write(record.*(f.member));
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

// ---- text form and QML conversion --------------------------------------------------------

QString textOf(const Json &value);
QVariant toVariant(const Json &value);

template <class T>
QString textOf(const T &value);
template <class T>
QVariant toVariant(const T &value);

template <class T>
QString textOf(const T &value)
{
    if constexpr (std::is_same_v<T, QString>) {
        return value;
    } else if constexpr (std::is_same_v<T, bool>) {
        return value ? QStringLiteral("true") : QStringLiteral("false");
    } else if constexpr (std::is_arithmetic_v<T>) {
        return QString::number(value);
    } else if constexpr (std::is_same_v<T, QDateTime>) {
        return value.toString(Qt::ISODateWithMs);
    } else if constexpr (std::is_same_v<T, QColor>) {
        return value.name(QColor::HexArgb);
    } else if constexpr (TextEnum<T>) {
        const auto t = enumText(value);
        return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
    } else if constexpr (requires {
                             value.has_value();
                             *value;
                         }) {
        return value ? textOf(*value) : QStringLiteral("null");
    } else if constexpr (requires {
                             value.begin();
                             value.size();
                         }) {
        QString out = QStringLiteral("[");
        bool first = true;
        for (const auto &item : value) {
            if (!first)
                out += QStringLiteral(", ");
            out += textOf(item);
            first = false;
        }
        return out + QLatin1Char(']');
    } else if constexpr (Record<T>) {
        QString out = QString::fromUtf8(T::recordName.data(), static_cast<qsizetype>(T::recordName.size()));
        out += QLatin1Char('(');
        bool first = true;
        std::apply(
            [&](const auto &...f) {
                ((out += (first ? QString() : QStringLiteral(", ")) +
                         QString::fromUtf8(f.name.data(), static_cast<qsizetype>(f.name.size())) +
                         QStringLiteral(": ") + textOf(value.*(f.member)),
                  first = false),
                 ...);
            },
            T::fields());
        return out + QLatin1Char(')');
    } else {
        static_assert(sizeof(T) == 0, "no text form for this type");
    }
}

// What QML bindings see: records become maps of field names, lists become lists.
template <class T>
QVariant toVariant(const T &value)
{
    if constexpr (std::is_same_v<T, QString> || std::is_same_v<T, bool> || std::is_same_v<T, double> ||
                  std::is_same_v<T, QDateTime> || std::is_same_v<T, QColor>) {
        return QVariant::fromValue(value);
    } else if constexpr (std::is_integral_v<T>) {
        return QVariant::fromValue(static_cast<qlonglong>(value));
    } else if constexpr (TextEnum<T>) {
        return textOf(value);
    } else if constexpr (requires {
                             value.has_value();
                             *value;
                         }) {
        return value ? toVariant(*value) : QVariant::fromValue(nullptr);
    } else if constexpr (requires {
                             value.begin();
                             value.size();
                         }) {
        QVariantList out;
        out.reserve(static_cast<qsizetype>(value.size()));
        for (const auto &item : value)
            out.push_back(toVariant(item));
        return out;
    } else if constexpr (Record<T>) {
        QVariantMap out;
        std::apply(
            [&](const auto &...f) {
                ((out.insert(QString::fromUtf8(f.name.data(), static_cast<qsizetype>(f.name.size())),
                             toVariant(value.*(f.member)))),
                 ...);
            },
            T::fields());
        return out;
    } else {
        static_assert(sizeof(T) == 0, "no QML form for this type");
    }
}

} // namespace zuno::rec
