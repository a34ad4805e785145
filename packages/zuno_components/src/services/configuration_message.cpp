/*
 * Turns the host's JSON text into a typed ConfigurationMessage, or throws. The text is parsed and
 * its root checked first, then the theme, because its presence decides whether the server address
 * and key are required. The remaining fields go through one optional reader that treats null as
 * absent and adds the key to a read error. Nothing is applied here, so a bad message has no effect
 * by itself.
 */
#include "services/configuration_message.h"

#include "errors/failure.h"
#include "records/codecs.h"

namespace zuno {

using rec::Json;

namespace {

Json decode(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    Json json;
    try {
        json = rec::parseJson(bytes);
    } catch (const Json::parse_error &e) {
        // The parser's own exception is turned into a GeneralFailure, keeping its text, which
        // includes where parsing stopped.
        throw GeneralFailure(QStringLiteral("the configuration is not JSON: ") + QString::fromUtf8(e.what()));
    }
    if (!json.is_object())
        throw GeneralFailure(QStringLiteral("the configuration is not a JSON object"));
    return json;
}

// The pointer leads into `object` and is valid only while that lives unchanged. A null value gives
// nullptr, just like a missing key.
const Json *member(const Json &object, const char *key)
{
    const auto it = object.find(key);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

template <class T>
std::optional<T> optionalOf(const Json &object, const char *key)
{
    const Json *value = member(object, key);
    if (!value)
        return std::nullopt;
    try {
        return rec::Codec<T>::read(*value);
    } catch (const rec::JsonReadError &e) {
        // The codec sees only the value, so the key is added here for the error to say which field
        // was wrong.
        throw e.within(key);
    }
}

template <class T>
T requiredOf(const Json &object, const char *key)
{
    auto value = optionalOf<T>(object, key);
    // An explicit null is reported as missing too; an empty string counts as present.
    if (!value)
        throw rec::JsonReadError(key, "is missing");
    return *value;
}

// An object of the theme (text key to entry), or none when absent.
std::optional<Json> themeObjectOf(const Json &theme, const char *key)
{
    const Json *value = member(theme, key);
    if (!value)
        return std::nullopt;
    if (!value->is_object())
        throw rec::JsonReadError(key, "expected an object, got " + rec::describe(*value)).within("theme");
    // Returned as a copy, because the parsed message it comes from is gone once
    // parseConfigurationMessage returns.
    return *value;
}

} // namespace

ConfigurationMessage parseConfigurationMessage(const QString &text)
{
    const Json message = decode(text);
    ConfigurationMessage m;
    if (const Json *theme = member(message, "theme")) {
        if (!theme->is_object())
            throw rec::JsonReadError("theme", "expected an object, got " + rec::describe(*theme));
        ConfigurationMessage::Theme t;
        t.textStyles = themeObjectOf(*theme, "text_styles");
        t.colors = themeObjectOf(*theme, "colors");
        m.theme = std::move(t);
    }
    // Decided by presence alone: "theme": {} lifts the requirement and leaves both objects empty,
    // while "theme": null counts as no theme and needs both keys.
    if (!m.theme) {
        // Called only for the throw; the values are read again below. With both keys missing, the
        // error names apiBaseUrl.
        requiredOf<QString>(message, "apiBaseUrl");
        requiredOf<QString>(message, "apiKey");
    }
    m.apiKey = optionalOf<QString>(message, "apiKey");
    m.userId = optionalOf<QString>(message, "userId");
    m.assessmentId = optionalOf<qint64>(message, "assessmentId");
    m.primaryColor = optionalOf<QString>(message, "primaryColor");
    m.isAppBarTransparent = optionalOf<bool>(message, "isAppBarTransparent");
    m.fontFamily = optionalOf<QString>(message, "fontFamily");
    m.startingPage = optionalOf<QString>(message, "startingPage");
    m.apiBaseUrl = optionalOf<QString>(message, "apiBaseUrl");
    if (const Json *categories = member(message, "workout_categories")) {
        if (!categories->is_array())
            throw rec::JsonReadError("workout_categories", "expected an array, got " + rec::describe(*categories));
        // Only the array itself is checked, not its entries. When the key is absent, the struct's
        // default empty array stays.
        m.workoutCategories = *categories;
    }
    m.reliefId = optionalOf<qint64>(message, "reliefId");
    m.dashboardItems = optionalOf<QList<QString>>(message, "dashboard_items");
    m.workoutId = optionalOf<qint64>(message, "workoutId");
    return m;
}

} // namespace zuno
