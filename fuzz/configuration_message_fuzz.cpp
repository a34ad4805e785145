// The host's "getResult" message: decoded, applied to a configuration, and every theme holder
// built from it, as the handler does after the channel delivered the text.

#include "fuzz_check.h"

#include "errors/failure.h"
#include "persistence/module_keys.h"
#include "records/json_read_error.h"
#include "services/configuration_message.h"
#include "services/method_channel_service.h"
#include "theme/app_theme_provider.h"

#include <QGuiApplication>

#include <cstddef>
#include <cstdint>

using namespace zuno;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // Fonts of the text theme need a GUI application; nothing is shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    ConfigurationMessage message;
    try {
        message = parseConfigurationMessage(text);
    } catch (const Failure &failure) {
        fuzz::check(!failure.text().isEmpty(), "a refused message says why");
        return 0;
    } catch (const rec::JsonReadError &error) {
        fuzz::check(error.what()[0] != '\0', "a refused message says why");
        return 0;
    }
    if (message.theme) {
        fuzz::check(!message.theme->textStyles || message.theme->textStyles->is_object(), "text styles are an object");
        fuzz::check(!message.theme->colors || message.theme->colors->is_object(), "colours are an object");
    } else {
        fuzz::check(message.apiKey && message.apiBaseUrl, "without a theme the message has its key and address");
    }

    Container container;
    const std::optional<rec::Json> styles = message.theme ? message.theme->textStyles : rec::Json::object();
    const std::optional<rec::Json> colors = message.theme ? message.theme->colors : rec::Json::object();
    updateModuleKeys(container, message, styles, colors);
    const ModuleKeys keys = container.read(moduleKeysManagerProvider);
    fuzz::check(keys.apiKey == message.apiKey.value_or(QString()), "the key is the message's");
    // A theme entry of the wrong kind fails its holder; it must never do worse.
    try {
        (void)container.read(appThemeProvider);
    } catch (const std::exception &) {
    }
    return 0;
}
