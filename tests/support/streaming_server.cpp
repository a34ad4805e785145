/*
 * Answers GET requests on a loopback port from a table of per-path answers, producing bodies chunk
 * by chunk from a repeating pattern. answer() fills the table while the handler reads it on a
 * server thread, so mutex_ guards both, and the handler sends from a copy taken under the lock.
 * Construction binds the port before the listening thread starts; destruction raises the stop
 * flag, stops the server and joins.
 */
#include "support/streaming_server.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace zuno::test {

StreamingServer::StreamingServer() : server_(std::make_unique<httplib::Server>())
{
    server_->Get(".*", [this](const httplib::Request &req, httplib::Response &res) {
        requests_->fetch_add(1);
        StreamedAnswer answer;
        {
            const std::lock_guard lock(mutex_);
            const auto it = answers_.find(req.path);
            if (it == answers_.end()) {
                res.status = 404;
                return;
            }
            answer = it->second;
        }
        res.status = answer.status;
        // With length 1000 and announcedLength 5000 the client is promised 5000 bytes, but the
        // callback ends after 1000; with -1 both are 1000.
        const std::int64_t announced = answer.announcedLength >= 0 ? answer.announcedLength : answer.length;
        res.set_content_provider(
            static_cast<std::size_t>(announced), answer.contentType.value_or(""),
            [answer, stopping = stopping_, sent = sent_](std::size_t offset, std::size_t, httplib::DataSink &sink) {
                if (answer.holdBody) {
                    while (!stopping->load() && sink.is_writable())
                        std::this_thread::sleep_for(std::chrono::milliseconds(5));
                    return false;
                }
                const auto at = static_cast<std::int64_t>(offset);
                if (at >= answer.length || stopping->load())
                    return false; // ends the answer (short, when more was announced)
                constexpr std::int64_t kChunk = 64 * 1024;
                static const std::vector<char> pattern = [] {
                    // 251 is prime to the chunk size: one table serves every offset.
                    std::vector<char> bytes(kChunk + 251);
                    for (std::size_t i = 0; i < bytes.size(); ++i)
                        bytes[i] = byteAt(static_cast<std::int64_t>(i));
                    return bytes;
                }();
                const std::int64_t count = std::min(kChunk, answer.length - at);
                // The pattern repeats every 251 bytes, so offset 65536 starts at index 65536 % 251
                // = 25. The table's extra 251 bytes leave room for a full chunk from the highest
                // start, 250.
                if (!sink.write(pattern.data() + at % 251, static_cast<std::size_t>(count)))
                    return false;
                sent->fetch_add(count);
                return true;
            });
        if (!answer.contentType)
            res.headers.erase("Content-Type");
    });
    server_->set_keep_alive_max_count(1);
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    for (int i = 0; i < 5000 && !server_->is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

StreamingServer::~StreamingServer()
{
    // Must precede the join: a callback holding its body open leaves its loop on this flag, and
    // the listening thread waits for its workers before it ends.
    stopping_->store(true);
    server_->stop();
    if (thread_.joinable())
        thread_.join();
}

void StreamingServer::answer(const std::string &path, StreamedAnswer answer)
{
    const std::lock_guard lock(mutex_);
    answers_[path] = std::move(answer);
}

QString StreamingServer::url(const std::string &path) const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(port_) + QString::fromStdString(path);
}

} // namespace zuno::test
