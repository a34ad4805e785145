#include "video_fixture.h"

#include "errors/failure.h"

using namespace zuno;
using zuno::test::runTask;
using zuno::test::VideoViewTest;

// The service gives a streaming controller while the clip is not cached (and starts the copy),
// a controller over the local copy once it is, and "Failed to load video" when there is no cache.
TEST_F(VideoViewTest, TheServiceStreamsAClipUntilItIsCachedThenPlaysTheLocalCopy)
{
    const QString url = clipUrl();
    auto service = container->read(videoPlayerRepositoryProvider);

    auto first = runTask(service->getControllerForVideo(url));
    EXPECT_EQ(first->source(), VideoSource::network(url));
    EXPECT_FALSE(first->initialized());
    EXPECT_EQ(first->options(), (VideoPlayerOptions{true, false}));
    ASSERT_TRUE(zuno::test::waitUntil([&] { return cached(url); }));

    auto second = runTask(service->getControllerForVideo(url));
    EXPECT_EQ(second->source().kind, VideoSource::Kind::file);
    EXPECT_TRUE(second->isLocalFile());
    EXPECT_TRUE(second->lease().isValid()) << "the played copy is pinned in the cache";
    second->dispose();
    EXPECT_FALSE(second->lease().isValid());

    CachedVideoPlayerService noCache(nullptr);
    try {
        runTask(noCache.getControllerForVideo(url));
        ADD_FAILURE() << "no failure";
    } catch (const GeneralFailure &failure) {
        EXPECT_EQ(failure.message(), QStringLiteral("Failed to load video"));
    }
}

// The notifier's controller is initialised, looping, muted and playing; a clip that cannot be
// loaded puts the holder into its error state.
TEST_F(VideoViewTest, TheNotifierGivesAnInitialisedMutedLoopingControllerOrItsError)
{
    auto sub = container->listen(videoPlayerNotifierProvider(clipUrl()), [](const auto &) {});
    ASSERT_TRUE(
        zuno::test::waitUntil([&] { return !container->read(videoPlayerNotifierProvider(clipUrl())).isLoading(); },
                              std::chrono::seconds(15)));
    const auto value = container->read(videoPlayerNotifierProvider(clipUrl()));
    ASSERT_TRUE(value.hasValue()) << value.errorText().toStdString();
    const auto controller = *value.valueOrNull();
    EXPECT_TRUE(controller->initialized());
    EXPECT_TRUE(controller->looping());
    EXPECT_TRUE(controller->playing());
    EXPECT_EQ(controller->volume(), 0.0);

    const QString broken = clipUrl("/missing.mp4");
    auto brokenSub = container->listen(videoPlayerNotifierProvider(broken), [](const auto &) {});
    ASSERT_TRUE(zuno::test::waitUntil([&] { return !container->read(videoPlayerNotifierProvider(broken)).isLoading(); },
                                      std::chrono::seconds(15)));
    EXPECT_TRUE(container->read(videoPlayerNotifierProvider(broken)).hasError());
}
