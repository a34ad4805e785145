#pragma once

// Small helpers shared by the routes: the two answer styles and the request's own origin.

#include "content/content.h"

#include <httplib.h>

#include <string>

namespace zuno::sandbox {

void sendJson(httplib::Response &res, int status, const Json &body);

// Client A style: {"result": ...}; errors {"error": "..."}.
void sendResult(httplib::Response &res, Json result);
void sendError(httplib::Response &res, int status, const std::string &message);

// Client B style: {"success": true, "result": ...}; failures {"success": false, "error_message": "..."}.
void sendEnvelope(httplib::Response &res, Json result);
void sendEnvelopeFailure(httplib::Response &res, int status, const std::string &message);

// "http://" and the request's Host header when it is a plain host name or address with an
// optional port; otherwise the loopback address and the port the sandbox listens on.
std::string originOf(const httplib::Request &req, int listeningPort);

} // namespace zuno::sandbox
