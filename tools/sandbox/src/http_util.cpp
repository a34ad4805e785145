/*
 * Writes the JSON answers of the routes and works out the origin that links start with. Both
 * answer styles go through sendJson, so the content type and serialisation are set in one place.
 * The result helpers always send status 200, while the failure helpers leave the status to the
 * caller.
 */
#include "http_util.h"

#include <regex>

namespace zuno::sandbox {

void sendJson(httplib::Response &res, int status, const Json &body)
{
    res.status = status;
    res.set_content(body.dump(), "application/json");
}

void sendResult(httplib::Response &res, Json result)
{
    sendJson(res, 200, Json{{"result", std::move(result)}});
}

void sendError(httplib::Response &res, int status, const std::string &message)
{
    sendJson(res, status, Json{{"error", message}});
}

void sendEnvelope(httplib::Response &res, Json result)
{
    sendJson(res, 200, Json{{"success", true}, {"result", std::move(result)}});
}

void sendEnvelopeFailure(httplib::Response &res, int status, const std::string &message)
{
    sendJson(res, status, Json{{"success", false}, {"error_message", message}});
}

std::string originOf(const httplib::Request &req, int listeningPort)
{
    // The Host header ends up in every link of the answer, so only a well-formed one is used.
    static const std::regex plainHost(R"(([A-Za-z0-9.-]+|\[[0-9A-Fa-f:.]+\])(:[0-9]{1,5})?)");
    const std::string host = req.get_header_value("Host");
    // The length is tested before the expression runs, which bounds its input. "localhost:8080"
    // and "[::1]:8080" match; "host/path" does not, and the loopback address is used instead.
    if (!host.empty() && host.size() <= 260 && std::regex_match(host, plainHost))
        return "http://" + host;
    return "http://127.0.0.1:" + std::to_string(listeningPort);
}

} // namespace zuno::sandbox
