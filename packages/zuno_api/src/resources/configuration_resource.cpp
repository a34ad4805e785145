/*
 * Fetches the theme as raw JSON through the shared optional lookup, with a converter that checks
 * the kind of value and leaves its contents alone.
 */
#include "resources/configuration_resource.h"

#include "resources/resource_call.h"

namespace zuno {

QCoro::Task<std::optional<rec::Json>> ConfigurationResource::getTheme()
{
    return resource::getOptional<rec::Json>(apiClient_.shared_from_this(), QStringLiteral("/api/v1/theme"),
                                            std::nullopt, QStringLiteral("GET /theme/"), [](const rec::Json &result) {
                                                // Throwing inside the converter lets readResult
                                                // report an array or null as an invalid response.
                                                if (!result.is_object())
                                                    rec::throwMismatch("an object", result);
                                                return result;
                                            });
}

} // namespace zuno
