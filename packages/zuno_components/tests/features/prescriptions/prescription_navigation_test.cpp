/*
 * Checks how a position in the flattened list of exercises gives the next and previous exercise, a
 * tile's place in its section and the route a tile opens. The plain functions are tested on fixed
 * lists, then the providers on a list that the test releases through a gate, and last the real
 * list provider against a fixture server. A position counts through the segments in order, and it
 * decides the neighbours, not the exercise id. The list arrives asynchronously, so the tests flush
 * or wait before they read a result.
 */
#include "features/prescription/provider/prescription_page_routes.h"
#include "features/prescriptions/provider/prescriptions_list.h"
#include "features/prescriptions/provider/prescriptions_providers.h"
#include "features/prescriptions/provider/prescriptions_routes.h"
#include "navigation/navigator_provider.h"

#include "support/async.h"
#include "support/fixture_server.h"
#include "support/gate.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <memory>

using namespace zuno;
using api::BodySegmentExercise;
using api::PrescribedExercise;
using zuno::test::FixtureResponse;
using zuno::test::FixtureServer;
using zuno::test::waitUntil;

namespace {

// The image stays empty unless given, which covers tiles without a picture.
PrescribedExercise exercise(qint64 id, const QString &name, const QString &image = {})
{
    PrescribedExercise e;
    e.id = id;
    e.name = name;
    e.recommendedDuration = 60;
    e.exerciseImage = image;
    return e;
}

BodySegmentExercise segment(qint64 id, const QString &label, QList<PrescribedExercise> exercises)
{
    return {id, QStringLiteral("RED"), label, std::move(exercises)};
}

const PrescribedExercise a1 = exercise(11, "a1", "http://x/a1.png");
const PrescribedExercise a2 = exercise(12, "a2");
const PrescribedExercise b1 = exercise(11, "b1"); // the same id as a1: positions tell them apart

// Flattened, a1 is 0, a2 is 1 and b1 is 2.
const QList<BodySegmentExercise> twoSegments = {segment(1, "Lower Back", {a1, a2}), segment(2, "Hips", {b1})};
const QList<BodySegmentExercise> oneExercise = {segment(1, "Hips", {a2})};

TEST(PrescriptionNavigationTest, NextWrapsAndPreviousStopsAtTheFirst)
{
    struct Case
    {
        const char *what;
        QList<BodySegmentExercise> list;
        std::optional<int> index;
        // An empty value in either field stands for no neighbour.
        NextPrescription next;
        PreviousPrescription previous;
    };
    // With three exercises, next goes 0 to 1, 1 to 2 and 2 back to 0, while previous goes 2 to 1,
    // 1 to 0 and then stops. A single exercise is its own next but has no previous. A missing
    // index, or one outside the list, gives neither.
    const std::vector<Case> cases = {
        {"first", twoSegments, 0, {1, a2}, {}},
        {"across segments", twoSegments, 1, {2, b1}, {0, a1}},
        {"last wraps", twoSegments, 2, {0, a1}, {1, a2}},
        {"one exercise", oneExercise, 0, {0, a2}, {}},
        {"no position", twoSegments, std::nullopt, {}, {}},
        {"beyond the list", twoSegments, 3, {}, {}},
        {"negative", twoSegments, -1, {}, {}},
        {"empty list", {}, 0, {}, {}},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(nextPrescriptionOf(c.list, c.index), c.next) << c.what;
        EXPECT_EQ(previousPrescriptionOf(c.list, c.index), c.previous) << c.what;
    }
}

TEST(PrescriptionNavigationTest, TilesTakeTheirPlaceInTheFlattenedList)
{
    // The numbering goes on from one section to the next: b1 is the first tile under Hips but has
    // position 2. Titles are the labels in upper case.
    const auto sections = prescriptionSections(twoSegments);
    ASSERT_EQ(sections.size(), 2);
    EXPECT_EQ(sections[0].title, QStringLiteral("LOWER BACK"));
    EXPECT_EQ(sections[0].tiles, (QList<PrescriptionTile>{{11, 0, "a1", "http://x/a1.png"}, {12, 1, "a2", ""}}));
    EXPECT_EQ(sections[1].title, QStringLiteral("HIPS"));
    EXPECT_EQ(sections[1].tiles, (QList<PrescriptionTile>{{11, 2, "b1", ""}}));
    EXPECT_TRUE(prescriptionSections({}).isEmpty());
}

// The holders against a list whose arrival the test decides.
class PrescriptionHoldersTest : public ::testing::Test
{
protected:
    // A failure is thrown before the wait, so a failing list needs no open gate. A good list stays
    // loading until the test opens it.
    PrescriptionHoldersTest()
        : container({prescriptionsProvider.overrideWith([this](Ref) -> QCoro::Task<QList<BodySegmentExercise>> {
                         ++builds;
                         if (failing)
                             throw std::runtime_error("no list");
                         co_await answered.wait();
                         co_return twoSegments;
                     }),
                     navigatorProvider.overrideWithValue(&navigator)})
    {}

    // The list override reaches these members through the fixture, so they are declared before the
    // container and outlive it.
    zuno::test::Gate answered;
    bool failing = false;
    int builds = 0;
    Navigator navigator{PrescriptionsPage::route()};
    Container container;
};

TEST_F(PrescriptionHoldersTest, NoNeighboursUntilTheListIsThere)
{
    // The id comes first and the position second: this is a2 at position 1.
    const PrescriptionPosition second{12, 1};
    auto keepList = container.listen(prescriptionsProvider, [](const auto &) {});
    auto keepNext = container.listen(nextPrescriptionProvider(second), [](const auto &) {});
    // While the list loads, a neighbour reads as none, whereas the sections report that they are
    // loading.
    EXPECT_EQ(container.read(nextPrescriptionProvider(second)), NextPrescription{});
    EXPECT_EQ(container.read(previousPrescriptionProvider(second)), PreviousPrescription{});
    EXPECT_TRUE(container.read(prescriptionSectionsProvider).isLoading());

    // Opening the gate lets the list finish, and the flush brings the providers that depend on it
    // up to date before they are read.
    answered.open();
    container.flush();
    EXPECT_EQ(container.read(nextPrescriptionProvider(second)), (NextPrescription{2, b1}));
    EXPECT_EQ(container.read(previousPrescriptionProvider(second)), (PreviousPrescription{0, a1}));
    // No exercise has the id 99, yet position 1 still leads to b1 at position 2.
    EXPECT_EQ(container.read(nextPrescriptionProvider({99, 1})), (NextPrescription{2, b1}))
        << "the id is part of the key only";
    EXPECT_EQ(container.read(prescriptionSectionsProvider).requireValue(), prescriptionSections(twoSegments));
}

TEST_F(PrescriptionHoldersTest, AFailedListHasNoNeighboursAndShowsTheError)
{
    failing = true;
    auto keepList = container.listen(prescriptionsProvider, [](const auto &) {});
    ASSERT_TRUE(waitUntil([&] { return container.read(prescriptionsProvider).hasError(); }));
    // Position 0 has a next and position 1 a previous in the good list, so the empty answers here
    // come from the failure.
    EXPECT_EQ(container.read(nextPrescriptionProvider({11, 0})), NextPrescription{});
    EXPECT_EQ(container.read(previousPrescriptionProvider({12, 1})), PreviousPrescription{});
    EXPECT_TRUE(container.read(prescriptionSectionsProvider).hasError());
}

TEST_F(PrescriptionHoldersTest, ATilePushesThePlayerForItsPosition)
{
    // The gate stays closed: opening a tile does not wait for the list, since id and position are
    // both in the argument. The route takes them the other way round, position first.
    openPrescription(container, {11, 2});
    EXPECT_EQ(navigator.depth(), 2);
    EXPECT_EQ(navigator.top(), PrescriptionPage::route(2, 11));
}

// Against a server: the list follows the user id and nothing else of the configuration.
TEST(PrescriptionsProviderTest, AsksAgainOnlyForANewUser)
{
    FixtureServer server;
    // The body spells its key prescribed_execises, and the check for "Bridge" below depends on
    // that key being read. Changing the spelling here alone would leave the segment without
    // exercises.
    server.on("GET", "/api/v1/body_segments/body_segment_exercises",
              FixtureResponse{200, R"({"result": [{"body_segment_id": 1, "status": "RED", "label": "Hips",
                  "prescribed_execises": [{"id": 5, "name": "Bridge", "is_bilateral": false, "exercise_cues": []}]},
                  {"body_segment_id": 2, "status": "GREEN", "label": "Knees", "prescribed_execises": []}]})"});
    Container container;
    // Replaces the configuration and flushes, so that providers depending on it see the change.
    // Between calls just the user id and the starting page differ.
    const auto configure = [&](const QString &userId, const QString &page) {
        ModuleKeys::Changes changes;
        changes.apiKey = QStringLiteral("k");
        changes.userId = userId;
        changes.startingPage = page;
        changes.apiBaseUrl = server.baseUrl();
        container.read(moduleKeysManagerProvider.notifier())->replace(changes);
        container.flush();
    };
    configure("u1", "prescriptions");
    // Keeps the list provider in use for the rest of the test, so that a change of configuration
    // can make it ask again.
    auto keep = container.listen(prescriptionsProvider, [](const auto &) {});
    ASSERT_TRUE(waitUntil([&] { return container.read(prescriptionsProvider).hasValue(); }));
    const auto list = container.read(prescriptionsProvider).requireValue();
    ASSERT_EQ(list.size(), 1) << "a segment without exercises is left out";
    EXPECT_EQ(list[0].prescribedExercises[0].name, QStringLiteral("Bridge"));
    ASSERT_EQ(server.requestCount(), 1u);
    EXPECT_EQ(server.requests()[0].queryItems,
              (std::vector<std::pair<std::string, std::string>>{{"user_id", "u1"}, {"exclude_all_equipment", "true"}}));

    configure("u1", "directory");
    // Gives an unwanted request time to reach the server; without it the count could be read too
    // early to notice one.
    zuno::test::processEvents();
    EXPECT_EQ(server.requestCount(), 1u) << "another field changed";

    configure("u2", "directory");
    // The request count is awaited before the value, because the list of the first user could
    // still satisfy hasValue.
    ASSERT_TRUE(waitUntil([&] { return server.requestCount() == 2u; }));
    ASSERT_TRUE(waitUntil([&] { return container.read(prescriptionsProvider).hasValue(); }));
    EXPECT_EQ(server.requests()[1].queryItems.at(0).second, "u2");
}

} // namespace
