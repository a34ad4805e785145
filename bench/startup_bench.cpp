// Start-up of the module to the first painted frame of the directory page, and the resident
// memory there, against a bare Qt Quick window showing one image. Each sample is a fresh
// process (this program run with --child); both kinds alternate in the same invocation and the
// medians are compared. Run it with a display (xvfb-run -a bench/... on a machine without one).

#include "bench_support.h"
#include "channel/host_platform.h"
#include "channel/in_process_messenger.h"
#include "zuno/module.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlContext>
#include <QQuickView>
#include <QQuickWindow>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

namespace {

using zuno::bench::NoHost;
using zuno::bench::residentKiB;

// Milliseconds since the process was started by the kernel, so library loading counts.
double sinceProcessStart()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = stat.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    const double startTicks = fields.value(19).toDouble(); // field 22: starttime
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double ticks = static_cast<double>(sysconf(_SC_CLK_TCK));
    return (now.tv_sec + now.tv_nsec / 1e9 - startTicks / ticks) * 1000.0;
}

// One sample: prints "<ms to first frame> <KiB resident>" and quits.
int child(int argc, char **argv, bool module, const QString &image)
{
    QGuiApplication app(argc, argv);
    std::unique_ptr<zuno::InProcessMessengerPair> channel;
    NoHost host;
    std::unique_ptr<zuno::ZunoModule> zuno;
    std::unique_ptr<QQuickView> bare;
    QQuickWindow *window = nullptr;
    if (module) {
        channel = std::make_unique<zuno::InProcessMessengerPair>();
        zuno = std::make_unique<zuno::ZunoModule>(channel->moduleSide(), host);
        window = &zuno->window();
    } else {
        bare = std::make_unique<QQuickView>();
        bare->setResizeMode(QQuickView::SizeRootObjectToView);
        bare->setInitialProperties({{QStringLiteral("imageUrl"), QUrl::fromLocalFile(image)}});
        bare->setSource(QUrl::fromLocalFile(QStringLiteral(ZUNO_BENCH_DIR "/startup_baseline.qml")));
        window = bare.get();
    }
    window->resize(375, 812);
    QObject::connect(window, &QQuickWindow::frameSwapped, &app, [&] {
        static bool done = false;
        if (done)
            return;
        done = true;
        std::printf("%.1f %ld\n", sinceProcessStart(), residentKiB());
        std::fflush(stdout);
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
    });
    window->show();
    return app.exec();
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    const QString image = QStringLiteral(ZUNO_ASSETS_DIR "/assessments_thumbnail.png");
    if (argc >= 3 && QByteArray(argv[1]) == "--child")
        return child(argc, argv, QByteArray(argv[2]) == "module", image);

    QCoreApplication app(argc, argv);
    const int samples = argc >= 2 ? std::max(1, QByteArray(argv[1]).toInt()) : 7;
    std::vector<double> moduleMs, moduleKiB, bareMs, bareKiB;
    for (int i = 0; i < samples * 2; ++i) {
        const bool module = i % 2 == 1;
        QProcess process;
        process.start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("--child"), module ? QStringLiteral("module") : QStringLiteral("bare")});
        if (!process.waitForFinished(60000) || process.exitCode() != 0) {
            std::fprintf(stderr, "sample failed: %s\n", process.readAllStandardError().constData());
            return 1;
        }
        const QList<QByteArray> values = process.readAllStandardOutput().trimmed().split(' ');
        (module ? moduleMs : bareMs).push_back(values.value(0).toDouble());
        (module ? moduleKiB : bareKiB).push_back(values.value(1).toDouble());
    }
    const double mMs = median(moduleMs), bMs = median(bareMs), mKiB = median(moduleKiB), bKiB = median(bareKiB);
    std::printf("start-up to first frame (median of %d): module %.1f ms, bare window %.1f ms, ratio %.2f\n", samples,
                mMs, bMs, mMs / bMs);
    std::printf("resident memory at first frame:        module %.0f KiB, bare window %.0f KiB, ratio %.2f\n", mKiB,
                bKiB, mKiB / bKiB);
    return 0;
}
