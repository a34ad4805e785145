// Start-up of the module to the first painted frame of the directory page, and the resident
// memory there, against two baselines: a bare Qt Quick window showing one image (what a user
// waits for beyond an empty app) and a static copy of the directory page in plain QML (the
// same look with no module code: what the module's own machinery costs). Each sample is a fresh
// process (this program run with --child, or for the baselines startup_bench_baseline: the same
// source without the module, so that they do not load its library); the three kinds alternate in the same invocation
// and the medians are compared. Run it with a display (xvfb-run -a bench/... on a machine without one).
//
// A change is measured against the build before it in the same run: ZUNO_BENCH_BEFORE=DIR[,DIR...]
// names directories that each hold an earlier build's startup_bench and libZunoModule.so.0; each
// is started from there, alternating with the others, and printed beside this build.

#include "bench_support.h"
#ifndef ZUNO_BENCH_BASELINE_ONLY
#include "channel/host_platform.h"
#include "channel/in_process_messenger.h"
#include "zuno/module.h"
#endif

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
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

#ifndef ZUNO_BENCH_BASELINE_ONLY
using zuno::bench::NoHost;
#endif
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

enum class Kind { bare, staticCopy, module };

const char *kindName(Kind kind)
{
    switch (kind) {
    case Kind::bare:
        return "bare";
    case Kind::staticCopy:
        return "static";
    case Kind::module:
        return "module";
    }
    return "";
}

// The moments of a start-up, in ms since the process began: main entered, the application
// made, the page's QML loaded and its objects made (the window exists), the first scene-graph
// sync, the first frame on screen.
struct Phases
{
    double main = 0, app = 0, loaded = 0, sync = 0, frame = 0;
};

// The static copy registers the fonts the module registers, before its window, as the module does.
void registerFonts()
{
    const QDir fonts(QStringLiteral(ZUNO_ASSETS_DIR "/fonts"));
    for (const QString &file : fonts.entryList({QStringLiteral("*.ttf")}, QDir::Files))
        QFontDatabase::addApplicationFont(fonts.filePath(file));
}

// Whether Qt Multimedia is mapped into the process (the module opens it with its first player).
bool multimediaMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6Multimedia");
}

// One sample: prints the phases, then "<KiB resident at the first frame> <Qt Multimedia mapped:
// 1 or 0>", and quits.
int child(int argc, char **argv, Kind kind, const QString &image)
{
    Phases phases;
    phases.main = sinceProcessStart();
    QGuiApplication app(argc, argv);
    phases.app = sinceProcessStart();
    std::unique_ptr<QQuickView> view;
    QQuickWindow *window = nullptr;
#ifndef ZUNO_BENCH_BASELINE_ONLY
    std::unique_ptr<zuno::InProcessMessengerPair> channel;
    NoHost host;
    std::unique_ptr<zuno::ZunoModule> zuno;
    if (kind == Kind::module) {
        channel = std::make_unique<zuno::InProcessMessengerPair>();
        zuno = std::make_unique<zuno::ZunoModule>(channel->moduleSide(), host);
        window = &zuno->window();
    } else
#endif
    {
        if (kind == Kind::staticCopy)
            registerFonts();
        view = std::make_unique<QQuickView>();
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        if (kind == Kind::bare) {
            view->setInitialProperties({{QStringLiteral("imageUrl"), QUrl::fromLocalFile(image)}});
            view->setSource(QUrl::fromLocalFile(QStringLiteral(ZUNO_BENCH_DIR "/startup_baseline.qml")));
        } else {
            view->setInitialProperties(
                {{QStringLiteral("assets"), QUrl::fromLocalFile(QStringLiteral(ZUNO_ASSETS_DIR))}});
            view->setSource(QUrl::fromLocalFile(QStringLiteral(ZUNO_BENCH_DIR "/static_copy/DirectoryStatic.qml")));
        }
        window = view.get();
    }
    phases.loaded = sinceProcessStart();
    window->resize(375, 812);
    QObject::connect(
        window, &QQuickWindow::beforeSynchronizing, window,
        [&phases] {
            if (phases.sync == 0)
                phases.sync = sinceProcessStart();
        },
        Qt::DirectConnection);
    QObject::connect(window, &QQuickWindow::frameSwapped, &app, [&] {
        if (phases.frame != 0)
            return;
        phases.frame = sinceProcessStart();
        std::printf("%.1f %.1f %.1f %.1f %.1f %ld %d\n", phases.main, phases.app, phases.loaded, phases.sync,
                    phases.frame, residentKiB(), multimediaMapped() ? 1 : 0);
        std::fflush(stdout);
        // To compare the copy with the page: ZUNO_BENCH_GRAB=DIR saves each kind's first frame.
        // Where the resident memory lies: ZUNO_BENCH_SMAPS=DIR saves each kind's map of it.
        if (const QString dir = qEnvironmentVariable("ZUNO_BENCH_SMAPS"); !dir.isEmpty()) {
            QFile in(QStringLiteral("/proc/self/smaps"));
            QFile out(dir + QLatin1Char('/') + QLatin1String(kindName(kind)) + QStringLiteral(".smaps"));
            if (in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly))
                out.write(in.readAll());
        }
        if (const QString dir = qEnvironmentVariable("ZUNO_BENCH_GRAB"); !dir.isEmpty())
            window->grabWindow().save(dir + QLatin1Char('/') + QLatin1String(kindName(kind)) + QStringLiteral(".png"));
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

// The samples of one kind: each phase's and the memory's values.
struct Samples
{
    std::vector<double> main, app, loaded, sync, frame, kib;
    int multimedia = 0, told = 0; // samples with Qt Multimedia mapped, of those that told (earlier builds did not)
    Phases medians() const { return {median(main), median(app), median(loaded), median(sync), median(frame)}; }
};

} // namespace

int main(int argc, char **argv)
{
    const QString image = QStringLiteral(ZUNO_ASSETS_DIR "/assessments_thumbnail.png");
    if (argc >= 3 && QByteArray(argv[1]) == "--child") {
        const QByteArray kind = argv[2];
        return child(argc, argv,
                     kind == "module"   ? Kind::module
                     : kind == "static" ? Kind::staticCopy
                                        : Kind::bare,
                     image);
    }

#ifdef ZUNO_BENCH_BASELINE_ONLY
    std::fprintf(stderr, "startup_bench_baseline is started by startup_bench\n");
    return 2;
#endif
    QCoreApplication app(argc, argv);
    const int samples = argc >= 2 ? std::max(1, QByteArray(argv[1]).toInt()) : 7;
    // A sample's program and the kind it starts; earlier builds of the module (ZUNO_BENCH_BEFORE)
    // are modules too, started from their own copy of this program and of the library.
    struct Run
    {
        QString label, program, kind, libraryDir;
        Samples samples;
    };
    const QString dir = QCoreApplication::applicationDirPath();
    std::vector<Run> runs = {
        {QStringLiteral("bare window"),
         dir + QStringLiteral("/startup_bench_baseline"),
         QStringLiteral("bare"),
         {},
         {}},
        {QStringLiteral("static copy"),
         dir + QStringLiteral("/startup_bench_baseline"),
         QStringLiteral("static"),
         {},
         {}},
        {QStringLiteral("module"), QCoreApplication::applicationFilePath(), QStringLiteral("module"), {}, {}},
    };
    const QStringList before = qEnvironmentVariable("ZUNO_BENCH_BEFORE").split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &build : before)
        runs.push_back(
            {QDir(build).dirName(), build + QStringLiteral("/startup_bench"), QStringLiteral("module"), build, {}});
    // The kinds alternate, so a change of the machine's load falls on all of them alike.
    for (int i = 0; i < samples * static_cast<int>(runs.size()); ++i) {
        Run &run = runs[i % runs.size()];
        QProcess process;
        if (!run.libraryDir.isEmpty()) {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("LD_LIBRARY_PATH"), run.libraryDir);
            process.setProcessEnvironment(environment);
        }
        process.start(run.program, {QStringLiteral("--child"), run.kind});
        if (!process.waitForFinished(60000) || process.exitCode() != 0) {
            std::fprintf(stderr, "sample of %s failed: %s\n", qPrintable(run.label),
                         process.readAllStandardError().constData());
            return 1;
        }
        const QList<QByteArray> values = process.readAllStandardOutput().trimmed().split(' ');
        Samples &s = run.samples;
        s.main.push_back(values.value(0).toDouble());
        s.app.push_back(values.value(1).toDouble());
        s.loaded.push_back(values.value(2).toDouble());
        s.sync.push_back(values.value(3).toDouble());
        s.frame.push_back(values.value(4).toDouble());
        s.kib.push_back(values.value(5).toDouble());
        if (values.size() > 6) {
            ++s.told;
            s.multimedia += values.value(6).toInt();
        }
    }
    const Phases bare = runs[0].samples.medians(), copy = runs[1].samples.medians(), module = runs[2].samples.medians();
    const double bareKiB = median(runs[0].samples.kib), copyKiB = median(runs[1].samples.kib),
                 moduleKiB = median(runs[2].samples.kib);
    std::printf("start-up to first frame (median of %d): module %.1f ms, bare window %.1f ms, ratio %.2f\n", samples,
                module.frame, bare.frame, module.frame / bare.frame);
    std::printf("static copy of the page to first frame: module %.1f ms, static copy %.1f ms, ratio %.2f\n",
                module.frame, copy.frame, module.frame / copy.frame);
    std::printf("resident memory at first frame:        module %.0f KiB, bare window %.0f KiB, ratio %.2f\n", moduleKiB,
                bareKiB, moduleKiB / bareKiB);
    std::printf("static copy resident memory:           module %.0f KiB, static copy %.0f KiB, ratio %.2f\n", moduleKiB,
                copyKiB, moduleKiB / copyKiB);
    for (std::size_t i = 3; i < runs.size(); ++i) {
        const double frame = runs[i].samples.medians().frame, kib = median(runs[i].samples.kib);
        std::printf(
            "earlier build %s: %.1f ms (module/it %.2f, it/bare %.2f), %.0f KiB (module/it %.3f, it/bare %.2f)\n",
            qPrintable(runs[i].label), frame, module.frame / frame, frame / bare.frame, kib, moduleKiB / kib,
            kib / bareKiB);
    }
    for (const Run &run : runs)
        if (run.samples.told > 0)
            std::printf("Qt Multimedia mapped at the first frame: %s in %d of %d samples\n", qPrintable(run.label),
                        run.samples.multimedia, run.samples.told);
    // Where the time goes: each phase's length (medians of the moments, so they add up).
    std::printf("phases (ms)            libraries  app  page loaded  to first sync  to first frame\n");
    const auto row = [](const QString &name, const Phases &p) {
        std::printf("  %-20s %9.1f %4.1f %12.1f %14.1f %15.1f\n", qPrintable(name), p.main, p.app - p.main,
                    p.loaded - p.app, p.sync - p.loaded, p.frame - p.sync);
    };
    for (const Run &run : runs)
        row(run.label, run.samples.medians());
    return 0;
}
