#include "sandbox.h"

#include "auth.h"
#include "content/media_links.h"
#include "http_util.h"
#include "media_store.h"
#include "routes.h"
#include "user_values.h"

#include <httplib.h>

#include <atomic>
#include <cstdio>

#include <sys/socket.h>

namespace zuno::sandbox {

namespace {
using httplib::Request;
using httplib::Response;
using httplib::Server;

// Requests are small JSON documents; anything larger is refused before it is read.
constexpr std::size_t kMaxBodyBytes = 64 * 1024;

bool startsWith(const std::string &text, const char *prefix)
{
    return text.rfind(prefix, 0) == 0;
}

const char *textOfStatus(int status)
{
    switch (status) {
    case 400:
        return "bad request";
    case 404:
        return "not found";
    case 413:
        return "request body too large";
    case 416:
        return "range not satisfiable";
    default:
        return "request failed";
    }
}
} // namespace

struct Sandbox::Impl
{
    explicit Impl(SandboxOptions options) : options(std::move(options)), media(this->options.mediaDir) {}

    SandboxOptions options;
    MediaStore media;
    UserValuesStore userValues;
    Server server;
    std::atomic<int> port{0};
};

Sandbox::Sandbox(SandboxOptions options) : impl_(std::make_unique<Impl>(std::move(options)))
{
    Impl &impl = *impl_;
    for (const SampleAnswers &sample : sampleAnswers())
        impl.userValues.save(sample.userId, sample.answers);

    Server &server = impl.server;
    server.set_payload_max_length(kMaxBodyBytes);
    // The library's default shares a port with any other listener (SO_REUSEPORT), which would
    // let a second sandbox start on a busy port and take half of the requests. Address reuse
    // alone still allows a quick restart.
    server.set_socket_options([](socket_t socket) {
        int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });

    // Every API request needs the key; media stay open so that image and video views, which
    // send no headers of ours, can load them.
    server.set_pre_routing_handler([&impl](const Request &req, Response &res) {
        if (!startsWith(req.path, "/api/") || isAuthorised(req, impl.options.apiKey))
            return Server::HandlerResponse::Unhandled;
        res.set_header("WWW-Authenticate", "Apikey");
        sendEnvelopeFailure(res, 401, "missing or wrong API key: send the header Authorization: Apikey <key>");
        return Server::HandlerResponse::Handled;
    });

    addApiRoutes(server, RouteContext{impl.userValues, [&impl] { return impl.port.load(); }});

    // Only names of the declared media list can be answered; the request's text never reaches
    // the file system.
    server.Get(R"(/media/([A-Za-z0-9._-]+))", [&impl](const Request &req, Response &res) {
        const std::string name = req.matches[1].str();
        const std::string *bytes = impl.media.find(name);
        if (!bytes)
            return sendError(res, 404, "no such media file");
        // The status stays unset so that the server answers a Range request with 206 and the part.
        res.set_header("Accept-Ranges", "bytes");
        res.set_content(*bytes, mediaTypeOf(name).c_str());
    });

    // Errors the server raises itself (no route, a bad range) get a JSON body like ours.
    server.set_error_handler(Server::HandlerWithResponse([](const Request &, Response &res) {
        if (!res.body.empty())
            return Server::HandlerResponse::Unhandled;
        sendError(res, res.status, textOfStatus(res.status));
        return Server::HandlerResponse::Handled;
    }));

    server.set_exception_handler([](const Request &, Response &res, std::exception_ptr) {
        sendError(res, 500, "the sandbox failed to answer this request");
    });

    if (impl.options.verbose) {
        server.set_logger([](const Request &req, const Response &res) {
            // Method, path and status only: never headers (the key) or the query.
            std::fprintf(stderr, "%s %s -> %d\n", req.method.c_str(), req.path.c_str(), res.status);
        });
    }
}

Sandbox::~Sandbox() = default;

bool Sandbox::bind()
{
    Impl &impl = *impl_;
    if (impl.options.port == 0) {
        const int chosen = impl.server.bind_to_any_port("127.0.0.1");
        if (chosen <= 0)
            return false;
        impl.port = chosen;
        return true;
    }
    if (!impl.server.bind_to_port("127.0.0.1", impl.options.port))
        return false;
    impl.port = impl.options.port;
    return true;
}

int Sandbox::port() const
{
    return impl_->port.load();
}

bool Sandbox::listen()
{
    return impl_->server.listen_after_bind();
}

bool Sandbox::isListening() const
{
    return impl_->server.is_running();
}

void Sandbox::stop()
{
    impl_->server.stop();
}

const std::vector<std::string> &Sandbox::missingMedia() const
{
    return impl_->media.missing();
}

} // namespace zuno::sandbox
