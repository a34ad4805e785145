#pragma once

#include "user_values.h"

#include <httplib.h>

#include <functional>

namespace zuno::sandbox {

struct RouteContext
{
    UserValuesStore &userValues;
    std::function<int()> listeningPort;
};

// Every /api/v1 endpoint. The authorisation check runs before routing (see sandbox.cpp).
void addApiRoutes(httplib::Server &server, RouteContext context);

} // namespace zuno::sandbox
