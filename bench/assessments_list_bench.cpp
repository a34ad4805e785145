// The assessments page with 1,000 tiles (thumbnails through the download cache) scrolled from top
// to bottom at a steady speed, against a bare ListView of 1,000 rows of the same height with one
// image each, in the same run. The window's frames are timed while the list moves; prints the
// 95th percentile frame time of both and their ratio. Run it with a display (xvfb-run -a). A
// measurement, not a test.

#include "bench_support.h"
#include "channel/channel_name.h"
#include "channel/host_platform.h"
#include "channel/in_process_messenger.h"
#include "channel/method_channel.h"
#include "zuno/module.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace {

using zuno::bench::NoHost;

using Json = nlohmann::ordered_json;

constexpr int kTiles = 1000;
constexpr int kPictures = 50; // distinct thumbnail addresses, cycled over the tiles
constexpr qreal kStep = 24;   // pixels per frame: a steady scroll

// The assessments endpoints with kTiles single assessments, each with a thumbnail.
class Server
{
public:
    explicit Server(QByteArray picture) : picture_(picture.toStdString())
    {
        server_.Get("/api/v1/assessments", [this](const httplib::Request &, httplib::Response &res) {
            Json list = Json::array();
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
        server_.Get(R"(/thumb/\d+\.png)", [this](const httplib::Request &, httplib::Response &res) {
            res.set_content(picture_, "image/png");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    ~Server()
    {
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
    while (!done() && timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// Scrolls `list` from top to bottom by kStep per frame and returns the frame times (ms).
std::vector<double> scrollThrough(QQuickWindow &window, QQuickItem &list)
{
    std::vector<double> frames;
    QElapsedTimer clock;
    bool atEnd = false;
    qint64 last = -1;
    list.setProperty("contentY", list.property("originY"));
    const auto connection = QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&] {
        const qint64 now = clock.nsecsElapsed();
        if (last >= 0)
            frames.push_back((now - last) / 1e6);
        last = now;
        const qreal bottom =
            list.property("originY").toReal() + list.property("contentHeight").toReal() - list.height();
        const qreal next = std::min(bottom, list.property("contentY").toReal() + kStep);
        atEnd = next >= bottom;
        list.setProperty("contentY", next);
        window.update();
    });
    clock.start();
    window.update();
    spinUntil([&] { return atEnd; }, 120000);
    QObject::disconnect(connection);
    return frames;
}

double percentile95(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(v.size() * 0.95))];
}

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
    scrollThrough(window, *list); // fills the download cache
    const std::vector<double> moduleFrames = scrollThrough(window, *list);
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
    bare.show();
    spinUntil([&] { return bare.isExposed(); }, 10000);
    scrollThrough(bare, *bare.rootObject());
    const std::vector<double> bareFrames = scrollThrough(bare, *bare.rootObject());

    const double moduleP95 = percentile95(moduleFrames);
    const double bareP95 = percentile95(bareFrames);
    std::printf("assessments page, %d tiles: %zu frames, p95 %.2f ms\n", kTiles, moduleFrames.size(), moduleP95);
    std::printf("bare ListView, %d rows:    %zu frames, p95 %.2f ms\n", kTiles, bareFrames.size(), bareP95);
    std::printf("ratio (page / bare): %.2f (goal: at most 1.2)\n", bareP95 > 0 ? moduleP95 / bareP95 : 0.0);
    return 0;
}
