/*
 * Turns JSON text into a tree of limited depth, and trees into display text or QVariants.
 * parseJson reports bad syntax, excessive nesting and numbers out of range as one exception type.
 * toVariant recurses once per level, so it relies on that depth limit for parsed input.
 */
#include "records/record.h"

namespace zuno::rec {

Json parseJson(QByteArrayView text)
{
    // The parser itself keeps its nesting on the heap; the limit stops the tree it builds.
    const auto limit = [](int depth, Json::parse_event_t event, Json &) {
        // The outermost container is reported with depth 0, so 512 nested levels pass and the
        // 513th throws.
        if ((event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start) &&
            depth >= kMaxJsonDepth)
            throw Json::parse_error::create(101, 0, "nesting deeper than " + std::to_string(kMaxJsonDepth) + " levels",
                                            nullptr);
        // Returning false would make the parser silently drop the element.
        return true;
    };
    try {
        return Json::parse(text.begin(), text.end(), limit);
    } catch (const Json::out_of_range &e) {
        // A number too large for a double ("1e999"): unreadable like any other bad text.
        throw Json::parse_error::create(101, 0, e.what(), nullptr);
    }
}

QString textOf(const Json &value)
{
    // dump() would add quotes and escapes to a text, so strings are returned bare.
    if (value.is_string())
        return QString::fromStdString(value.get<std::string>());
    return QString::fromStdString(value.dump());
}

QVariant toVariant(const Json &value)
{
    switch (value.type()) {
    case Json::value_t::null:
    case Json::value_t::discarded:
        return QVariant::fromValue(nullptr);
    case Json::value_t::boolean:
        return value.get<bool>();
    case Json::value_t::number_integer:
        return QVariant::fromValue(static_cast<qlonglong>(value.get<std::int64_t>()));
    // Kept unsigned so that values above the qint64 maximum survive.
    case Json::value_t::number_unsigned:
        return QVariant::fromValue(static_cast<qulonglong>(value.get<std::uint64_t>()));
    case Json::value_t::number_float:
        return value.get<double>();
    case Json::value_t::string:
        return QString::fromStdString(value.get<std::string>());
    case Json::value_t::array: {
        QVariantList out;
        for (const auto &item : value)
            out.push_back(toVariant(item));
        return out;
    }
    case Json::value_t::object: {
        // QVariantMap sorts by key, so the document's key order is lost here.
        QVariantMap out;
        for (const auto &[key, item] : value.items())
            out.insert(QString::fromStdString(key), toVariant(item));
        return out;
    }
    case Json::value_t::binary:
        // Parsing text does not produce binary values; one built in code gives an invalid
        // QVariant, not null.
        break;
    }
    return {};
}

} // namespace zuno::rec
