// The assessments page with 1,000 tiles (thumbnails through the download cache) scrolled from top
// to bottom at a steady speed, against a bare ListView of 1,000 rows of the same height with one
// image each, in the same run. The window's frames are timed while the list moves; prints the
// 95th percentile frame time of both and their ratio. A static copy of the page (its look in
// plain QML, bench/static_copy) is the second baseline: the page against it is what the
// module's machinery costs, the copy against the bare list what the look costs. Run it with a
// display (xvfb-run -a); its argument is the number of rounds (3). A measurement, not a test.

#include "bench_support.h"
#include "channel/channel_name.h"
#include "channel/host_platform.h"
#include "channel/in_process_messenger.h"
#include "channel/method_channel.h"
#include "zuno/module.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace {

using zuno::bench::NoHost;

using Json = nlohmann::ordered_json;

// The QML in kBaseline repeats this number as a literal, so change both together. main also waits
// for at least this many rows before it starts scrolling.
constexpr int kTiles = 1000;
constexpr int kPictures = 50; // distinct thumbnail addresses, cycled over the tiles
// In the baseline, 1000 rows of 110 px less a view of 812 px leave 109188 px to travel, which is
// 4550 frames. At 60 frames per second that takes about 76 s, inside the 120 s limit of
// scrollThrough; a much smaller step would hit the limit before the end.
constexpr qreal kStep = 24;   // pixels per frame: a steady scroll

// The assessments endpoints with kTiles single assessments, each with a thumbnail.
class Server
{
public:
    // The handlers capture `this`, so the object has to stay at one address while the thread runs.
    explicit Server(QByteArray picture) : picture_(picture.toStdString())
    {
        server_.Get("/api/v1/assessments", [this](const httplib::Request &, httplib::Response &res) {
            Json list = Json::array();
            // Ids run from 1 to 1000 and `i % kPictures` from 0 to 49, so 20 tiles share each
            // thumbnail address. base() is called per request, when port_ is already set.
            for (int i = 1; i <= kTiles; ++i)
                list.push_back({{"id", i},
                                {"partner_id", 1},
                                {"label", "Assessment " + std::to_string(i)},
                                {"assessment_thumbnail", base() + "/thumb/" + std::to_string(i % kPictures) + ".png"},
                                {"assessment_type", "Multiple Choice"},
                                {"cues", Json::array()},
                                {"description", "A short description of assessment " + std::to_string(i) +
                                                    " that takes two lines on the tile."},
                                {"available_assessment_values", Json::array()},
                                {"is_bilateral", false}});
            res.set_content(Json{{"result", list}}.dump(), "application/json");
        });
        server_.Get("/api/v1/assessment_values", [](const httplib::Request &, httplib::Response &res) {
            res.set_content(R"({"result": []})", "application/json");
        });
        server_.Get("/api/v1/assessments_dimensions", [](const httplib::Request &, httplib::Response &res) {
            res.set_content(R"({"result": {"assessment_series": [], "assessment_categories": []}})",
                            "application/json");
        });
        // The number in the path is ignored: the addresses differ, but the bytes are the same, so
        // each thumbnail costs the same to decode.
        server_.Get(R"(/thumb/\d+\.png)", [this](const httplib::Request &, httplib::Response &res) {
            res.set_content(picture_, "image/png");
        });
        // Binding happens here and not in the thread, so the port picked by the system is known
        // before the constructor returns and base() can be used at once.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    ~Server()
    {
        // stop() makes listen_after_bind() return, which lets join() finish. Without the join,
        // destroying a running std::thread would terminate the program.
        server_.stop();
        thread_.join();
    }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    httplib::Server server_;
    std::string picture_;
    int port_ = 0;
    std::thread thread_;
};

// The fonts the module registers, for the static copy.
void registerFonts()
{
    const QDir fonts(QStringLiteral(ZUNO_ASSETS_DIR "/fonts"));
    for (const QString &file : fonts.entryList({QStringLiteral("*.ttf")}, QDir::Files))
        QFontDatabase::addApplicationFont(fonts.filePath(file));
}

// Depth-first search over visual children, because items made by a view hang in the item tree and
// need not be QObject children of it. The first match wins; a null item gives null.
QQuickItem *findItem(QQuickItem *item, const QString &objectName)
{
    if (!item)
        return nullptr;
    if (item->objectName() == objectName)
        return item;
    for (QQuickItem *child : item->childItems())
        if (QQuickItem *found = findItem(child, objectName))
            return found;
    return nullptr;
}

// Runs the event loop until `done` holds (or the time is up).
bool spinUntil(const std::function<bool()> &done, int ms = 60000)
{
    QElapsedTimer timer;
    timer.start();
    // The call returns after 20 ms or as soon as no event is pending, so this loop polls and does
    // not sleep between checks.
    while (!done() && timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Asked once more, so a condition met during the last pass still counts as success after the
    // time is up.
    return done();
}

// Scrolls `list` from top to bottom by kStep per frame and returns the frame times (ms).
std::vector<double> scrollThrough(QQuickWindow &window, QQuickItem &list)
{
    std::vector<double> frames;
    QElapsedTimer clock;
    bool atEnd = false;
    qint64 last = -1;
    // A ListView's content need not begin at 0, so the top is originY.
    list.setProperty("contentY", list.property("originY"));
    // The window as context makes the lambda run in the window's thread, where the list may be
    // changed, even when another thread renders.
    const auto connection = QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&] {
        const qint64 now = clock.nsecsElapsed();
        // The first frame only sets the starting point, so n frames give n - 1 times.
        if (last >= 0)
            frames.push_back((now - last) / 1e6);
        last = now;
        // Worked out again on each frame, because a ListView estimates its content height and
        // origin from the delegates it has made and corrects them while it moves.
        const qreal bottom =
            list.property("originY").toReal() + list.property("contentHeight").toReal() - list.height();
        const qreal next = std::min(bottom, list.property("contentY").toReal() + kStep);
        atEnd = next >= bottom;
        list.setProperty("contentY", next);
        // Each frame asks for the next one; without this the chain of frameSwapped signals could
        // stop before the bottom.
        window.update();
    });
    clock.start();
    window.update();
    // When the limit runs out first, the times collected so far are returned as they are.
    spinUntil([&] { return atEnd; }, 120000);
    QObject::disconnect(connection);
    return frames;
}

double processCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double percentile95(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    // With 100 samples this takes index 95, the 96th smallest; with 10 it takes index 9, the
    // largest.
    return v[std::min(v.size() - 1, static_cast<std::size_t>(v.size() * 0.95))];
}

// The delegate is 110 px high to match a tile. The Text sits inside the Rectangle, so
// `parent.parent` is the delegate that holds `index`.
const char *kBaseline = R"(
import QtQuick
ListView {
    id: list
    objectName: "baseline-list"
    property url imageUrl
    model: 1000
    clip: true
    delegate: Item {
        required property int index
        width: list.width
        height: 110
        Rectangle {
            x: 24; y: 6; width: parent.width - 48; height: 98; radius: 20; color: "#F8F4EE"
            Image { x: 8; y: 8; width: 82; height: 82; source: list.imageUrl; fillMode: Image.PreserveAspectFit; asynchronous: true }
            Text { x: 102; y: 24; text: "Assessment " + (parent.parent.index + 1); font.pixelSize: 16 }
        }
    }
}
)";

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const int rounds = argc >= 2 ? std::max(1, QByteArray(argv[1]).toInt()) : 3;
    QFile pictureFile(QStringLiteral(ZUNO_ASSETS_DIR "/assessments_thumbnail.png"));
    if (!pictureFile.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "no picture\n");
        return 1;
    }
    Server server(pictureFile.readAll());

    // The module, opened on the assessments page.
    zuno::InProcessMessengerPair pair;
    NoHost host;
    zuno::MethodChannel channel(QString(zuno::kResultChannelName), pair.hostSide());
    zuno::ZunoModule module(pair.moduleSide(), host);
    QQuickWindow &window = module.window();
    window.resize(375, 812);
    window.show();
    const QString config = QStringLiteral(R"({"apiKey": "k", "userId": "bench", "apiBaseUrl": "%1",)"
                                          R"( "startingPage": "assessments", "theme": {}})")
                               .arg(QString::fromStdString(server.base()));
    const auto configured = channel.invokeMethod(QStringLiteral("getResult"), config);
    QQuickItem *list = nullptr;
    const bool loaded = spinUntil([&] {
        list = findItem(window.contentItem(), QStringLiteral("assessments-list"));
        return list && list->isVisible() && list->property("count").toInt() >= kTiles;
    });
    if (!loaded) {
        std::fprintf(stderr, "the assessments list did not load (%d rows)\n",
                     list ? list->property("count").toInt() : -1);
        return 1;
    }
    window.hide();

    QQuickView bare;
    bare.setResizeMode(QQuickView::SizeRootObjectToView);
    bare.resize(375, 812);
    bare.setInitialProperties({{QStringLiteral("imageUrl"),
                                QUrl::fromLocalFile(QStringLiteral(ZUNO_ASSETS_DIR "/assessments_thumbnail.png"))}});
    QTemporaryDir dir;
    QFile qml(dir.filePath(QStringLiteral("baseline.qml")));
    qml.open(QIODevice::WriteOnly);
    qml.write(kBaseline);
    qml.close();
    bare.setSource(QUrl::fromLocalFile(qml.fileName()));

    // The static copy: the page's look in plain QML, its pictures as files on disk.
    registerFonts();
    QVariantList pictures;
    for (int i = 0; i < kPictures; ++i) {
        const QString path = dir.filePath(QStringLiteral("thumb-%1.png").arg(i));
        QFile::copy(pictureFile.fileName(), path);
        pictures.push_back(QUrl::fromLocalFile(path));
    }
    QQuickView copy;
    copy.setResizeMode(QQuickView::SizeRootObjectToView);
    copy.resize(375, 812);
    copy.setInitialProperties({{QStringLiteral("assets"), QUrl::fromLocalFile(QStringLiteral(ZUNO_ASSETS_DIR))},
                               {QStringLiteral("pictures"), pictures}});
    copy.setSource(QUrl::fromLocalFile(QStringLiteral(ZUNO_BENCH_DIR "/static_copy/AssessmentsStatic.qml")));
    QQuickItem *copyList = findItem(copy.rootObject(), QStringLiteral("static-list"));
    if (!copyList) {
        std::fprintf(stderr, "the static copy did not load\n");
        return 1;
    }

    struct Subject
    {
        QQuickWindow *window;
        QQuickItem *list;
        std::vector<double> p95s; // one per round
        std::size_t frames = 0;
        double cpuMs = 0; // the process's CPU time (all threads) over the counted passes
    };
    Subject subjects[] = {{&window, list, {}, 0, 0}, {&bare, bare.rootObject(), {}, 0, 0}, {&copy, copyList, {}, 0, 0}};
    // The three alternate, round after round, so that a change of the machine's load falls on
    // all of them alike; the first pass of each fills its caches and is not counted.
    for (int round = 0; round <= rounds; ++round) {
        for (Subject &subject : subjects) {
            subject.window->show();
            spinUntil([&] { return subject.window->isExposed(); }, 10000);
            const double cpuBefore = processCpuMs();
            const std::vector<double> frames = scrollThrough(*subject.window, *subject.list);
            if (round > 0) {
                subject.p95s.push_back(percentile95(frames));
                subject.frames += frames.size();
                subject.cpuMs += processCpuMs() - cpuBefore;
            }
            subject.window->hide();
        }
    }
    if (const QString grab = qEnvironmentVariable("ZUNO_BENCH_GRAB"); !grab.isEmpty()) {
        const char *names[] = {"module", "bare", "static"};
        for (int i = 0; i < 3; ++i) {
            subjects[i].window->show();
            subjects[i].list->setProperty("contentY", subjects[i].list->property("originY"));
            spinUntil([] { return false; }, 300);
            subjects[i].window->grabWindow().save(grab + QStringLiteral("/assessments-%1.png").arg(names[i]));
            subjects[i].window->hide();
        }
    }

    const double moduleP95 = median(subjects[0].p95s);
    const double bareP95 = median(subjects[1].p95s);
    const double copyP95 = median(subjects[2].p95s);
    std::printf("p95 frame times, median of %d rounds of scrolling through %d tiles:\n", rounds, kTiles);
    std::printf("  assessments page: %.2f ms (%zu frames)\n", moduleP95, subjects[0].frames);
    std::printf("  bare ListView:    %.2f ms (%zu frames)\n", bareP95, subjects[1].frames);
    std::printf("  static copy:      %.2f ms (%zu frames)\n", copyP95, subjects[2].frames);
    std::printf("ratio (page / bare): %.2f (goal: at most 1.2)\n", bareP95 > 0 ? moduleP95 / bareP95 : 0.0);
    // CPU time per frame, all threads: the work itself, which a loaded machine stretches less.
    const auto cpuPerFrame = [](const Subject &s) { return s.frames ? s.cpuMs / s.frames : 0.0; };
    std::printf("CPU per frame: page %.2f ms, bare %.2f ms, static copy %.2f ms; page / static copy %.2f\n",
                cpuPerFrame(subjects[0]), cpuPerFrame(subjects[1]), cpuPerFrame(subjects[2]),
                cpuPerFrame(subjects[2]) > 0 ? cpuPerFrame(subjects[0]) / cpuPerFrame(subjects[2]) : 0.0);
    std::printf("static copy of the page, ratio %.2f (goal: at most 1.1)\n", copyP95 > 0 ? moduleP95 / copyP95 : 0.0);
    return 0;
}
