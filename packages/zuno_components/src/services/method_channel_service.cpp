#include "services/method_channel_service.h"

#include "channel/channel_name.h"
#include "channel/platform_error.h"
#include "net/network_provider.h"
#include "persistence/module_keys.h"
#include "persistence/selected_workout_id.h"
#include "persistence/usage_data.h"
#include "records/codecs.h"
#include "resources/configuration_resource.h"
#include "zuno_api.h"

namespace zuno {

MethodChannelService::MethodChannelService(Container &container, BinaryMessenger &messenger)
    : container_(&container), containerAlive_(container.lifetime()), channel_(QString(kResultChannelName), messenger)
{}

void MethodChannelService::initChannel()
{
    try {
        // Weakly: a strong reference would be a cycle (service → channel → handler → service)
        // that outlives the container.
        std::weak_ptr<MethodChannelService> weak = shared_from_this();
        channel_.setMethodCallHandler([weak](MethodCall call) -> QCoro::Task<QVariant> {
            if (auto self = weak.lock())
                return receiveFromHost(std::move(self), std::move(call));
            return []() -> QCoro::Task<QVariant> { co_return QVariant(); }();
        });
    } catch (...) {
        // A failed registration leaves the module without configuration; nothing to report to.
    }
}

QCoro::Task<void> MethodChannelService::sendData(QString text)
{
    auto self = shared_from_this();
    try {
        co_await self->channel_.invokeMethod(QStringLiteral("receiveResult"), text);
    } catch (...) {
        // No listener on the host, or a channel error: the module leaves all the same.
    }
}

namespace {

QCoro::Task<std::optional<rec::Json>> fetchTheme(std::shared_ptr<Network> network, QString apiKey, QString apiBaseUrl)
{
    // A fresh client from the message: the shared one still holds the previous configuration.
    auto api = std::make_shared<ZunoApi>(apiKey, apiBaseUrl, std::move(network));
    co_return co_await api->configurationResource().getTheme();
}

// A theme object (text key to entry); anything else would fail the theme it feeds on every page.
const rec::Json &themeObject(const char *key, const rec::Json &value)
{
    if (!value.is_object())
        throw rec::JsonReadError(key, "expected an object, got " + rec::describe(value));
    return value;
}

} // namespace

QCoro::Task<QVariant> MethodChannelService::receiveFromHost(std::shared_ptr<MethodChannelService> self, MethodCall call)
{
    if (call.method != QLatin1String("getResult"))
        co_return QVariant();
    const auto alive = self->containerAlive_;
    if (alive.expired())
        co_return QVariant();
    Container &container = *self->container_;
    container.invalidate(usageDataManagerProvider);

    try {
        if (call.argument.typeId() != QMetaType::QString)
            throw GeneralFailure(QStringLiteral("the configuration must be a JSON text"));
        const ConfigurationMessage message = parseConfigurationMessage(call.argument.toString());
        // Numbered once it decoded: a message that fails changes nothing, so it overtakes nothing.
        const std::uint64_t number = ++self->latestMessage_;

        std::optional<rec::Json> textStyles;
        std::optional<rec::Json> colors;
        if (message.theme) {
            textStyles = message.theme->textStyles;
            colors = message.theme->colors;
        } else {
            // Without a theme in the message, the server's replaces the current one; a theme
            // that is missing or cannot be fetched leaves both empty (all defaults).
            rec::Json fetchedStyles = rec::Json::object();
            rec::Json fetchedColors = rec::Json::object();
            try {
                auto theme = co_await fetchTheme(container.read(networkProvider), *message.apiKey, *message.apiBaseUrl);
                // Taken in this order: a wrong type ends the taking, and what was taken stays.
                if (theme) {
                    if (auto it = theme->find("text_styles"); it != theme->end() && !it->is_null())
                        fetchedStyles = themeObject("text_styles", *it);
                    if (auto it = theme->find("colors"); it != theme->end() && !it->is_null())
                        fetchedColors = themeObject("colors", *it);
                }
            } catch (...) {
            }
            if (alive.expired())
                co_return QVariant();
            // A message received while the theme was on its way is the one that applies: this
            // one's user, key and server are no longer what the host asked for.
            if (number != self->latestMessage_)
                throw GeneralFailure(QString::fromLatin1(kSupersededMessage));
            textStyles = std::move(fetchedStyles);
            colors = std::move(fetchedColors);
        }
        updateModuleKeys(container, message, textStyles, colors);
    } catch (const PlatformError &) {
        co_return QVariant();
    }
    co_return QVariant();
}

void updateModuleKeys(Container &container, const ConfigurationMessage &m, const std::optional<rec::Json> &textStyles,
                      const std::optional<rec::Json> &colors)
{
    ModuleKeys::Changes changes;
    changes.apiBaseUrl = m.apiBaseUrl;
    changes.apiKey = m.apiKey.value_or(QString());
    changes.assessmentId = m.assessmentId;
    changes.colorTheme = rec::jsonValue(colors);
    changes.dashboardItems = m.dashboardItems.value_or(ModuleKeys::defaultDashboardItems());
    changes.fontFamily = m.fontFamily;
    changes.isAppBarTransparent = m.isAppBarTransparent;
    changes.primaryColor = m.primaryColor;
    changes.reliefId = m.reliefId;
    changes.startingPage = m.startingPage;
    changes.textTheme = rec::jsonValue(textStyles);
    changes.userId = m.userId.value_or(QString());
    changes.workoutCategories = rec::jsonValue(m.workoutCategories);
    // The selection first: replacing the configuration builds the first page at once, and a
    // "workout" first page reads the selection as it is built.
    if (m.workoutId)
        container.read(selectedWorkoutIdProvider.notifier())->set(*m.workoutId);
    container.read(moduleKeysManagerProvider.notifier())->replace(changes);
}

} // namespace zuno
