// Resident memory while a large file downloads into the cache from a loopback server: the rise
// over the start of the download, for a 1 GiB file against a 16 MiB one in the same run (the
// goal is a rise of at most 32 MiB for the large file: the body streams to disk through a
// bounded read buffer, so memory stays flat however large the file is). The cache directory is
// a temporary one under $TMPDIR; the file is removed at the end.
//
//   build/release/bin/download_memory_bench [MiB of the large file, default 1024]

#include "bench_support.h"
#include "cache/download_cache.h"
#include "net/network.h"

#include "support/streaming_server.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

namespace {

using zuno::bench::residentKiB;

struct Measured
{
    bool ok = false;
    long riseKiB = 0;
    double seconds = 0;
};

QCoro::Task<void> fetchInto(zuno::DownloadCache &cache, QUrl url, std::optional<bool> &done)
{
    try {
        const auto file = co_await cache.fetch(std::move(url));
        done = file.size > 0;
    } catch (...) {
        done = false;
    }
}

// Downloads one file, sampling resident memory every 10 ms; the rise is the highest sample over
// the one before the download started.
Measured download(zuno::test::StreamingServer &server, const std::string &path, qint64 bytes)
{
    zuno::test::StreamedAnswer answer;
    answer.contentType = "video/mp4";
    answer.length = bytes;
    server.answer(path, answer);

    QTemporaryDir directory;
    auto network = std::make_shared<zuno::Network>();
    zuno::DownloadCache cache(network, directory.path(), bytes + 1);
    const long before = residentKiB();
    long highest = before;
    QTimer sampler;
    QObject::connect(&sampler, &QTimer::timeout, [&] { highest = std::max(highest, residentKiB()); });
    sampler.start(10);

    QElapsedTimer clock;
    clock.start();
    std::optional<bool> done;
    fetchInto(cache, QUrl(server.url(path)), done);
    while (!done)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    highest = std::max(highest, residentKiB());
    return {*done, highest - before, clock.elapsed() / 1000.0};
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const qint64 largeMiB = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1024;
    constexpr qint64 kMiB = 1024 * 1024;
    zuno::test::StreamingServer server;

    download(server, "/warm-up.mp4", kMiB); // first-use costs: threads, the network stack
    const Measured small = download(server, "/small.mp4", 16 * kMiB);
    const Measured large = download(server, "/large.mp4", largeMiB * kMiB);
    if (!small.ok || !large.ok) {
        std::fprintf(stderr, "a download failed (small %d, large %d)\n", small.ok, large.ok);
        return 1;
    }
    const double ratio = double(std::max(1L, large.riseKiB)) / double(std::max(1L, small.riseKiB));
    std::printf("download memory: resident rise %.1f MiB while %lld MiB download (%.1f s), %.1f MiB while 16 MiB "
                "download (%.1f s), ratio %.2f (goal: a rise of at most 32 MiB)\n",
                large.riseKiB / 1024.0, static_cast<long long>(largeMiB), large.seconds, small.riseKiB / 1024.0,
                small.seconds, ratio);
    return 0;
}
