#include "cache/cached_image_provider.h"
#include "cache_fixture.h"
#include "support/held_answers.h"

#include <QBuffer>
#include <QImage>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickImageResponse>
#include <QQuickItem>
#include <QThread>

#include <algorithm>
#include <atomic>

#include <gtest/gtest.h>

using namespace zuno;
using namespace zuno::test;

namespace {

// Image.status values.
constexpr int kReady = 1;
constexpr int kLoading = 2;
constexpr int kError = 3;

// A single-colour picture: the tests look at its dimensions, not its pixels.
std::string pngBytes(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(QColor(200, 30, 40));
    QByteArray bytes;
    // QBuffer writes straight into `bytes`, so the data is complete once save() returns.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

// The provider and the test bodies share one cache, so a test can look up what an Image caused to
// be stored.
class CachedImageProviderTest : public CacheFixture
{
protected:
    CachedImageProviderTest()
    {
        cache = makeCache();
        // The engine takes ownership of the provider, so it is not deleted here.
        engine.addImageProvider(QString::fromLatin1(CachedImageProvider::kProviderId), new CachedImageProvider(cache));
    }

    // An Image showing the URL through the provider, the way the views do it.
    std::unique_ptr<QObject> showImage(const QUrl &imageUrl)
    {
        QQmlComponent component(&engine);
        component.setData(
            QByteArrayLiteral("import QtQuick\n"
                              "Image { property string address\n"
                              "  source: address ? \"image://zunocache/\" + encodeURIComponent(address) : \"\" }"),
            QUrl(QStringLiteral("qrc:/CachedImageTest.qml")));
        // A gtest ASSERT cannot be used in a function that returns a value, so the failure is
        // recorded here and the caller stops on the null pointer.
        if (!component.isReady()) {
            ADD_FAILURE() << component.errorString().toStdString();
            return nullptr;
        }
        // The address is set as an initial property, so the source binding sees it when the Image
        // starts to load.
        std::unique_ptr<QObject> image(component.createWithInitialProperties({{"address", imageUrl.toString()}}));
        EXPECT_TRUE(image) << component.errorString().toStdString();
        return image;
    }

    // Settled means anything but loading, so callers compare the result with the status they
    // expect. If the wait gives up, a failure is recorded and the status is returned as it stands.
    static int statusWhenSettled(QObject &image)
    {
        EXPECT_TRUE(waitUntil([&] { return image.property("status").toInt() != kLoading; }));
        return image.property("status").toInt();
    }

    // Declared before the engine, so the engine and its provider are destroyed first.
    std::shared_ptr<DownloadCache> cache;
    QQmlEngine engine;
};

TEST_F(CachedImageProviderTest, ShowsAServedPngAndKeepsItInTheCache)
{
    server.fallback([](const RecordedRequest &) {
        FixtureResponse response;
        response.body = pngBytes(6, 4);
        response.contentType = "image/png";
        return response;
    });
    // Query text and escapes must reach the server as they were, not decoded twice.
    const QUrl picture = url("/images/tile%20one.png?v=2&name=a%26b");
    auto image = showImage(picture);
    ASSERT_TRUE(image);
    ASSERT_EQ(statusWhenSettled(*image), kReady);
    EXPECT_EQ(image->property("implicitWidth").toReal(), 6.0);
    EXPECT_EQ(image->property("implicitHeight").toReal(), 4.0);

    ASSERT_EQ(server.requestCount(), 1u);
    const auto request = server.requests().at(0);
    // One decoding too many would turn a%26b into a&b and so split off a second parameter.
    EXPECT_EQ(request.path, "/images/tile%20one.png");
    EXPECT_EQ(request.query, "v=2&name=a%26b");
    EXPECT_TRUE(runTask(cache->lookup(picture)).has_value());
}

TEST_F(CachedImageProviderTest, FailedDownloadOrUndecodableFileIsAnError)
{
    server.on("GET", "/missing.png", FixtureResponse{404, "{}"});
    // The download itself succeeds and claims to be a PNG; only decoding the bytes can fail.
    server.on("GET", "/not-an-image.png", FixtureResponse{200, "plain text, not a picture", "image/png"});
    for (const char *path : {"/missing.png", "/not-an-image.png"}) {
        SCOPED_TRACE(path);
        auto image = showImage(url(path));
        ASSERT_TRUE(image);
        EXPECT_EQ(statusWhenSettled(*image), kError);
    }
}

// Decoded just large enough to cover the box the Image asks for, never larger than the picture.
TEST(DecodeSizeTest, CoversTheRequestedBoxAndNeverScalesUp)
{
    struct Case
    {
        // A requested side of 0 sets no bound, and -1 by -1 sets none at all.
        QSize original, requested, expected;
    };
    // The larger of the two side ratios wins, capped at 1. For 400x200 in 100x100 they are 0.25
    // and 0.5, so 0.5 gives 200x100; for 800x800 they are 2 and 4, so the size stays as it is.
    const std::vector<Case> cases = {
        {{400, 200}, {100, 100}, {200, 100}}, // cropped to a square: the height must cover it
        {{400, 200}, {100, 0}, {100, 50}},    // one bound: the other follows the aspect ratio
        {{400, 200}, {0, 50}, {100, 50}},
        {{400, 200}, {0, 0}, {400, 200}}, // no bounds: as it is
        {{400, 200}, {800, 800}, {400, 200}},
        {{400, 200}, {-1, -1}, {400, 200}},
        {{3, 1}, {1, 0}, {1, 1}}, // never below one pixel
    };
    for (const auto &c : cases)
        EXPECT_EQ(decodeSize(c.original, c.requested), c.expected)
            << c.original.width() << "x" << c.original.height() << " in " << c.requested.width() << "x"
            << c.requested.height();
}

TEST_F(CachedImageProviderTest, DecodesAtTheSourceSize)
{
    server.fallback([](const RecordedRequest &) {
        FixtureResponse response;
        response.body = pngBytes(60, 40);
        response.contentType = "image/png";
        return response;
    });
    QQmlComponent component(&engine);
    component.setData(QByteArrayLiteral("import QtQuick\n"
                                        "Image { property string address; sourceSize: Qt.size(6, 6)\n"
                                        "  source: \"image://zunocache/\" + encodeURIComponent(address) }"),
                      QUrl(QStringLiteral("qrc:/SizedImageTest.qml")));
    std::unique_ptr<QObject> image(component.createWithInitialProperties({{"address", url("/big.png").toString()}}));
    ASSERT_TRUE(image) << component.errorString().toStdString();
    ASSERT_EQ(statusWhenSettled(*image), kReady);
    // 60x40 must cover 6x6: the ratios are 0.1 and 0.15, and the larger one gives 9x6.
    EXPECT_EQ(image->property("implicitWidth").toReal(), 9.0);
    EXPECT_EQ(image->property("implicitHeight").toReal(), 6.0);
}

// A picture that goes away while it downloads (a tile scrolled out of a list) stops its
// download when nobody else waits for it; one that a background download wants goes on.
TEST_F(CachedImageProviderTest, PictureThatGoesAwayStopsItsDownload)
{
    server.fallback([](const RecordedRequest &) {
        FixtureResponse response;
        response.body = pngBytes(6, 4);
        response.contentType = "image/png";
        // Long enough for the Image to be destroyed while its download is still waiting for the
        // answer.
        response.delayMs = 600;
        return response;
    });
    for (const bool alsoInBackground : {false, true}) {
        SCOPED_TRACE(alsoInBackground ? "also wanted in the background" : "wanted by the picture alone");
        const QUrl picture = url(alsoInBackground ? "/kept.png" : "/dropped.png");
        // Both passes use the same server, so requests are counted from here.
        const auto before = server.requestCount();
        auto image = showImage(picture);
        ASSERT_TRUE(image);
        // The request must have reached the server first, or there would be no running download to
        // stop.
        ASSERT_TRUE(waitUntil([&] { return server.requestCount() == before + 1; }));
        // The background download joins before the Image goes, so the download is never without
        // someone waiting for it.
        if (alsoInBackground)
            cache->downloadInBackground(picture);
        image.reset();
        processEvents(20);
        // Longer than the server's 600 ms delay: a download that had not stopped would have its
        // answer by now, and the lookup below would find the file.
        QThread::msleep(800);
        processEvents(20);
        if (alsoInBackground) {
            ASSERT_TRUE(waitUntil([&] { return runTask(cache->lookup(picture)).has_value(); }));
        } else {
            EXPECT_EQ(runTask(cache->lookup(picture)), std::nullopt);
        }
    }
    // The one file is the picture kept by the second pass; the dropped one left nothing behind.
    EXPECT_EQ(filesBelowRoot().size(), 1) << "no partial file is left";
}

// Who deletes a picture response. Qt's image reader asks for it on its own thread and deletes it
// once it hears `finished`, cancelled or not; the provider must leave that to it, whatever the
// order of cancel, download, decode and finish. Only when the reader went away (its engine was
// destroyed) is the response left to delete itself.
void deliverDeferredDeletes()
{
    for (int turn = 0; turn < 5; ++turn) {
        processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QThread::msleep(5);
    }
}

class ResponseOwnershipTest : public CachedImageProviderTest
{
protected:
    // Stands in for Qt's reader: a thread that asks for a picture, hears `finished` there and then
    // deletes the response, as QQuickPixmapReader does. `hold` keeps it busy, so a test can act
    // between `finished` and the delete.
    struct Reader
    {
        Reader()
        {
            receiver = new QObject;
            receiver->moveToThread(&thread);
            thread.start();
        }
        ~Reader()
        {
            release();
            if (receiver)
                QMetaObject::invokeMethod(
                    receiver, [r = receiver] { delete r; }, Qt::BlockingQueuedConnection);
            thread.quit();
            thread.wait();
        }

        QQuickImageResponse *request(QQuickAsyncImageProvider &provider, const QUrl &picture)
        {
            QQuickImageResponse *response = nullptr;
            QMetaObject::invokeMethod(
                receiver,
                [&] {
                    response = provider.requestImageResponse(
                        QString::fromLatin1(QUrl::toPercentEncoding(picture.toString())), QSize());
                    QObject::connect(response, &QObject::destroyed, [d = destroyed] { d->fetch_add(1); });
                    QObject::connect(response, &QQuickImageResponse::finished, receiver, [response, h = heard] {
                        h->fetch_add(1);
                        response->deleteLater();
                    });
                },
                Qt::BlockingQueuedConnection);
            return response;
        }

        void hold()
        {
            held.store(true);
            QMetaObject::invokeMethod(receiver, [this] {
                while (held.load())
                    QThread::msleep(1);
            });
        }
        void release() { held.store(false); }

        // The reader going with its engine: its connections go with it.
        void vanish()
        {
            QMetaObject::invokeMethod(
                receiver, [r = receiver] { delete r; }, Qt::BlockingQueuedConnection);
            receiver = nullptr;
        }

        QThread thread;
        QObject *receiver = nullptr;
        std::atomic<bool> held{false};
        std::shared_ptr<std::atomic<int>> heard = std::make_shared<std::atomic<int>>(0);
        std::shared_ptr<std::atomic<int>> destroyed = std::make_shared<std::atomic<int>>(0);
    };

    // Two tasks that keep both decoding threads busy until `open` is set.
    static void holdDecoding(std::shared_ptr<std::atomic<bool>> open)
    {
        for (int i = 0; i < imageDecodingPool().maxThreadCount(); ++i)
            imageDecodingPool().start([open] {
                while (!open->load())
                    QThread::msleep(1);
            });
    }

    CachedImageProvider provider{cache};
};

enum class CancelAt { Never, WhileDownloading, WhileDecodeWaits, AfterFinished };

class ResponseCancelTest : public ResponseOwnershipTest, public ::testing::WithParamInterface<CancelAt>
{};

TEST_P(ResponseCancelTest, ReaderDeletesTheResponseOnceAfterFinished)
{
    HeldAnswers answers;
    FixtureResponse png{200, pngBytes(8, 8), "image/png"};
    server.on("GET", "/held.png", answers.answer(png));
    server.on("GET", "/cached.png", png);
    const CancelAt at = GetParam();
    const QUrl picture = url(at == CancelAt::WhileDownloading ? "/held.png" : "/cached.png");
    if (at == CancelAt::WhileDecodeWaits)
        runTask(cache->fetch(picture));
    else
        answers.release();

    Reader reader;
    auto decodingOpen = std::make_shared<std::atomic<bool>>(false);
    if (at == CancelAt::WhileDecodeWaits)
        holdDecoding(decodingOpen);
    QPointer<QQuickImageResponse> response = reader.request(provider, picture);
    ASSERT_TRUE(response);
    // Before this thread runs the load: `finished` then waits at the reader until the checks below.
    reader.hold();
    int finishedSeen = 0;
    QObject::connect(response.data(), &QQuickImageResponse::finished, [&] { ++finishedSeen; });

    switch (at) {
    case CancelAt::Never:
        break;
    case CancelAt::WhileDownloading:
        ASSERT_TRUE(waitUntil([&] { return server.requestCount() == 1; }));
        response->cancel();
        break;
    case CancelAt::WhileDecodeWaits:
        // The lookup finds the file and hands it to the held decoders.
        waitUntil([] { return false; }, std::chrono::milliseconds(100));
        response->cancel();
        decodingOpen->store(true);
        break;
    case CancelAt::AfterFinished:
        ASSERT_TRUE(waitUntil([&] { return finishedSeen == 1; }));
        response->cancel();
        break;
    }
    decodingOpen->store(true);
    ASSERT_TRUE(waitUntil([&] { return finishedSeen == 1; }));
    deliverDeferredDeletes();
    EXPECT_TRUE(response) << "deleted before its reader heard `finished`";
    EXPECT_EQ(reader.destroyed->load(), 0);

    reader.release();
    ASSERT_TRUE(waitUntil([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return reader.destroyed->load() > 0;
    }));
    deliverDeferredDeletes();
    EXPECT_EQ(finishedSeen, 1);
    EXPECT_EQ(reader.heard->load(), 1);
    EXPECT_EQ(reader.destroyed->load(), 1);
}

INSTANTIATE_TEST_SUITE_P(Orders, ResponseCancelTest,
                         ::testing::Values(CancelAt::Never, CancelAt::WhileDownloading, CancelAt::WhileDecodeWaits,
                                           CancelAt::AfterFinished),
                         [](const auto &info) {
                             switch (info.param) {
                             case CancelAt::Never:
                                 return "NotCancelled";
                             case CancelAt::WhileDownloading:
                                 return "CancelledWhileDownloading";
                             case CancelAt::WhileDecodeWaits:
                                 return "CancelledWhileTheDecodeWaits";
                             case CancelAt::AfterFinished:
                                 return "CancelledAfterFinished";
                             }
                             return "";
                         });

// The engine went while the picture downloaded: Qt cancelled it and nobody will delete it but
// itself, once it finished.
TEST_F(ResponseOwnershipTest, ResponseWhoseReaderWentDeletesItselfOnce)
{
    HeldAnswers answers;
    server.on("GET", "/held.png", answers.answer(FixtureResponse{200, pngBytes(8, 8), "image/png"}));
    Reader reader;
    QPointer<QQuickImageResponse> response = reader.request(provider, url("/held.png"));
    ASSERT_TRUE(waitUntil([&] { return server.requestCount() == 1; }));
    response->cancel();
    reader.vanish();
    answers.release();
    ASSERT_TRUE(waitUntil([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return !response;
    }));
    deliverDeferredDeletes();
    EXPECT_EQ(reader.destroyed->load(), 1);
    EXPECT_EQ(reader.heard->load(), 0);
}

// The same through Qt's own reader: pictures shown and dropped at every stage, then the engine
// destroyed while some still load. Every response made is deleted once (ASan and LeakSanitizer
// watch the rest).
TEST_F(CachedImageProviderTest, ResponsesOfQtsReaderAreDeletedOnceWhateverGoesFirst)
{
    struct CountingProvider : CachedImageProvider
    {
        using CachedImageProvider::CachedImageProvider;
        QQuickImageResponse *requestImageResponse(const QString &id, const QSize &size) override
        {
            QQuickImageResponse *response = CachedImageProvider::requestImageResponse(id, size);
            made->fetch_add(1);
            QObject::connect(response, &QObject::destroyed, [g = gone] { g->fetch_add(1); });
            return response;
        }
        std::shared_ptr<std::atomic<int>> made = std::make_shared<std::atomic<int>>(0);
        std::shared_ptr<std::atomic<int>> gone = std::make_shared<std::atomic<int>>(0);
    };
    HeldAnswers answers;
    server.on("GET", "/held.png", answers.answer(FixtureResponse{200, pngBytes(8, 8), "image/png"}));
    server.fallback([](const RecordedRequest &request) {
        FixtureResponse response{200, pngBytes(16, 16), "image/png"};
        response.delayMs = request.path == "/slow.png" ? 30 : 0;
        return response;
    });
    auto made = std::make_shared<std::atomic<int>>(0);
    auto gone = std::make_shared<std::atomic<int>>(0);
    {
        QQmlEngine ownEngine;
        auto *counting = new CountingProvider(cache);
        made = counting->made;
        gone = counting->gone;
        ownEngine.addImageProvider(QString::fromLatin1(CachedImageProvider::kProviderId), counting);
        QQmlComponent component(&ownEngine);
        component.setData(QByteArrayLiteral("import QtQuick\n"
                                            "Image { property string address; cache: false\n"
                                            "  source: address ? \"image://zunocache/\" + encodeURIComponent(address) "
                                            ": \"\" }"),
                          QUrl(QStringLiteral("qrc:/ChurnImage.qml")));
        ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
        const QStringList addresses = {url("/a.png").toString(), url("/slow.png").toString(), url("/b.png").toString()};
        for (int round = 0; round < 40; ++round) {
            std::unique_ptr<QObject> image(
                component.createWithInitialProperties({{"address", addresses.at(round % addresses.size())}}));
            ASSERT_TRUE(image);
            // Dropped at once, after a turn or two, or once shown.
            if (round % 4 == 1)
                processEvents(1);
            else if (round % 4 == 2)
                waitUntil([] { return false; }, std::chrono::milliseconds(15));
            else if (round % 4 == 3)
                statusWhenSettled(*image);
        }
        std::unique_ptr<QObject> waiting(
            component.createWithInitialProperties({{"address", url("/held.png").toString()}}));
        ASSERT_TRUE(waitUntil([&] {
            const auto seen = server.requests();
            return std::any_of(seen.begin(), seen.end(), [](const auto &r) { return r.path == "/held.png"; });
        }));
        waiting.reset();
    } // the engine goes while /held.png is still downloading
    answers.release();
    EXPECT_TRUE(waitUntil([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return gone->load() == made->load();
    })) << gone->load()
        << " of " << made->load() << " responses deleted";
    deliverDeferredDeletes();
    EXPECT_EQ(gone->load(), made->load());
    EXPECT_GT(made->load(), 0);
}

} // namespace
