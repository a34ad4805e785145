/*
 * Loads QML Image elements through CachedImageProvider, backed by a real DownloadCache and a
 * loopback server, and checks what the Image, the server and the cache directory end up with. The
 * tests that load pictures first script the server's answer, then create an Image and run the
 * event loop until its status settles or a request arrives. decodeSize() is checked by itself with
 * a table of sizes, without engine or server.
 */
#include "cache/cached_image_provider.h"
#include "cache_fixture.h"

#include <QBuffer>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QThread>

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

} // namespace
