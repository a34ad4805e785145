#pragma once

#include <QString>

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace zuno::test {

// How the streaming server answers one path. The body is generated as it is sent (a repeating
// pattern), so a 1 GB or endless download costs the server no memory.
struct StreamedAnswer
{
    int status = 200;
    // Content-Type; none sends no such header at all.
    std::optional<std::string> contentType = "application/octet-stream";
    std::int64_t length = 0; // bytes of body sent
    // Content-Length announced; -1 announces `length`. Announcing more than is sent and not
    // holding ends the answer short.
    std::int64_t announcedLength = -1;
    // Sends the status and headers, then no body until the server goes.
    bool holdBody = false;
};

// A loopback HTTP server for downloads larger than a test or benchmark could hold: answers GET
// per path with a generated body of any length and counts the body bytes it sent.
class StreamingServer
{
public:
    StreamingServer();
    ~StreamingServer();
    StreamingServer(const StreamingServer &) = delete;
    StreamingServer &operator=(const StreamingServer &) = delete;

    void answer(const std::string &path, StreamedAnswer answer);
    QString url(const std::string &path) const; // "http://127.0.0.1:<port><path>"

    std::int64_t bytesSent() const { return sent_->load(); }
    int requestCount() const { return requests_->load(); }

    // The byte at `offset` of every generated body.
    static char byteAt(std::int64_t offset) { return static_cast<char>((offset * 131 + 7) % 251); }

private:
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::map<std::string, StreamedAnswer> answers_;
    // Shared with handlers that may still be sending when the server goes.
    std::shared_ptr<std::atomic<bool>> stopping_ = std::make_shared<std::atomic<bool>>(false);
    std::shared_ptr<std::atomic<std::int64_t>> sent_ = std::make_shared<std::atomic<std::int64_t>>(0);
    std::shared_ptr<std::atomic<int>> requests_ = std::make_shared<std::atomic<int>>(0);
};

} // namespace zuno::test
