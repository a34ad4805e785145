#include "records/codecs.h"

#include "records/json_depth.h"

namespace zuno::rec {

Json parseJson(QByteArrayView text)
{
    // A depth scan first, then a plain parse: a parser callback could check the depth too, but it
    // puts nlohmann on its callback parser, which takes quadratic time on large bodies.
    // The parser itself keeps its nesting on the heap; the limit is for the tree it builds.
    if (!nestingWithin(text, kMaxJsonDepth))
        throw Json::parse_error::create(101, 0, "nesting deeper than " + std::to_string(kMaxJsonDepth) + " levels",
                                        nullptr);
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::out_of_range &e) {
        // A number too large for a double ("1e999"): unreadable like any other bad text.
        throw Json::parse_error::create(101, 0, e.what(), nullptr);
    }
}

QString ValueForms<Json>::text(const Json &value)
{
    if (value.is_string())
        return QString::fromStdString(value.get<std::string>());
    return QString::fromStdString(value.dump());
}

QVariant ValueForms<Json>::variant(const Json &value)
{
    switch (value.type()) {
    case Json::value_t::null:
    case Json::value_t::discarded:
        return QVariant::fromValue(nullptr);
    case Json::value_t::boolean:
        return value.get<bool>();
    case Json::value_t::number_integer:
        return QVariant::fromValue(static_cast<qlonglong>(value.get<std::int64_t>()));
    case Json::value_t::number_unsigned:
        return QVariant::fromValue(static_cast<qulonglong>(value.get<std::uint64_t>()));
    case Json::value_t::number_float:
        return value.get<double>();
    case Json::value_t::string:
        return QString::fromStdString(value.get<std::string>());
    case Json::value_t::array: {
        QVariantList out;
        for (const auto &item : value)
            out.push_back(variant(item));
        return out;
    }
    case Json::value_t::object: {
        QVariantMap out;
        for (const auto &[key, item] : value.items())
            out.insert(QString::fromStdString(key), variant(item));
        return out;
    }
    case Json::value_t::binary:
        break;
    }
    return {};
}

} // namespace zuno::rec
