/*
 * Tests the list page's controller: its phases, its section model, the opening of a tile and the
 * release of the list when the page is left. The fixture's list waits on a gate, so a test first
 * sees the loading phase and then calls answer() to let the list or a failure through. open()
 * starts a controller on the shared container, and destroying that controller stands for leaving
 * the page. What a tile opened is read from the navigator.
 */
#include "features/prescription/provider/prescription_page_routes.h"
#include "features/prescriptions/provider/prescriptions_providers.h"
#include "features/prescriptions/provider/prescriptions_routes.h"
#include "features/prescriptions/view/prescriptions_controller.h"
#include "navigation/navigator_provider.h"

#include "support/async.h"
#include "support/gate.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <QAbstractListModel>
#include <QSignalSpy>

#include <memory>
#include <stdexcept>

using namespace zuno;
using api::BodySegmentExercise;
using api::PrescribedExercise;

namespace {

PrescribedExercise exercise(qint64 id, const QString &name)
{
    PrescribedExercise e;
    e.id = id;
    e.name = name;
    e.recommendedDuration = 60;
    return e;
}

// Two segments; the same exercise (11) twice, so only positions tell its tiles apart.
const QList<BodySegmentExercise> twoSegments = {
    {1, QStringLiteral("RED"), QStringLiteral("Lower Back"), {exercise(11, "a1"), exercise(12, "a2")}},
    {2, QStringLiteral("GREEN"), QStringLiteral("Hips"), {exercise(11, "b1")}},
};

// Finds the role number by its name, as a QML delegate would name it. For a name the model lacks,
// key() gives 0, which is Qt::DisplayRole, so a misspelt role reads other data instead of failing
// here.
QVariant roleOf(QAbstractListModel *model, int row, const QByteArray &role)
{
    return model->data(model->index(row, 0), model->roleNames().key(role));
}

// The list page's controller against a list whose answer (or failure) the test decides.
class PrescriptionsControllerTest : public ::testing::Test
{
protected:
    // The request is counted before the wait, so one still pending counts too. The list and the
    // failure flag are read after it, so a test may set them until it calls answer().
    PrescriptionsControllerTest()
        : container({prescriptionsProvider.overrideWith([this](Ref) -> QCoro::Task<QList<BodySegmentExercise>> {
                         const auto held = gate; // the gate outlives a test that ends mid-wait
                         ++requests;
                         co_await held->wait();
                         if (failing)
                             throw std::runtime_error("GetBodySegmentExercisesFailure");
                         co_return list;
                     }),
                     navigatorProvider.overrideWithValue(&navigator)})
    {}
    // Opened here, while the members still exist, so that a list still waiting is not left behind
    // a closed gate.
    ~PrescriptionsControllerTest() override { gate->open(); }

    std::unique_ptr<PrescriptionsController> open()
    {
        auto controller = std::make_unique<PrescriptionsController>();
        controller->start(container);
        return controller;
    }
    // The flush passes the result on through the providers, and processing events runs what was
    // queued, so the controller's phase can be checked right after this call.
    void answer()
    {
        gate->open();
        container.flush();
        zuno::test::processEvents();
    }

    std::shared_ptr<zuno::test::Gate> gate = std::make_shared<zuno::test::Gate>();
    QList<BodySegmentExercise> list = twoSegments;
    bool failing = false;
    int requests = 0;
    Navigator navigator{PrescriptionsPage::route()};
    Container container;
};

TEST_F(PrescriptionsControllerTest, ShowsTheSectionsAndOpensATileByItsPosition)
{
    auto controller = open();
    EXPECT_EQ(controller->phase(), PagePhase::Loading);
    EXPECT_EQ(controller->sections()->rowCount(), 0);

    answer();
    ASSERT_EQ(controller->phase(), PagePhase::Content);
    EXPECT_FALSE(controller->empty());
    QAbstractListModel *sections = controller->sections();
    ASSERT_EQ(sections->rowCount(), 2);
    EXPECT_EQ(roleOf(sections, 0, "title").toString(), QStringLiteral("LOWER BACK"));
    EXPECT_EQ(roleOf(sections, 1, "title").toString(), QStringLiteral("HIPS"));
    const QVariantList tiles = roleOf(sections, 1, "tiles").toList();
    ASSERT_EQ(tiles.size(), 1);
    // Lower Back holds positions 0 and 1, so the single tile under Hips is 2.
    EXPECT_EQ(tiles[0].toMap().value("index").toInt(), 2);

    // Position 2 is b1 (id 11), not a1 of the same id; a position the list lacks opens nothing.
    struct Case
    {
        int position;
        std::optional<Route> pushed;
    };
    const std::vector<Case> cases = {{2, PrescriptionPage::route(2, 11)},
                                     {1, PrescriptionPage::route(1, 12)},
                                     {3, std::nullopt},
                                     {-1, std::nullopt}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.position);
        // Each opening pushes a route, so the stack goes back to the list alone before the next
        // case.
        navigator.reset(PrescriptionsPage::route());
        controller->openPrescription(c.position);
        if (c.pushed) {
            EXPECT_EQ(navigator.depth(), 2);
            EXPECT_EQ(navigator.top(), *c.pushed);
        } else {
            EXPECT_EQ(navigator.depth(), 1);
        }
    }
}

TEST_F(PrescriptionsControllerTest, AnEmptyListShowsTheEmptyStateAndAFailureTheErrorScreen)
{
    // No exercises is a good answer: the phase is Content and empty() tells the two apart.
    list = {};
    auto empty = open();
    answer();
    EXPECT_EQ(empty->phase(), PagePhase::Content);
    EXPECT_TRUE(empty->empty());
    // Leaving and processing events drops the held list, so that the next controller asks afresh
    // and can meet the failure.
    empty.reset();
    zuno::test::processEvents();

    // The first gate is already open. The new one must be in place before open(), because a build
    // takes its gate when it starts.
    gate = std::make_shared<zuno::test::Gate>();
    failing = true;
    auto failed = open();
    // Attached after open(), so it counts just the one change from loading to error.
    QSignalSpy phases(failed.get(), &PrescriptionsController::phaseChanged);
    answer();
    EXPECT_EQ(failed->phase(), PagePhase::Error);
    EXPECT_EQ(phases.count(), 1);
    failed->openPrescription(0);
    EXPECT_EQ(navigator.depth(), 1) << "no tile to open";
}

TEST_F(PrescriptionsControllerTest, LeavingWhileTheListLoadsDropsItsHolder)
{
    auto controller = open();
    ASSERT_EQ(requests, 1);
    controller.reset();
    // The holders are dropped while events are processed, so the checks come after this.
    zuno::test::processEvents();
    EXPECT_FALSE(container.exists(prescriptionsProvider));
    EXPECT_FALSE(container.exists(prescriptionSectionsProvider));
    answer(); // the late answer meets no one

    auto again = open();
    EXPECT_EQ(requests, 2) << "the next visit asks again";
    answer();
    EXPECT_EQ(again->phase(), PagePhase::Content);
}

} // namespace
