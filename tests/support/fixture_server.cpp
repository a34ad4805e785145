#include "support/fixture_server.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <chrono>

namespace zuno::test {

std::string RecordedRequest::header(const std::string &lowerName) const
{
    // An absent header and one with an empty value both give "", which hasHeader() tells apart.
    // For a repeated header this returns just one of its values.
    auto it = headers.find(lowerName);
    return it == headers.end() ? std::string() : it->second;
}

namespace {
std::string lower(std::string s)
{
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF, which a plain char can hold.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

std::vector<std::pair<std::string, std::string>> splitQuery(const std::string &query)
{
    // Empty items are skipped and the first '=' separates key from value: "a=1&&b&c=x=y" gives (a,
    // 1), (b, ""), (c, x=y).
    std::vector<std::pair<std::string, std::string>> items;
    std::size_t start = 0;
    while (start < query.size()) {
        std::size_t end = query.find('&', start);
        if (end == std::string::npos)
            end = query.size();
        std::string item = query.substr(start, end - start);
        if (!item.empty()) {
            std::size_t eq = item.find('=');
            std::string key = eq == std::string::npos ? item : item.substr(0, eq);
            std::string value = eq == std::string::npos ? std::string() : item.substr(eq + 1);
            // Decoding comes after splitting, so an escaped %26 or %3D stays inside its item. The
            // true flag also turns '+' into a blank.
            items.emplace_back(httplib::detail::decode_url(key, true), httplib::detail::decode_url(value, true));
        }
        start = end + 1;
    }
    return items;
}
} // namespace

FixtureServer::FixtureServer() : server_(std::make_unique<httplib::Server>())
{
    auto handle = [this](const httplib::Request &req, httplib::Response &res) {
        RecordedRequest recorded;
        recorded.method = req.method;
        const std::string &target = req.target;
        const auto question = target.find('?');
        recorded.path = target.substr(0, question);
        recorded.query = question == std::string::npos ? std::string() : target.substr(question + 1);
        recorded.queryItems = splitQuery(recorded.query);
        for (const auto &[name, value] : req.headers)
            recorded.headers.emplace(lower(name), value);
        recorded.body = req.body;
        FixtureResponse response;
        serve(recorded, response);
        if (response.delayMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(response.delayMs));
        res.status = response.status;
        for (const auto &[name, value] : response.headers)
            res.set_header(name, value);
        if (response.dropConnection) {
            // Announce more than is sent: the client sees a truncated body.
            const std::string body = response.body;
            const std::size_t announced = body.size() + 1000;
            res.set_content_provider(announced, response.contentType,
                                     [body](std::size_t offset, std::size_t, httplib::DataSink &sink) {
                                         if (offset == 0 && !body.empty())
                                             sink.write(body.data(), body.size());
                                         return false; // abort the connection
                                     });
            return;
        }
        if (response.chunked || response.endless || response.trickleMs > 0 || response.announcedLength >= 0) {
            stream(response, res);
            return;
        }
        if (response.ranges && response.status == 200) {
            // Left unset, the status lets the server answer a Range request with 206 and the part.
            res.status = -1;
            res.set_header("Accept-Ranges", "bytes");
        }
        res.set_content(response.body, response.contentType);
    };
    server_->Get(".*", handle);
    server_->Post(".*", handle);
    server_->Put(".*", handle);
    server_->Delete(".*", handle);
    // One request per connection: a stopped server then never waits for idle keep-alive clients.
    server_->set_keep_alive_max_count(1);
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // stop() is a no-op until the accept loop runs; wait for it, or a quick test would leave
    // the destructor joining a server that never stops.
    for (int i = 0; i < 5000 && !server_->is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void FixtureServer::stream(const FixtureResponse &response, httplib::Response &res) const
{
    // Bounded however the client behaves: a stream ends when a write fails (the client went),
    // when the server stops, or after 4 GiB.
    constexpr std::int64_t kMostBytes = std::int64_t(4) << 30;
    const std::string body = response.body.empty() ? std::string(1, ' ') : response.body;
    auto streamed = streamed_;
    auto stopping = stopping_;
    if (response.announcedLength >= 0) {
        const auto length = static_cast<std::size_t>(response.announcedLength);
        res.set_content_provider(
            length, response.contentType,
            [body, streamed, stopping, length](std::size_t offset, std::size_t, httplib::DataSink &sink) {
                const std::size_t n = std::min(body.size(), length - offset);
                if (stopping->load() || offset >= std::size_t(kMostBytes) || !sink.write(body.data(), n))
                    return false;
                *streamed += std::int64_t(n);
                return true;
            });
        return;
    }
    const bool endless = response.endless;
    const int trickleMs = response.trickleMs;
    res.set_chunked_content_provider(response.contentType, [body, streamed, stopping, endless,
                                                            trickleMs](std::size_t offset, httplib::DataSink &sink) {
        if (stopping->load() || offset >= std::size_t(kMostBytes))
            return false;
        if (trickleMs > 0) {
            if (offset > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(trickleMs));
            if (stopping->load() || !sink.write(body.data() + offset % body.size(), 1))
                return false;
            *streamed += 1;
            if (!endless && offset + 1 == body.size())
                sink.done();
            return true;
        }
        if (!sink.write(body.data(), body.size()))
            return false;
        *streamed += std::int64_t(body.size());
        if (!endless)
            sink.done();
        return true;
    });
}

FixtureServer::~FixtureServer()
{
    stopping_->store(true);
    server_->stop();
    if (thread_.joinable())
        thread_.join();
}

void FixtureServer::on(const std::string &method, const std::string &path, FixtureResponse response)
{
    on(method, path, [response](const RecordedRequest &) { return response; });
}

void FixtureServer::on(const std::string &method, const std::string &path, Handler handler)
{
    std::lock_guard lock(mutex_);
    // Registering the same method and path again replaces the earlier handler.
    routes_[{method, path}] = std::move(handler);
}

void FixtureServer::fallback(Handler handler)
{
    std::lock_guard lock(mutex_);
    fallback_ = std::move(handler);
}

QString FixtureServer::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(port_);
}

std::vector<RecordedRequest> FixtureServer::requests() const
{
    std::lock_guard lock(mutex_);
    return requests_;
}

std::size_t FixtureServer::requestCount() const
{
    std::lock_guard lock(mutex_);
    return requests_.size();
}

void FixtureServer::clearRequests()
{
    std::lock_guard lock(mutex_);
    requests_.clear();
}

void FixtureServer::serve(const RecordedRequest &request, FixtureResponse &response)
{
    // The handler is copied under the lock but called after it is released: a handler may block
    // for long or call back into this server, and either would stall other users of the mutex.
    Handler handler;
    {
        std::lock_guard lock(mutex_);
        requests_.push_back(request);
        auto it = routes_.find({request.method, request.path});
        if (it != routes_.end())
            handler = it->second;
        else
            handler = fallback_;
    }
    if (handler)
        response = handler(request);
    else
        response = FixtureResponse{404, R"({"detail":"not found"})"};
}

} // namespace zuno::test
