/*
 * Checks the player page's controller while the test decides when and how its exercise arrives.
 * The overridden provider logs the id it is asked for and then waits at a gate; answer() opens the
 * gate and lets the result reach the controller. The page starts in Loading and ends in Content or
 * Error, and an id that is not a whole 64-bit number goes to Error without a request.
 */
#include "features/prescription/view/prescription_page_controller.h"
#include "features/prescriptions/provider/prescriptions_providers.h"

#include "support/async.h"
#include "support/gate.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

using namespace zuno;

namespace {

// The player page's controller against an exercise whose answer (or failure) the test decides.
class PrescriptionPageControllerTest : public ::testing::Test
{
protected:
    PrescriptionPageControllerTest()
        : container({getPrescribedExerciseProvider.overrideWith([this](qint64 id) {
              return [this, id](Ref) -> QCoro::Task<api::PrescribedExercise> {
                  // The local copy shares ownership of the gate, so the gate lasts as long as the
                  // load that waits on it.
                  const auto held = gate;
                  asked.push_back(id);
                  co_await held->wait();
                  // Looked at only after the gate opens, so a test may choose failure at any time
                  // before it calls answer().
                  if (failing)
                      throw std::runtime_error("GetPrescribedExerciseFailure");
                  api::PrescribedExercise e;
                  e.id = id;
                  e.name = QStringLiteral("Cat Cow");
                  e.recommendedDuration = 60;
                  co_return e;
              };
          })})
    {}
    // Releases a load that is still waiting; the body runs before the members are destroyed, so
    // the container and the log still exist.
    ~PrescriptionPageControllerTest() override { gate->open(); }

    std::unique_ptr<PrescriptionPageController> open(double id)
    {
        auto controller = std::make_unique<PrescriptionPageController>();
        // The id must be set before start, which is the call that begins the load.
        controller->setPrescribedExerciseId(id);
        controller->start(container);
        return controller;
    }
    void answer()
    {
        // The order matters: opening the gate lets the load finish, then the flush and the event
        // run carry its result to the controller.
        gate->open();
        container.flush();
        zuno::test::processEvents();
    }

    std::shared_ptr<zuno::test::Gate> gate = std::make_shared<zuno::test::Gate>();
    bool failing = false;
    std::vector<qint64> asked;
    Container container;
};

TEST_F(PrescriptionPageControllerTest, LoadsTheExerciseByItsIdThenShowsIt)
{
    auto controller = open(41);
    EXPECT_EQ(controller->phase(), PagePhase::Loading);
    EXPECT_FALSE(controller->prescribedExercise().valid());
    answer();
    EXPECT_EQ(asked, std::vector<qint64>{41});
    ASSERT_EQ(controller->phase(), PagePhase::Content);
    ASSERT_TRUE(controller->prescribedExercise().valid());
    EXPECT_EQ(controller->prescribedExercise().name(), QStringLiteral("Cat Cow"));
    EXPECT_EQ(controller->prescribedExercise().record().id, 41);
    EXPECT_EQ(controller->title(), QStringLiteral("Cat Cow"));
}

TEST_F(PrescriptionPageControllerTest, AFailureOrAnIdThatIsNoIdShowsTheErrorScreen)
{
    failing = true;
    auto failed = open(41);
    answer();
    EXPECT_EQ(failed->phase(), PagePhase::Error);
    EXPECT_FALSE(failed->prescribedExercise().valid());

    // A route argument that no exact 64-bit id matches asks the server nothing.
    for (double id : {1.5, 1e300, -0.5}) {
        SCOPED_TRACE(id);
        // Removes the 41 logged by the failed load above, so an empty log speaks for this id
        // alone.
        asked.clear();
        auto controller = open(id);
        // No events are run first: the id is refused during start. A plain cast would turn 1.5
        // into 1 and -0.5 into 0, and 1e300 lies far beyond the 64-bit range.
        EXPECT_EQ(controller->phase(), PagePhase::Error);
        EXPECT_TRUE(asked.empty());
    }
}

TEST_F(PrescriptionPageControllerTest, LeavingWhileTheExerciseLoadsDropsItsHolder)
{
    auto controller = open(41);
    ASSERT_EQ(asked.size(), 1u);
    controller.reset();
    // The gate is still shut here, so the holder is dropped while its load is pending, not because
    // the load ended.
    zuno::test::processEvents();
    EXPECT_FALSE(container.exists(getPrescribedExerciseProvider(41)));
    answer(); // the late answer meets no one
}

} // namespace
