#pragma once

#include "cache/download_cache_provider.h"
#include "common_controls/video/video_providers.h"
#include "common_controls/view_images.h"
#include "features/assessment/view/assessment_record.h"
#include "navigation/navigator_provider.h"
#include "net/network_provider.h"
#include "qml/platform_qml.h"
#include "root/views.h"

#include "support/async.h"
#include "support/fixture_server.h"
#include "support/ui_harness.h"

#include <QFile>
#include <QQmlContext>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace zuno::test {

// What a request for a file of `size` bytes gets: the whole file, or the part of a Range header.
inline qint64 bytesAsked(const RecordedRequest &request, qint64 size)
{
    const QString range = QString::fromStdString(request.header("range"));
    if (!range.startsWith(QStringLiteral("bytes=")))
        return size;
    const QStringList ends = range.mid(6).split(QLatin1Char('-'));
    const qint64 first = ends.value(0).toLongLong();
    const qint64 last = ends.value(1).isEmpty() ? size - 1 : std::min(size - 1, ends.value(1).toLongLong());
    return std::max<qint64>(0, last - first + 1);
}

inline QByteArray sampleClip(const char *name = "exercise-cat-cow.mp4")
{
    QFile file(QStringLiteral(ZUNO_SAMPLE_MEDIA_DIR "/") + QString::fromLatin1(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A clip the fixture serves: its path, its sample file and its length in whole seconds.
struct SampleClip
{
    const char *path;
    const char *file;
    int seconds;
};
// A 4-second clip without sound, and a 5-second one with an AAC sound track (the clips that
// broke on a machine without an audio device).
inline constexpr SampleClip kSilentClip{"/clip.mp4", "exercise-cat-cow.mp4", 4};
inline constexpr SampleClip kSoundClip{"/sound.mp4", "assessment-deep-squat.mp4", 5};
inline constexpr SampleClip kSampleClips[] = {kSilentClip, kSoundClip};

// The video views in a window over a navigator, with a download cache in a fresh folder and a
// loopback server that serves the sample clips (/clip.mp4 and /sound.mp4) and counts what it
// sent for each.
class VideoViewTest : public ::testing::Test
{
protected:
    VideoViewTest()
        : navigator(Route{QStringLiteral("blank"), QStringLiteral("EmptyImage"), {}}, QStringLiteral("key")),
          clip(sampleClip())
    {
        // The server's threads may answer after the fixture's members went: the handler owns what it uses.
        for (const SampleClip &sample : kSampleClips) {
            auto sent =
                std::string(sample.path) == kSilentClip.path ? clipBytesSent : std::make_shared<std::atomic<qint64>>(0);
            bytesSent[sample.path] = sent;
            server.on("GET", sample.path,
                      [bytes = sampleClip(sample.file).toStdString(), sent](const RecordedRequest &request) {
                          *sent += bytesAsked(request, static_cast<qint64>(bytes.size()));
                          FixtureResponse response{200, bytes, "video/mp4"};
                          response.ranges = true;
                          return response;
                      });
        }
        server.on("GET", "/missing.mp4", FixtureResponse{404, "not here", "text/plain"});
        const QString directory = cacheDir.path();
        container.emplace(std::vector<Override>{
            navigatorProvider.overrideWithValue(&navigator),
            downloadCacheProvider.overrideWith([directory, fails = cacheFails](Ref ref) {
                if (*fails)
                    throw std::runtime_error("the cache cannot be opened");
                return std::make_shared<DownloadCache>(ref.watch(networkProvider), directory);
            }),
        });
        registerViews();
        setupPlatformQml(ui->engine(), *container);
        addViewImageProviders(ui->engine());
        navigator.setPageResolver(viewPages());
    }
    ~VideoViewTest() override
    {
        ui.reset();
        processEvents();
        container.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QString clipUrl(const char *path = "/clip.mp4") const { return server.baseUrl() + QString::fromLatin1(path); }
    std::size_t requestsFor(const std::string &path) const
    {
        std::size_t n = 0;
        for (const auto &r : server.requests())
            n += r.path == path;
        return n;
    }
    // Shows `qml` (the furniture, video views and assessment controls imported) as the window's content.
    QQuickItem *show(const QByteArray &qml)
    {
        auto *item =
            ui->loadData("import QtQuick\nimport Zuno.Assessment\nimport Zuno.Controls\nimport Zuno.Video\n" + qml);
        EXPECT_NE(item, nullptr) << ui->errors().toStdString();
        return item;
    }
    // An assessment with this video and values (value, description; ids from 1), for the QML as
    // `givenAssessment`.
    void giveAssessment(const QString &video, const QList<std::pair<QString, QString>> &values = {})
    {
        api::Assessment assessment;
        assessment.assessmentVideo = video;
        for (const auto &[value, description] : values) {
            api::AvailableAssessmentValue entry;
            entry.id = assessment.availableAssessmentValues.size() + 1;
            entry.value = value;
            entry.description = description;
            assessment.availableAssessmentValues.append(entry);
        }
        ui->engine().rootContext()->setContextProperty(QStringLiteral("givenAssessment"),
                                                       QVariant::fromValue(AssessmentRecord(assessment)));
    }
    bool cached(const QString &url)
    {
        return runTask(container->read(downloadCacheProvider)->lookup(QUrl(url))).has_value();
    }

    FixtureServer server;
    QTemporaryDir cacheDir;
    Navigator navigator;
    QByteArray clip;
    std::shared_ptr<std::atomic<qint64>> clipBytesSent = std::make_shared<std::atomic<qint64>>(0);
    // By path, /clip.mp4's being clipBytesSent.
    std::map<std::string, std::shared_ptr<std::atomic<qint64>>> bytesSent;
    // The download cache cannot be had (its holder fails).
    std::shared_ptr<bool> cacheFails = std::make_shared<bool>(false);
    std::optional<Container> container;
    std::optional<UiHarness> ui{std::in_place};
};

} // namespace zuno::test
