/*
 * Drives CachedFileLookup and VideoWidgetController against overridden providers whose answers
 * wait behind a gate, so a test can look at the loading phase and then choose when the answer
 * arrives. Each fixture's open() sets the URL, starts the controller on the fixture's container
 * and returns it with the request pending. Opening the gate resumes the request, which ends in a
 * value or an exception, and the test reads the resulting phase. Destroying the controller before
 * the gate opens covers a view left halfway.
 */
#include "common_controls/video/cached_file_lookup.h"
#include "common_controls/video/video_providers.h"
#include "common_controls/video/video_widget_controller.h"
#include "errors/failure.h"

#include "support/async.h"
#include "support/gate.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>

using namespace zuno;

namespace {

// Both fixtures override the provider that would use this URL, so it serves as a key and nothing
// is fetched.
const QString kUrl = QStringLiteral("http://127.0.0.1:1/clip.mp4");

// What the views' controllers make of the cache's answer, without a window or a player.
class CachedFileLookupTest : public ::testing::Test
{
protected:
    // The gate is copied into a local before the wait because a test puts a new one in the field
    // for each case. The URL is noted before the wait and the outcome is chosen after it, so a
    // test can see the request while it is still pending.
    CachedFileLookupTest()
        : container({cachedFileProvider.overrideWith([this](const QString &url) {
              return [this, url](Ref) -> QCoro::Task<std::optional<CachedFile>> {
                  const auto held = gate;
                  asked.push_back(url);
                  co_await held->wait();
                  if (failing)
                      throw std::runtime_error("the cache cannot be read");
                  co_return copy;
              };
          })})
    {}
    // Releases a lookup that is still waiting while the fields it reads exist; the members go only
    // after this body.
    ~CachedFileLookupTest() override { gate->open(); }

    std::unique_ptr<CachedFileLookup> open()
    {
        auto lookup = std::make_unique<CachedFileLookup>();
        lookup->setUrl(kUrl);
        lookup->start(container);
        return lookup;
    }
    void answer()
    {
        gate->open();
        container.flush();
        zuno::test::processEvents();
    }

    // Container stays the last member: it is destroyed first, before the fields its override reads
    // through this.
    std::shared_ptr<zuno::test::Gate> gate = std::make_shared<zuno::test::Gate>();
    bool failing = false;
    std::optional<CachedFile> copy;
    QStringList asked;
    Container container;
};

TEST_F(CachedFileLookupTest, TheAnswerIsTheCopyOrNoneAndAFailureIsTheError)
{
    struct Case
    {
        const char *what;
        std::optional<CachedFile> copy;
        bool failing;
        PagePhase::Phase phase;
        QVariant file;
    };
    const CachedFile cached{QUrl(kUrl), QStringLiteral("/cache/abc-42"), 42};
    const std::vector<Case> cases = {
        {"not cached: stream", std::nullopt, false, PagePhase::Content, QVariant::fromValue(nullptr)},
        {"cached", cached, false, PagePhase::Content,
         QVariantMap{{"url", kUrl}, {"path", QStringLiteral("/cache/abc-42")}, {"size", 42}}},
        {"the lookup failed", std::nullopt, true, PagePhase::Error, QVariant::fromValue(nullptr)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case opened its gate, so a fresh one is needed for the Loading check below
        // to find the lookup still waiting.
        gate = std::make_shared<zuno::test::Gate>();
        copy = c.copy;
        failing = c.failing;
        auto lookup = open();
        EXPECT_EQ(lookup->phase(), PagePhase::Loading);
        answer();
        EXPECT_EQ(lookup->phase(), c.phase);
        EXPECT_EQ(lookup->file(), c.file);
        // Dropping the holder lets the provider go, so the next case asks again under the same URL
        // and does not meet this case's answer.
        lookup.reset();
        zuno::test::processEvents();
    }
}

TEST_F(CachedFileLookupTest, LeavingWhileTheCacheAnswersDropsTheHolder)
{
    auto lookup = open();
    // One recorded URL shows the lookup has reached its wait, so the reset below really happens in
    // the middle of a request.
    ASSERT_EQ(asked.size(), 1);
    lookup.reset();
    zuno::test::processEvents();
    EXPECT_FALSE(container.exists(cachedFileProvider(kUrl)));
    answer(); // the late answer meets no one
}

// A service whose controllers the test holds back, and which fails as the real one does.
class HeldVideoService final : public VideoPlayerService
{
public:
    explicit HeldVideoService(std::shared_ptr<zuno::test::Gate> gate) : gate_(std::move(gate)) {}
    QCoro::Task<std::shared_ptr<VideoController>> getControllerForVideo(QString) override
    {
        const auto held = gate_;
        // Counted before the wait, so a test can tell that a load is under way.
        ++calls;
        co_await held->wait();
        throw GeneralFailure(QStringLiteral("Failed to load video"));
    }
    int calls = 0;

private:
    std::shared_ptr<zuno::test::Gate> gate_;
};

class VideoWidgetControllerTest : public ::testing::Test
{
protected:
    ~VideoWidgetControllerTest() override { gate->open(); }

    std::unique_ptr<VideoWidgetController> open()
    {
        auto controller = std::make_unique<VideoWidgetController>();
        controller->setUrl(kUrl);
        controller->start(container);
        return controller;
    }

    // The order matters: the service takes the gate and the container takes the service, each from
    // a member already built.
    std::shared_ptr<zuno::test::Gate> gate = std::make_shared<zuno::test::Gate>();
    std::shared_ptr<HeldVideoService> service = std::make_shared<HeldVideoService>(gate);
    Container container{
        {videoPlayerRepositoryProvider.overrideWithValue(std::shared_ptr<VideoPlayerService>(service))}};
};

TEST_F(VideoWidgetControllerTest, AClipThatCannotBeLoadedIsTheErrorWithoutAController)
{
    auto controller = open();
    EXPECT_EQ(controller->phase(), PagePhase::Loading);
    EXPECT_EQ(controller->controller(), nullptr);
    gate->open();
    // The failure travels through the coroutine and the provider first, so the phase is polled.
    ASSERT_TRUE(zuno::test::waitUntil([&] { return controller->phase() != PagePhase::Loading; }));
    EXPECT_EQ(controller->phase(), PagePhase::Error);
    EXPECT_EQ(controller->controller(), nullptr);
}

TEST_F(VideoWidgetControllerTest, LeavingWhileTheControllerIsMadeDropsTheHolder)
{
    auto controller = open();
    ASSERT_EQ(service->calls, 1);
    controller.reset();
    zuno::test::processEvents();
    EXPECT_FALSE(container.exists(videoPlayerNotifierProvider(kUrl)));
    gate->open(); // the late failure meets no one
    zuno::test::processEvents();
}

} // namespace
