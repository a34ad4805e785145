/*
 * Checks the colour and short-list rules on their own, then the controller that applies them to a
 * user's score and flags. The fixture puts the fake repository in the container, sets a user and
 * keeps the controller's provider listened to. Setting another user rebuilds the state through two
 * new requests, while setList only switches between lists already loaded.
 */
#include "fake_health_score_repository.h"
#include "features/health_score/data/health_score_repository_provider.h"
#include "features/health_score/domain/health_score_controller.h"
#include "persistence/module_keys.h"

#include "support/async.h"
#include "support/qt_printers.h"

#include <qcoro/qcorotimer.h>

#include <gtest/gtest.h>

using namespace zuno;
using namespace zuno::health_score;
using zuno::test::FakeHealthScoreRepository;
using zuno::test::flag;
using zuno::test::flags;
using zuno::test::waitUntil;

namespace {

TEST(HealthScoreRules, FlagColours)
{
    // Colours are written with alpha first. The match is exact in case, so "red" gets the same
    // opaque black as an unknown or an empty status.
    const std::vector<std::pair<const char *, const char *>> cases = {
        {"RED", "#FFF05449"},   {"GREEN", "#FF38BFA7"},  {"YELLOW", "#FFF1E643"}, {"red", "#FF000000"},
        {"green", "#FF000000"}, {"yellow", "#FF000000"}, {"BLUE", "#FF000000"},   {"", "#FF000000"},
    };
    for (const auto &[status, colour] : cases)
        EXPECT_EQ(flagColor(QString::fromLatin1(status)), QString::fromLatin1(colour)) << status;
}

TEST(HealthScoreRules, ShortListAndSeeAll)
{
    struct Case
    {
        int total;
        int shortLength;
        bool seeAll;
    };
    // The limit lies between four and five: four flags are shown whole, while five are cut to the
    // first three and SEE ALL is offered.
    for (const Case c : {Case{0, 0, false}, Case{3, 3, false}, Case{4, 4, false}, Case{5, 3, true}, Case{9, 3, true}}) {
        EXPECT_EQ(shortListOf(flags(c.total)), flags(c.total).mid(0, c.shortLength)) << c.total;
        EXPECT_EQ(offersSeeAll(c.total), c.seeAll) << c.total;
    }
}

class HealthScoreControllerTest : public ::testing::Test
{
protected:
    HealthScoreControllerTest()
        : container({healthScoreRepositoryProvider.overrideWith(
              [this](Ref) -> std::shared_ptr<IHealthScoreRepository> { return repository; })})
    {
        // The user is set before the listen, so the first build already asks for u1. The first
        // test relies on this when it expects exactly one score and one flags request.
        setUser(QStringLiteral("u1"));
        page = container.listen(healthScoreControllerProvider, [](const AsyncValue<HealthScoreState> &) {});
    }

    void setUser(const QString &userId)
    {
        ModuleKeys::Changes changes;
        changes.userId = userId;
        container.read(moduleKeysManagerProvider.notifier())->replace(changes);
        container.flush();
    }
    AsyncValue<HealthScoreState> settled()
    {
        // EXPECT is used because ASSERT cannot return from a function with a result. After a
        // timeout the test is marked failed but goes on with a value that is still loading.
        EXPECT_TRUE(waitUntil([&] { return !container.read(healthScoreControllerProvider).isLoading(); }));
        return container.read(healthScoreControllerProvider);
    }
    std::shared_ptr<HealthScoreController> controller()
    {
        return container.read(healthScoreControllerProvider.notifier());
    }

    // The override's lambda reads this member through the fixture, so it is declared before the
    // container. The subscription comes last and is therefore closed before the container goes.
    std::shared_ptr<FakeHealthScoreRepository> repository = std::make_shared<FakeHealthScoreRepository>();
    Container container;
    Subscription page;
};

TEST_F(HealthScoreControllerTest, FiveFlagsShowThreeThenAllThenThreeAgain)
{
    const auto first = settled();
    ASSERT_TRUE(first.hasValue()) << first.errorText().toStdString();
    // The state holds the score, the flags on show and the total, so the total stays 5 while three
    // flags are shown.
    EXPECT_EQ(*first.valueOrNull(), (HealthScoreState{73, flags(3), 5}));
    EXPECT_EQ(repository->calls, (QStringList{"score u1", "flags u1"}));

    controller()->setList(true);
    EXPECT_EQ(*container.read(healthScoreControllerProvider).valueOrNull(), (HealthScoreState{73, flags(5), 5}));
    controller()->setList(false);
    EXPECT_EQ(*container.read(healthScoreControllerProvider).valueOrNull(), (HealthScoreState{73, flags(3), 5}));
    EXPECT_EQ(repository->calls.size(), 2) << "switching asks the server nothing";
}

TEST_F(HealthScoreControllerTest, FourFlagsShowAll)
{
    repository->bodyFlags = flags(4);
    // Changing the fake alone asks for nothing; it is the new user that makes the controller build
    // again and fetch the four flags.
    setUser(QStringLiteral("u2"));
    EXPECT_EQ(*settled().valueOrNull(), (HealthScoreState{73, flags(4), 4}));
}

// The notifier outlives its builds; a new user must not see the earlier user's flags again.
TEST_F(HealthScoreControllerTest, RebuildForANewUserStartsFromEmptyLists)
{
    settled();
    // Ids 7 to 11 share nothing with the default 1 to 5, so a flag left from u1 would show in
    // either comparison below.
    repository->bodyFlags = {flag(7, "RED"), flag(8), flag(9), flag(10), flag(11)};
    setUser(QStringLiteral("u2"));
    const auto state = settled();
    ASSERT_TRUE(state.hasValue());
    EXPECT_EQ(state.valueOrNull()->totalBodyFlags, 5);
    EXPECT_EQ(state.valueOrNull()->userBodyFlags, repository->bodyFlags.mid(0, 3));
    // The full list must hold just the five new flags; lists that were appended to instead of
    // started afresh would give ten.
    controller()->setList(true);
    EXPECT_EQ(container.read(healthScoreControllerProvider).valueOrNull()->userBodyFlags, repository->bodyFlags);
}

TEST_F(HealthScoreControllerTest, AFailedRequestEndsInTheErrorStateAndSetListThenFails)
{
    repository->failFlags = true;
    setUser(QStringLiteral("u2"));
    const auto state = settled();
    EXPECT_TRUE(state.hasError());
    EXPECT_FALSE(state.hasValue());
    // Switching needs a loaded state to work on, and a failed build has none, so the call throws
    // instead of making one up.
    EXPECT_ANY_THROW(controller()->setList(true));
}

} // namespace
