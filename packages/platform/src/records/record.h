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
//
// This header has no JSON in it, so views and controllers take records without nlohmann: a field
// names its codec by type only. The JSON reader and writer (fromJson, toJson) and the codecs are
// in records/codecs.h, which only the code that reads and writes the wire includes.

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <array>
#include <optional>
#include <string_view>
#include <tuple>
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

// How a value type is read from and written to JSON (records/codecs.h): static read and write.
template <class T>
struct Codec;

// A field's own codec in place of its type's: ZUNO_FIELD("color", color, rec::nullable,
// rec::codecOf<ColorEntryCodec>). Named by type, so the codec may be declared here and defined
// where the record's JSON is read.
template <class C>
struct CodecOf
{};
template <class C>
inline constexpr CodecOf<C> codecOf{};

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
    using CodecType = C;
    std::string_view key;
    std::string_view name;
    M Rec::*member;
    Rule rule;
};

template <class M, class Rule>
using DefaultCodecFor = Codec<std::conditional_t<std::is_same_v<Rule, Nullable>, typename OptionalValue<M>::type, M>>;

template <class Rec, class M, class Rule>
constexpr auto field(std::string_view key, std::string_view name, M Rec::*member, Rule rule)
{
    return Field<Rec, M, Rule, DefaultCodecFor<M, Rule>>{key, name, member, std::move(rule)};
}

template <class Rec, class M, class Rule, class C>
constexpr auto field(std::string_view key, std::string_view name, M Rec::*member, Rule rule, CodecOf<C>)
{
    return Field<Rec, M, Rule, C>{key, name, member, std::move(rule)};
}

#define ZUNO_FIELD(key, member, ...) ::zuno::rec::field(key, #member, &Self::member, __VA_ARGS__)

// Value types whose text and QML forms are given where the type is (the JSON value, in
// records/json.h): specialise with static QString text(const T &) and QVariant variant(const T &).
template <class T>
struct ValueForms;

template <class T>
concept HasValueForms = requires(const T &value)
{
    ValueForms<T>::text(value);
    ValueForms<T>::variant(value);
};

// ---- text form and QML conversion --------------------------------------------------------

template <class T>
QString textOf(const T &value);
template <class T>
QVariant toVariant(const T &value);

template <class T>
QString textOf(const T &value)
{
    if constexpr (HasValueForms<T>) {
        return ValueForms<T>::text(value);
    } else if constexpr (std::is_same_v<T, QString>) {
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
    if constexpr (HasValueForms<T>) {
        return ValueForms<T>::variant(value);
    } else if constexpr (std::is_same_v<T, QString> || std::is_same_v<T, bool> || std::is_same_v<T, double> ||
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
