/*
 * Reduces a value to one std::size_t, picking the branch from its type at compile time. Optionals,
 * pairs, tuples, sequences and records call hashValue() again on their parts and fold the results
 * with hashCombine(), so the order of the parts counts. A type that fits no branch fails to
 * compile.
 */
#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <cstddef>
#include <functional>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace zuno {

// Not symmetric: swapping seed and value generally changes the result. The added constant keeps a
// zero part from vanishing, as hashCombine(0, 0) is not 0.
inline std::size_t hashCombine(std::size_t seed, std::size_t value)
{
    return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

template <class T>
std::size_t hashValue(const T &value);

namespace detail {

// These traits match the exact type only. That is enough because hashValue() deduces T from a
// const reference, which strips the const.
template <class T>
struct IsOptional : std::false_type
{};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type
{};

template <class T>
struct IsPair : std::false_type
{};
template <class A, class B>
struct IsPair<std::pair<A, B>> : std::true_type
{};

template <class T>
struct IsTuple : std::false_type
{};
template <class... A>
struct IsTuple<std::tuple<A...>> : std::true_type
{};

template <class T>
struct IsSequence : std::false_type
{};
template <class T>
struct IsSequence<std::vector<T>> : std::true_type
{};
template <class T>
struct IsSequence<QList<T>> : std::true_type
{};

// Checks only that T::fields() can be called. The record branch also needs it to return a tuple
// whose items each have a `member` pointer into T.
template <class T>
concept HasFieldList = requires
{
    T::fields();
};

} // namespace detail

// Value hash used for family keys: ints, texts, optionals, pairs, sequences and records
// (a record hashes the members named by its field list).
template <class T>
std::size_t hashValue(const T &value)
{
    if constexpr (std::is_enum_v<T>) {
        return std::hash<std::underlying_type_t<T>>{}(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_arithmetic_v<T>) {
        return std::hash<T>{}(value);
    } else if constexpr (std::is_same_v<T, QString>) {
        return qHash(value, 0);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return std::hash<std::string>{}(value);
    } else if constexpr (detail::IsOptional<T>::value) {
        // Seed 1 marks a held value, so an optional holding something that hashes to 0 still
        // differs from an empty one.
        return value ? hashCombine(1, hashValue(*value)) : 0;
    } else if constexpr (detail::IsPair<T>::value) {
        return hashCombine(hashValue(value.first), hashValue(value.second));
    } else if constexpr (detail::IsTuple<T>::value) {
        std::size_t seed = 0;
        std::apply([&](const auto &...item) { ((seed = hashCombine(seed, hashValue(item))), ...); }, value);
        return seed;
    } else if constexpr (detail::IsSequence<T>::value) {
        // Starting from the length makes it part of the hash; an empty sequence gives 0.
        std::size_t seed = static_cast<std::size_t>(value.size());
        for (const auto &item : value)
            seed = hashCombine(seed, hashValue(item));
        return seed;
    } else if constexpr (detail::HasFieldList<T>) {
        // Tested before qHash(), so a record that has both is hashed by its field list.
        std::size_t seed = 0;
        std::apply([&](const auto &...field) { ((seed = hashCombine(seed, hashValue(value.*(field.member)))), ...); },
                   T::fields());
        return seed;
    } else if constexpr (requires { qHash(value, std::size_t{0}); }) {
        return qHash(value, std::size_t{0});
    } else {
        // The condition depends on T, so it fails only when this branch is instantiated.
        static_assert(sizeof(T) == 0, "no hash for this key type");
    }
}

} // namespace zuno
