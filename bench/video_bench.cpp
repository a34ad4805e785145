// Cached video against streamed video, measured in one run against a loopback server:
// - bytes the server sends for a clip on its second view (goal: 0);
// - resident memory after 20 pushes and pops of a page with a video against after the first
//   (goal: at most 1.05, so decoders and textures go with the page);
// - time from the push to the first video frame, played from the cache and streamed.
// Run with a display (xvfb-run -a build/release/bin/video_bench [--screenshots DIR]); with
// --screenshots it also saves a playing clip, the loading view and EmptyVideo.

#include "bench_support.h"
#include "cache/download_cache_provider.h"
#include "common_controls/video/video_controller.h"
#include "common_controls/view_images.h"
#include "navigation/navigator_provider.h"
#include "net/network_provider.h"
#include "qml/platform_qml.h"
#include "root/views.h"

#include "support/async.h"
#include "support/fixture_server.h"
#include "support/ui_harness.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <atomic>
#include <cstdio>
#include <memory>

using namespace zuno;
using zuno::test::FixtureResponse;
using zuno::test::RecordedRequest;

namespace {

using zuno::bench::residentKiB;

// Counts the body bytes a request asks for, from its Range header; without a "bytes=" range that
// is the whole file. For a file of 1000 bytes, "bytes=200-" counts 800, "bytes=0-99" counts 100
// and "bytes=900-5000" counts 100. It counts what is requested, so a client that hangs up early is
// still charged for the full range.
qint64 bytesAsked(const RecordedRequest &request, qint64 size)
{
    const QString range = QString::fromStdString(request.header("range"));
    if (!range.startsWith(QStringLiteral("bytes=")))
        return size;
    const QStringList ends = range.mid(6).split(QLatin1Char('-'));
    const qint64 first = ends.value(0).toLongLong();
    // Range ends are inclusive: an open end means byte size - 1, an end past the file is pulled
    // back to it, and the length below needs the + 1.
    const qint64 last = ends.value(1).isEmpty() ? size - 1 : std::min(size - 1, ends.value(1).toLongLong());
    // A start past the end would come out negative and lower the total: "bytes=1500-" on 1000
    // bytes gives -500, counted as 0.
    return std::max<qint64>(0, last - first + 1);
}

// Lets plain functions start a push without awaiting it. The route is taken by value so that it
// lives in the coroutine's frame while the push is suspended; the navigator is only referenced and
// has to outlive it.
QCoro::Task<void> pushAndForget(Navigator &navigator, Route route)
{
    co_await navigator.push(std::move(route));
}

// Members are destroyed in reverse order, so the server, cache directory and navigator outlast the
// container and the window that use them. Those two are optional because the constructor body
// builds them, once the routes and overrides are ready, and the destructor drops them in a set
// order.
struct Bench
{
    zuno::test::FixtureServer server;
    QTemporaryDir cacheDir;
    Navigator navigator{Route{QStringLiteral("blank"), QStringLiteral("EmptyImage"), {}}, QStringLiteral("key")};
    // Shared with the clip's handler, which keeps its own reference, and atomic so that the
    // handler may add to it from another thread than the one reading it.
    std::shared_ptr<std::atomic<qint64>> sent = std::make_shared<std::atomic<qint64>>(0);
    qint64 clipSize = 0;
    std::optional<Container> container;
    std::optional<zuno::test::UiHarness> ui;

    Bench()
    {
        QFile file(QStringLiteral(ZUNO_SAMPLE_MEDIA_DIR "/exercise-cat-cow.mp4"));
        file.open(QIODevice::ReadOnly);
        std::string bytes = file.readAll().toStdString();
        // Taken before the bytes are moved into the handler below.
        clipSize = static_cast<qint64>(bytes.size());
        server.on("GET", "/clip.mp4", [bytes = std::move(bytes), sent = sent](const RecordedRequest &r) {
            *sent += bytesAsked(r, static_cast<qint64>(bytes.size()));
            FixtureResponse response{200, bytes, "video/mp4"};
            response.ranges = true;
            return response;
        });
        server.on("GET", "/missing.mp4", FixtureResponse{404, "not here", "text/plain"});
        // A copy for the provider's lambda, which then holds no pointer to this object.
        const QString directory = cacheDir.path();
        // The cache gets a fresh temporary directory, so the first view can't be served by a copy
        // from an earlier run.
        container.emplace(std::vector<Override>{
            navigatorProvider.overrideWithValue(&navigator),
            downloadCacheProvider.overrideWith([directory](Ref ref) {
                return std::make_shared<DownloadCache>(ref.watch(networkProvider), directory);
            }),
        });
        ui.emplace();
        registerViews();
        setupPlatformQml(ui->engine(), *container);
        addViewImageProviders(ui->engine());
        navigator.setPageResolver(viewPages());
        // Loaded last: the QML imports Zuno.Platform and looks up the navigator by provider name,
        // so the engine, the container and the page resolver have to be set up by now.
        ui->loadData(R"(
            import QtQuick
            import Zuno.Platform
            Item {
                Holder { id: navigatorHolder; name: "navigatorProvider" }
                NavigatorView { anchors.fill: parent; navigator: navigatorHolder.value }
            })");
    }
    ~Bench()
    {
        // The window goes first because its engine was set up with a reference to the container.
        // Events run in between, so work queued by the page's teardown still finds the container.
        ui.reset();
        zuno::test::processEvents();
        container.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QString url(const char *path) const { return server.baseUrl() + QString::fromLatin1(path); }

    // Searches the scene anew on every call, because each push makes a new page. Null while no
    // player is shown; don't keep the pointer past leave().
    VideoController *shownController()
    {
        auto *widget = ui->findByObjectName(QStringLiteral("cachedVideoPlayerWidget"));
        return widget ? qobject_cast<VideoController *>(widget->property("controller").value<QObject *>()) : nullptr;
    }

    // Pushes a page with the clip; milliseconds to its first frame, or -1.
    double showClip(const QString &clipUrl)
    {
        // Started before the push, so building the page is part of the measured time.
        QElapsedTimer timer;
        timer.start();
        pushAndForget(navigator, Route{QStringLiteral("video"), QStringLiteral("CachedVideoPlayerWidget"),
                                       QVariantMap{{QStringLiteral("url"), clipUrl}}});
        const bool shown = ui->waitUntil(
            [&] {
                // The first polls may come before the page has its player, hence the null check.
                VideoController *c = shownController();
                return c && c->framesShown() > 0;
            },
            std::chrono::seconds(20));
        return shown ? double(timer.nsecsElapsed()) / 1e6 : -1;
    }
    // Pops the page and carries its teardown through. Deferred deletes are sent by hand because
    // main never enters app.exec(), and without them the popped objects could linger and inflate
    // the memory readings.
    void leave()
    {
        navigator.pop();
        zuno::test::processEvents(10);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QString screenshots;
    const QStringList args = app.arguments();
    const int at = args.indexOf(QStringLiteral("--screenshots"));
    // Index 0 is the program itself; a flag with no directory after it is ignored.
    if (at > 0 && at + 1 < args.size())
        screenshots = args[at + 1];

    Bench bench;
    const QString clip = bench.url("/clip.mp4");

    const double streamed = bench.showClip(clip);
    if (!screenshots.isEmpty()) {
        bench.ui->waitUntil([&] { return bench.shownController()->framesShown() > 5; });
        bench.ui->saveScreenshot(screenshots + QStringLiteral("/video-playing.png"));
    }
    bench.leave();
    // The second view can only play from the cache once the clip's copy is stored, so this polls
    // the cache until the lookup finds it.
    bench.ui->waitUntil([&] {
        return zuno::test::runTask(bench.container->read(downloadCacheProvider)->lookup(QUrl(clip))).has_value();
    });
    // The streamed view's requests end with its player; what arrives later is not the second view's.
    bench.ui->waitUntil([] { return false; }, std::chrono::seconds(1));
    const qint64 firstViewBytes = *bench.sent;
    const auto firstViewRequests = bench.server.requests();
    bench.server.clearRequests();

    *bench.sent = 0;
    const double cached = bench.showClip(clip);
    // Read before leave(), since the controller goes with the page.
    const bool local = bench.shownController() && bench.shownController()->isLocalFile();
    bench.leave();
    const qint64 secondViewBytes = *bench.sent;
    // Both readings once the page's teardown is over (its players' threads have ended).
    const auto settled = [&] {
        // A condition that is never true turns waitUntil into a pause that keeps events running.
        bench.ui->waitUntil([] { return false; }, std::chrono::milliseconds(600));
        return residentKiB();
    };
    // The baseline follows the first cached view, so the streamed one does not count towards the
    // 20.
    const long afterFirstPop = settled();

    // Starts at 1 because the cached view above was the first push: 1 + 19 = 20.
    for (int i = 1; i < 20; ++i) {
        bench.showClip(clip);
        bench.leave();
    }
    const long afterLastPop = settled();

    // Streaming while the copy downloads: two transfers of the clip are what a first view costs.
    QStringList asked;
    for (const auto &r : firstViewRequests)
        asked << (r.header("range").empty() ? QStringLiteral("whole") : QString::fromStdString(r.header("range")));
    // One whole request plus one "bytes=0-" comes to twice the clip, a ratio of 2.00, which leaves
    // 0.05 for small extra ranges.
    std::printf("first view: %lld bytes for a clip of %lld bytes, ratio %.2f (goal <= 2.05; %lld requests: %s)\n",
                static_cast<long long>(firstViewBytes), static_cast<long long>(bench.clipSize),
                double(firstViewBytes) / double(bench.clipSize), static_cast<long long>(firstViewRequests.size()),
                qPrintable(asked.join(QStringLiteral(", "))));
    std::printf("second view of a clip (%s): %lld bytes requested for it (first view: %lld)\n",
                local ? "the cached file" : "streamed", static_cast<long long>(secondViewBytes),
                static_cast<long long>(firstViewBytes));
    std::printf("resident memory after the 20th pop / after the first: %ld / %ld KiB = %.3f (goal <= 1.05)\n",
                afterLastPop, afterFirstPop, double(afterLastPop) / double(afterFirstPop));
    std::printf("push to first frame: cached %.1f ms, streamed %.1f ms, cached/streamed %.2f\n", cached, streamed,
                cached / streamed);

    // These pages come after all the readings, so they don't weigh on the memory figures.
    if (!screenshots.isEmpty()) {
        pushAndForget(bench.navigator, Route{QStringLiteral("loading"), QStringLiteral("VideoLoading"), {}});
        zuno::test::processEvents(20);
        bench.ui->saveScreenshot(screenshots + QStringLiteral("/video-loading.png"));
        bench.leave();
        // The server answers this path with 404, which brings up the empty view; its text is
        // awaited before the picture is taken.
        pushAndForget(bench.navigator, Route{QStringLiteral("broken"), QStringLiteral("CachedVideoPlayerWidget"),
                                             QVariantMap{{QStringLiteral("url"), bench.url("/missing.mp4")}}});
        bench.ui->waitForText(QStringLiteral("No video found for this exercise"), std::chrono::seconds(20));
        bench.ui->saveScreenshot(screenshots + QStringLiteral("/video-empty.png"));
        bench.leave();
    }
    return 0;
}
