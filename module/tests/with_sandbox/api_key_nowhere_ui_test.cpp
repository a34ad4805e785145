#include "module_runtime.h"

#include "running_sandbox.h"
#include "support/async.h"
#include "support/fixture_server.h"
#include "support/recording_host.h"
#include "support/ui_harness.h"

#include <QDirIterator>
#include <QFile>
#include <QMutex>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>
#include <httplib.h>

using namespace zuno;
using zuno::test::FixtureResponse;
using zuno::test::FixtureServer;
using zuno::test::RecordedRequest;

namespace {

constexpr auto kKey = "KEY-zq9-only-in-the-header";

// Everything Qt and the module print while it lives, from any thread.
class PrintedLines
{
public:
    PrintedLines() : previous_(qInstallMessageHandler(&PrintedLines::record)) { instance() = this; }
    ~PrintedLines()
    {
        qInstallMessageHandler(previous_);
        instance() = nullptr;
    }
    QStringList lines() const
    {
        QMutexLocker lock(&mutex_);
        return lines_;
    }

private:
    static PrintedLines *&instance()
    {
        static PrintedLines *current = nullptr;
        return current;
    }
    static void record(QtMsgType, const QMessageLogContext &, const QString &text)
    {
        if (PrintedLines *self = instance()) {
            QMutexLocker lock(&self->mutex_);
            self->lines_ << text;
        }
    }
    QtMessageHandler previous_;
    mutable QMutex mutex_;
    QStringList lines_;
};

// The sandbox behind a recording front, so every address the module asked for is seen as sent.
class RecordingFront
{
public:
    explicit RecordingFront(int sandboxPort) : port_(sandboxPort)
    {
        front_.fallback([this](const RecordedRequest &r) { return forward(r); });
    }
    QString baseUrl() const { return front_.baseUrl(); }
    std::vector<RecordedRequest> requests() const { return front_.requests(); }

private:
    FixtureResponse forward(const RecordedRequest &r) const
    {
        httplib::Client client("127.0.0.1", port_);
        httplib::Headers headers;
        for (const auto &[name, value] : r.headers)
            if (name == "authorization" || name == "content-type")
                headers.emplace(name, value);
        const std::string target = r.query.empty() ? r.path : r.path + "?" + r.query;
        const auto result = r.method == "POST" ? client.Post(target, headers, r.body, r.header("content-type"))
                                               : client.Get(target, headers);
        if (!result)
            return FixtureResponse{502, "no sandbox"};
        return FixtureResponse{result->status, result->body, result->get_header_value("Content-Type")};
    }

    int port_;
    FixtureServer front_;
};

// Waits until the pages stopped asking the server for more.
void settle(const zuno::test::UiHarness &ui, const RecordingFront &front)
{
    for (int round = 0; round < 20; ++round) {
        const auto asked = front.requests().size();
        ui.waitUntil([] { return false; }, std::chrono::milliseconds(150));
        if (round > 0 && front.requests().size() == asked)
            return;
    }
}

// A visit through every landing and feature page with a key that is easy to find; afterwards
// nothing the module wrote holds it: no printed line, no file name or content in the cache
// directory, no address, no text on screen, nothing sent to the host.
TEST(ApiKeyNowhereTest, AWholeSessionLeavesTheKeyOnlyInTheRequestHeader)
{
    PrintedLines printed;
    QTemporaryDir cacheRoot;
    sandbox::test::RunningSandbox sandbox(kKey);
    ASSERT_TRUE(sandbox.sandbox().isListening());
    RecordingFront front(sandbox.sandbox().port());

    zuno::test::RecordingHost host;
    QStringList shown;
    {
        zuno::test::UiHarness ui;
        ModuleSettings settings;
        settings.cacheDirectory = cacheRoot.path() + QStringLiteral("/downloads");
        ModuleRuntime runtime(host.moduleMessenger(), host.platform(), settings, ui.engine());
        ASSERT_NE(ui.load(ModuleRuntime::rootUrl()), nullptr) << ui.errors().toStdString();

        const QString key = QString::fromLatin1(kKey);
        const std::vector<QString> pages = {
            QStringLiteral(R"("startingPage": "directory")"),
            QStringLiteral(R"("startingPage": "assessments")"),
            QStringLiteral(R"("startingPage": "assessment", "assessmentId": 1)"),
            QStringLiteral(R"("startingPage": "prescriptions")"),
            QStringLiteral(R"("startingPage": "minis")"),
            QStringLiteral(R"("startingPage": "session-builder")"),
            QStringLiteral(R"("startingPage": "movement-health-dashboard")"),
            QStringLiteral(R"("startingPage": "relief", "reliefId": 1)"),
        };
        for (const QString &page : pages) {
            SCOPED_TRACE(page.toStdString());
            // No theme in the message: the theme is fetched with the key too.
            zuno::test::runTask(
                host.callModule(QStringLiteral("getResult"),
                                QStringLiteral(R"({"apiKey": "%1", "userId": "user-1", "apiBaseUrl": "%2", %3})")
                                    .arg(key, front.baseUrl(), page)));
            settle(ui, front);
            shown << ui.visibleTexts();
        }
        // A wrong key: every request is refused, and the failures are what the pages show.
        zuno::test::runTask(
            host.callModule(QStringLiteral("getResult"),
                            QStringLiteral(R"({"apiKey": "%1-wrong", "userId": "user-1", "apiBaseUrl": "%2",)"
                                           R"( "startingPage": "assessments"})")
                                .arg(key, front.baseUrl())));
        settle(ui, front);
        shown << ui.visibleTexts();
        ui.unload();
    }
    // Picture loads still on their way end now (their cache went with the module), so nothing is
    // left suspended when the process ends.
    for (int round = 0; round < 5; ++round) {
        zuno::test::processEvents(20);
        QThread::msleep(20);
    }

    const auto requests = front.requests();
    ASSERT_GT(requests.size(), 8u) << "the visit reached the server";
    bool sawTheKeyInAHeader = false;
    for (const auto &r : requests) {
        SCOPED_TRACE(r.method + " " + r.path);
        EXPECT_EQ((r.path + "?" + r.query).find(kKey), std::string::npos) << "the key is never in an address";
        EXPECT_EQ(r.body.find(kKey), std::string::npos) << "nor in a request body";
        sawTheKeyInAHeader = sawTheKeyInAHeader || r.header("authorization") == std::string("Apikey ") + kKey;
    }
    EXPECT_TRUE(sawTheKeyInAHeader);

    const QString key = QString::fromLatin1(kKey);
    for (const QString &line : printed.lines())
        EXPECT_FALSE(line.contains(key)) << "printed: " << line.toStdString();
    for (const QString &text : shown)
        EXPECT_FALSE(text.contains(key)) << "shown: " << text.toStdString();
    for (const auto &call : host.calls())
        EXPECT_FALSE(call.argument.toString().contains(key)) << "sent to the host";

    int files = 0;
    QDirIterator it(cacheRoot.path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        ++files;
        EXPECT_FALSE(path.contains(key)) << path.toStdString();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_FALSE(file.readAll().contains(kKey)) << "in the content of " << path.toStdString();
    }
    EXPECT_GT(files, 0) << "the visit downloaded pictures or videos into the cache";
}

} // namespace
