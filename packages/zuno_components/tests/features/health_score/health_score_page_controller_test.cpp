/*
 * Checks the rows built for body flags and the page controller that shows them. A controller
 * started on the container goes from Loading to Content or Error as the fake's answers arrive, and
 * offers the score, a model of flag rows and the SEE ALL switch. The holder of the health score
 * state lives in the container only while a page uses it, so closing the page drops it and a new
 * visit loads again.
 */
#include "fake_health_score_repository.h"
#include "features/health_score/data/health_score_repository_provider.h"
#include "features/health_score/domain/body_flag_row.h"
#include "features/health_score/domain/health_score_controller.h"
#include "features/health_score/presentation/health_score_page_controller.h"
#include "persistence/module_keys.h"

#include "support/async.h"
#include "support/qt_printers.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

using namespace zuno;
using namespace zuno::health_score;
using zuno::test::FakeHealthScoreRepository;
using zuno::test::flag;
using zuno::test::flags;
using zuno::test::waitUntil;

namespace {

// What a screen reader says of a square follows the colour's own rule, exactly.
TEST(BodyFlagRows, TheSquareSaysWhatItsColourMeans)
{
    const std::vector<std::tuple<const char *, const char *, const char *>> cases = {
        {"GREEN", "#FF38BFA7", "Neck status: good"},          {"YELLOW", "#FFF1E643", "Neck status: fair"},
        {"RED", "#FFF05449", "Neck status: needs attention"}, {"green", "#FF000000", "Neck status: not known"},
        {"BLUE", "#FF000000", "Neck status: not known"},      {"", "#FF000000", "Neck status: not known"},
    };
    for (const auto &[status, colour, name] : cases) {
        // The spoken name joins the label and the meaning of the status, as in "Neck status:
        // good". A status that falls back to black is spoken as "not known", so colour and words
        // cannot disagree.
        const QList<BodyFlagRow> rows = bodyFlagRows({{4, QString::fromLatin1(status), QStringLiteral("Neck")}});
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(rows[0], (BodyFlagRow{4, "Neck", colour, name, true})) << status;
    }
    // Shading goes by the row's position, not by the flag: rows 0, 2 and 4 are beige, which is why
    // the single row above expects true.
    QStringList beige;
    for (const BodyFlagRow &row : bodyFlagRows(flags(5)))
        beige << (row.beige ? "beige" : "plain");
    EXPECT_EQ(beige, (QStringList{"beige", "plain", "beige", "plain", "beige"}));
}

// The page's controller as the page uses it, without drawing: a container whose repository is
// the fake.
class HealthScorePageControllerTest : public ::testing::Test
{
protected:
    HealthScorePageControllerTest()
        : container({healthScoreRepositoryProvider.overrideWith(
              [this](Ref) -> std::shared_ptr<IHealthScoreRepository> { return repository; })})
    {
        // Sets the user before a page is opened, so the page's first build asks for u1.
        setUser(QStringLiteral("u1"));
    }

    void setUser(const QString &userId)
    {
        ModuleKeys::Changes changes;
        changes.userId = userId;
        container.read(moduleKeysManagerProvider.notifier())->replace(changes);
        container.flush();
    }
    std::unique_ptr<HealthScorePageController> open()
    {
        // Owned through a pointer so that a test can leave the page by resetting it while the
        // container lives on.
        auto controller = std::make_unique<HealthScorePageController>();
        controller->start(container);
        return controller;
    }
    static QStringList labels(HealthScorePageController &controller)
    {
        QStringList out;
        QAbstractListModel *model = controller.flags();
        const int role = model->roleNames().key("label");
        for (int i = 0; i < model->rowCount(); ++i)
            out << model->data(model->index(i), role).toString();
        return out;
    }

    // Tests change this object after the container is built; the override hands out the same one,
    // so later requests see the new values.
    std::shared_ptr<FakeHealthScoreRepository> repository = std::make_shared<FakeHealthScoreRepository>();
    Container container;
};

TEST_F(HealthScorePageControllerTest, ShowsTheScoreAndSwitchesBetweenTheShortAndTheFullList)
{
    const auto page = open();
    // The fake waits before it answers, so right after start the page has nothing to show yet.
    EXPECT_EQ(page->phase(), PagePhase::Loading);
    ASSERT_TRUE(waitUntil([&] { return page->phase() != PagePhase::Loading; }));
    ASSERT_EQ(page->phase(), PagePhase::Content);
    EXPECT_EQ(page->score(), 73);
    EXPECT_TRUE(page->offersSeeAll());
    EXPECT_FALSE(page->seeAll());
    EXPECT_EQ(labels(*page), (QStringList{"Segment 1", "Segment 2", "Segment 3"}));

    // SEE ALL adds rows past the third, keeping the first three as they are.
    QSignalSpy removed(page->flags(), &QAbstractItemModel::rowsRemoved);
    page->toggleSeeAll();
    EXPECT_TRUE(page->seeAll());
    EXPECT_EQ(labels(*page), (QStringList{"Segment 1", "Segment 2", "Segment 3", "Segment 4", "Segment 5"}));
    // Going from three rows to five must only insert two. Clearing and refilling the model would
    // give the same labels but count as a removal here.
    EXPECT_EQ(removed.count(), 0);
    page->toggleSeeAll();
    EXPECT_FALSE(page->seeAll());
    EXPECT_EQ(labels(*page), (QStringList{"Segment 1", "Segment 2", "Segment 3"}));
    EXPECT_EQ(repository->calls, (QStringList{"score u1", "flags u1"})) << "switching asks the server nothing";
}

TEST_F(HealthScorePageControllerTest, FourFlagsOfferNoSeeAll)
{
    // A score of 0 is a real answer: the page still reaches Content and shows it.
    repository->score = 0;
    repository->bodyFlags = flags(4);
    const auto page = open();
    ASSERT_TRUE(waitUntil([&] { return page->phase() == PagePhase::Content; }));
    EXPECT_FALSE(page->offersSeeAll());
    EXPECT_EQ(page->score(), 0);
    EXPECT_EQ(labels(*page).size(), 4);
}

// A new user's state starts from its short list: the switch goes back with it.
TEST_F(HealthScorePageControllerTest, ANewUserStartsWithTheShortListAndTheSwitchOff)
{
    const auto page = open();
    ASSERT_TRUE(waitUntil([&] { return page->phase() == PagePhase::Content; }));
    page->toggleSeeAll();
    ASSERT_TRUE(page->seeAll());

    repository->bodyFlags = {flag(7, "RED"), flag(8), flag(9), flag(10), flag(11), flag(12)};
    setUser(QStringLiteral("u2"));
    // Waits for the new first label instead of the phase, which is already Content from u1 and
    // would end the wait at once. value(0) gives an empty string if there are no rows, so the wait
    // is valid then too.
    ASSERT_TRUE(waitUntil([&] { return labels(*page).value(0) == QStringLiteral("Segment 7"); }));
    EXPECT_EQ(page->phase(), PagePhase::Content);
    // Six flags are cut to three again although the switch was on for u1, so the setting is not
    // carried to the next user.
    EXPECT_FALSE(page->seeAll());
    EXPECT_EQ(labels(*page), (QStringList{"Segment 7", "Segment 8", "Segment 9"}));
}

TEST_F(HealthScorePageControllerTest, AFailedRequestShowsTheErrorAndTheSwitchDoesNothing)
{
    repository->failFlags = true;
    const auto page = open();
    ASSERT_TRUE(waitUntil([&] { return page->phase() != PagePhase::Loading; }));
    EXPECT_EQ(page->phase(), PagePhase::Error);
    page->toggleSeeAll(); // no state to switch: nothing, no failure
    EXPECT_FALSE(page->seeAll());
    EXPECT_EQ(page->flags()->rowCount(), 0);
}

// Leaving while the score is on its way: the holder goes with the page, and its late answer
// touches neither.
TEST_F(HealthScorePageControllerTest, LeavingWhileTheRequestRunsDropsItsAnswer)
{
    auto page = open();
    // Only the score has been asked for: the flags request follows once the score has arrived, so
    // the page is left between the two.
    ASSERT_EQ(repository->calls, QStringList{"score u1"});
    page.reset();
    ASSERT_TRUE(waitUntil([&] { return !container.exists(healthScoreControllerProvider); }));
    // The gone build's late answers arrive to nothing.
    ASSERT_TRUE(waitUntil([&] { return repository->calls.contains(QStringLiteral("flags u1")); }));
    // The flags answer comes 2 ms after its request was logged; running events past that point
    // shows that it does not bring the holder back.
    zuno::test::processEvents(10);
    EXPECT_FALSE(container.exists(healthScoreControllerProvider));

    repository->score = 41;
    const auto again = open(); // a new visit asks again
    ASSERT_TRUE(waitUntil([&] { return again->phase() == PagePhase::Content; }));
    EXPECT_EQ(again->score(), 41);
    // One score request for each of the two visits: the second did not reuse the first one's
    // dropped answer.
    EXPECT_EQ(repository->calls.count(QStringLiteral("score u1")), 2);
}

} // namespace
