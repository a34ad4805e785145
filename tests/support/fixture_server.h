#pragma once

#include <QString>

#include <atomic>
#include <cstdint>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class Server;
struct Response;
} // namespace httplib

namespace zuno::test {

// One request as the fixture server saw it.
struct RecordedRequest
{
    std::string method;
    std::string path;
    std::string query;                                           // the raw query text, without "?"
    std::vector<std::pair<std::string, std::string>> queryItems; // decoded, in order
    std::multimap<std::string, std::string> headers;             // names in lower case
    std::string body;

    std::string header(const std::string &lowerName) const;
    bool hasHeader(const std::string &lowerName) const { return headers.count(lowerName) > 0; }
};

struct FixtureResponse
{
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    // Sends the headers and then closes the connection without the body.
    bool dropConnection = false;
    // Waits this long before answering (a slow server).
    int delayMs = 0;
    // Further headers, such as "Location" of a redirect.
    std::vector<std::pair<std::string, std::string>> headers = {};
    // A 200 that answers a Range request with 206 and the part asked for (a media server).
    bool ranges = false;
    // Streamed answers (each stops when the client goes or the server stops):
    // the body with chunked transfer encoding, without a Content-Length;
    bool chunked = false;
    // the body, chunked, again and again without end (up to 4 GiB);
    bool endless = false;
    // the body one byte at a time, chunked, this many milliseconds apart;
    int trickleMs = 0;
    // this Content-Length, whatever the body's size, and the body repeated up to it.
    std::int64_t announcedLength = -1;
};

// A loopback HTTP server for tests: answers per method and path and records every request.
class FixtureServer
{
public:
    using Handler = std::function<FixtureResponse(const RecordedRequest &)>;

    FixtureServer();
    ~FixtureServer();
    FixtureServer(const FixtureServer &) = delete;
    FixtureServer &operator=(const FixtureServer &) = delete;

    // Answers `method path` (path without query) with a fixed response or a handler.
    void on(const std::string &method, const std::string &path, FixtureResponse response);
    void on(const std::string &method, const std::string &path, Handler handler);
    // Answers every request nobody else answers.
    void fallback(Handler handler);

    int port() const { return port_; }
    QString baseUrl() const; // "http://127.0.0.1:<port>"
    std::vector<RecordedRequest> requests() const;
    std::size_t requestCount() const;
    void clearRequests();
    // Bytes of body the streamed answers have sent so far.
    std::int64_t streamedBytes() const { return streamed_->load(); }

private:
    void serve(const RecordedRequest &request, FixtureResponse &response);
    void stream(const FixtureResponse &response, httplib::Response &res) const;

    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::map<std::pair<std::string, std::string>, Handler> routes_;
    Handler fallback_;
    std::vector<RecordedRequest> requests_;
    // Shared with the streams, which may still run while the server stops.
    std::shared_ptr<std::atomic<std::int64_t>> streamed_ = std::make_shared<std::atomic<std::int64_t>>(0);
    std::shared_ptr<std::atomic<bool>> stopping_ = std::make_shared<std::atomic<bool>>(false);
};

} // namespace zuno::test
