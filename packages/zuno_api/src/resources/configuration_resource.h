#pragma once

#include "records/json.h"

#include <QCoroTask>

#include <optional>

namespace zuno {

class ZunoApi;

// The server's theme: the object with "text_styles" and "colors".
class ConfigurationResource
{
public:
    explicit ConfigurationResource(ZunoApi &apiClient) : apiClient_(apiClient) {}

    // GET /api/v1/theme; 404 gives none; "result" must be an object and is returned unchanged.
    QCoro::Task<std::optional<rec::Json>> getTheme();

private:
    ZunoApi &apiClient_;
};

} // namespace zuno
