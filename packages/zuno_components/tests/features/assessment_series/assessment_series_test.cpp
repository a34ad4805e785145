/*
 * Tests a series of questions at three levels: plain functions that turn one state into the next,
 * the provider together with the page and dialog routes, and the controllers behind the page and
 * its completion dialog. A state is built from the loaded assessment list; answers and steps
 * produce new states, and "Complete" on the last question sends the collected answers in one POST
 * to a fixture server. The fixture therefore loads the list and pushes the series page before a
 * test body starts, and keeps listening to both providers. Navigation checks compare the top
 * route's id with the page's own.
 */
#include "features/assessment_series/provider/assessment_series_routes.h"
#include "features/assessment_series/provider/assessment_series_state.h"
#include "features/assessment_series/provider/assessment_series_view.h"
#include "features/assessment_series/view/assessment_series_controller.h"
#include "features/assessments/provider/assessments_provider.h"
#include "features/assessments/provider/assessments_routes.h"
#include "navigation/navigator_provider.h"
#include "persistence/usage_data.h"
#include "routing/zuno_dialog.h"

#include "../assessments/assessment_test_content.h"
#include "support/async.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace zuno;
using namespace zuno::test;
using api::AssessmentType;
using rec::Json;

namespace {

// The ids 1 to 3 equal the question numbers, so question n is at index n - 1. The three types
// differ, which gives each question another input control.
QList<api::Assessment> threeQuestions()
{
    return {makeAssessment(1, AssessmentType::multipleChoice, false, 101),
            makeAssessment(2, AssessmentType::dropdown, true, 101),
            makeAssessment(3, AssessmentType::discreteSlider, false, 101)};
}

// Holds the awkward cases for the lookup: a single tile next to the series, a series without
// questions (102), and a second tile for 101 in the next category whose one question must not be
// picked up.
AssessmentCategories listWithSeries()
{
    return {category(1, {singleTile(9), seriesTile(101, threeQuestions())}),
            category(2, {seriesTile(102, {}), seriesTile(101, {makeAssessment(8)})})};
}

TEST(AssessmentSeriesStateTest, BuildsFromTheFirstMatchingTile)
{
    const AssessmentSeriesState s = initialSeriesState(listWithSeries(), 101);
    EXPECT_EQ(s.assessmentInfo.serieId, 101);
    EXPECT_EQ(s.assessmentsSerie, threeQuestions());
    EXPECT_EQ(s.currentAssessment, threeQuestions()[0]);
    EXPECT_EQ(s.totalQuestions, 3);
    EXPECT_EQ(s.currentNumberQuestion, 1);
    EXPECT_TRUE(s.answers.isEmpty());
    EXPECT_EQ(s.status, FormSubmissionStatus::initial);

    // No such series, or one without questions: nothing to show, an error instead of a crash.
    EXPECT_THROW(initialSeriesState(listWithSeries(), 102), AssessmentSeriesUnavailable);
    // 9 was given to a single tile, so it must not be found as a series.
    EXPECT_THROW(initialSeriesState(listWithSeries(), 9), AssessmentSeriesUnavailable);
    EXPECT_THROW(initialSeriesState({}, 101), AssessmentSeriesUnavailable);
}

// Steps: a value to answer with, "next", "back".
TEST(AssessmentSeriesStateTest, MovingBackDiscardsTheAnswerLeft)
{
    struct Case
    {
        const char *what;
        std::vector<const char *> steps;
        // Counted from 1; it also selects the expected assessment and the expected input key
        // below.
        qint64 question;
        QString current;
        QMap<QString, QString> answers;
        const char *action;
        bool showAction;
    };
    using M = QMap<QString, QString>;
    // In the steps a, next, b, next, c, back the map holds keys 1, 2 and 3 before "back". Going
    // back drops key 3, the question being left, and makes "b" the current answer again; a further
    // "next" then finds no answer for 3 and starts it empty.
    const std::vector<Case> cases = {
        {"fresh", {}, 1, "", {}, "Continue", false},
        {"next moves on even unanswered (the page hides the button)", {"next"}, 2, "", {}, "Continue", false},
        {"answer and continue", {"a", "next"}, 2, "", M{{"1", "a"}}, "Continue", false},
        {"a changed answer replaces", {"a", "b"}, 1, "b", M{{"1", "b"}}, "Continue", true},
        {"the last question completes",
         {"a", "next", "b", "next"},
         3,
         "",
         M{{"1", "a"}, {"2", "b"}},
         "Complete",
         false},
        {"no step past the last",
         {"a", "next", "b", "next", "c", "next"},
         3,
         "c",
         M{{"1", "a"}, {"2", "b"}, {"3", "c"}},
         "Complete",
         true},
        {"back from an answered 3: 2 with its answer, 3's answer gone",
         {"a", "next", "b", "next", "c", "back"},
         2,
         "b",
         M{{"1", "a"}, {"2", "b"}},
         "Continue",
         true},
        {"forward again asks 3 anew",
         {"a", "next", "b", "next", "c", "back", "next"},
         3,
         "",
         M{{"1", "a"}, {"2", "b"}},
         "Complete",
         false},
        {"back from an unanswered 2 keeps the map", {"a", "next", "back"}, 1, "a", M{{"1", "a"}}, "Continue", true},
        // Going back from 2 with an answer removes 2's answer and later 1 is shown with its own.
        {"back from an answered 2", {"a", "next", "b", "back"}, 1, "a", M{{"1", "a"}}, "Continue", true},
        {"back at question 1 changes nothing", {"a", "back"}, 1, "a", M{{"1", "a"}}, "Continue", true},
    };
    for (const auto &c : cases) {
        AssessmentSeriesState s = initialSeriesState(listWithSeries(), 101);
        for (const char *step : c.steps) {
            // Made a std::string because == on two const char pointers would compare addresses,
            // not text.
            const std::string st(step);
            if (st == "next")
                s = nextSeriesQuestion(s);
            else if (st == "back")
                s = previousSeriesQuestion(s);
            else
                s = withSeriesAnswer(s, QString::fromLatin1(step));
        }
        EXPECT_EQ(s.currentNumberQuestion, c.question) << c.what;
        EXPECT_EQ(s.currentAssessment, threeQuestions()[c.question - 1]) << c.what;
        EXPECT_EQ(s.currentAnswerQuestion, c.current) << c.what;
        EXPECT_EQ(s.answers, c.answers) << c.what;
        const AssessmentSeriesView view = assessmentSeriesView(s);
        EXPECT_EQ(view.actionText, QString::fromLatin1(c.action)) << c.what;
        // With nothing sent yet, the button follows the current answer: it is expected in the rows
        // where that is not empty.
        EXPECT_EQ(view.showAction, c.showAction) << c.what;
        EXPECT_EQ(view.counter, QStringLiteral("QUESTION %1/3").arg(c.question)) << c.what;
        EXPECT_EQ(view.selectedValue, c.current) << c.what;
        EXPECT_EQ(view.inputKey, QString::number(c.question)) << c.what;
        EXPECT_EQ(view.backClosesPage, c.question == 1) << c.what;
    }
}

TEST(AssessmentSeriesStateTest, OneQuestionCompletesAtOnce)
{
    const AssessmentCategories list = {category(1, {seriesTile(5, {makeAssessment(4)})})};
    // The first question is also the last here, so the action reads "Complete" while back already
    // closes the page.
    const AssessmentSeriesState s = withSeriesAnswer(initialSeriesState(list, 5), QStringLiteral("2"));
    EXPECT_EQ(assessmentSeriesView(s).actionText, "Complete");
    EXPECT_TRUE(assessmentSeriesView(s).backClosesPage);
    EXPECT_TRUE(s.isValid());
    EXPECT_EQ(rec::jsonOf(s.valuesObject()), (Json{{"4", "2"}}));
    EXPECT_EQ(withSeriesAnswer(s, std::nullopt), s) << "an absent value is ignored";
}

// Members are built in this order and destroyed in reverse: the navigator exists before the
// container that is given its address, and the subscriptions go before the container, which goes
// before the server.
class AssessmentSeriesHolderTest : public ::testing::Test
{
protected:
    AssessmentSeriesHolderTest()
        : navigator(AssessmentsPage::route()), container({navigatorProvider.overrideWithValue(&navigator)})
    {
        content.list = {makeAssessment(9)};
        for (const auto &a : threeQuestions())
            content.list.push_back(a);
        // The three questions carry series id 101; this entry gives that series its name and
        // category, so the loaded list has a tile for it.
        content.dimensions = Json{
            {"assessment_series", Json::array()},
            {"assessment_categories",
             Json::array({{{"id", 1},
                           {"name", "Mobility"},
                           {"assessment_series", Json::array({{{"id", 101},
                                                               {"name", "Lower body"},
                                                               {"description", "d"},
                                                               {"thumbnail_url", "http://127.0.0.1:1/s.png"}}})}}})}};
        // The content is set before the first listen, since listening starts the fetch. The list
        // must have loaded before the series is listened to, because the series state is built
        // from it.
        configureFor(container, content.server.baseUrl());
        list = container.listen(assessmentsProvider, [](const AsyncValue<AssessmentCategories> &) {});
        waitUntil([&] { return container.read(assessmentsProvider).hasValue(); });
        navigator.push(AssessmentSeriesPage::route(101));
        page = navigator.topRouteId();
        // Keeps the series state alive for the whole test; notifier() and state() merely read it
        // and would not hold on to the answers between calls.
        series = container.listen(assessmentSeriesViewProvider(101), [](const AssessmentSeriesView &) {});
    }
    std::shared_ptr<AssessmentSeries> notifier() { return container.read(assessmentSeriesProvider(101).notifier()); }
    AssessmentSeriesState state() { return container.read(assessmentSeriesProvider(101)); }

    AssessmentServer content;
    Navigator navigator;
    Container container;
    Subscription list;
    Subscription series;
    int page = 0;
};

TEST_F(AssessmentSeriesHolderTest, CompleteSubmitsEveryAnswerOnce)
{
    content.server.on("POST", "/api/v1/assessment_values", FixtureResponse{200, "{}"});
    ASSERT_EQ(state().totalQuestions, 3);
    // The same action moves on after the first two answers and submits after the third.
    for (const char *answer : {"3", "2", "1"}) {
        notifier()->addAnswer(QString::fromLatin1(answer));
        seriesAction(container, 101);
    }
    EXPECT_EQ(state().status, FormSubmissionStatus::inProgress);
    seriesAction(container, 101); // a second press while sending does nothing
    ASSERT_TRUE(waitUntil([&] { return state().status == FormSubmissionStatus::success; }));
    ASSERT_EQ(content.posts().size(), 1u);
    // The answers go out together as one object keyed by assessment id, in the single entry of the
    // array.
    EXPECT_EQ(Json::parse(content.posts()[0].body),
              Json::array({{{"user_id", "u-1"}, {"assessment_values", {{"1", "3"}, {"2", "2"}, {"3", "1"}}}}}));
    // Three answers, one submission: the count is per series sent, not per question.
    EXPECT_EQ(container.read(usageDataManagerProvider).assessmentsSubmitted, 1);
    // Accepted answers are final: no "Complete" is offered, and a press sends nothing again.
    EXPECT_FALSE(assessmentSeriesView(state()).showAction);
    seriesAction(container, 101);
    // Lets a request that was wrongly started go out before the count is compared.
    processEvents();
    EXPECT_EQ(state().status, FormSubmissionStatus::success);
    EXPECT_EQ(content.posts().size(), 1u);

    EXPECT_TRUE(showSeriesComplete(navigator, page, state().assessmentInfo));
    EXPECT_EQ(navigator.topName(), "assessment-series-complete");
    // Closes two routes, the dialog and the series page under it, so that the list alone is left.
    seriesSeeAll(navigator);
    EXPECT_EQ(navigator.topName(), "assessments") << "the dialog and the series page close";
    EXPECT_EQ(navigator.depth(), 1);
}

TEST_F(AssessmentSeriesHolderTest, AFailedSubmissionKeepsTheAnswers)
{
    content.server.on("POST", "/api/v1/assessment_values", FixtureResponse{500, "{}"});
    notifier()->addAnswer(QStringLiteral("3"));
    seriesAction(container, 101);
    notifier()->addAnswer(QStringLiteral("2"));
    seriesAction(container, 101);
    notifier()->addAnswer(QStringLiteral("1"));
    // The third action is the one that sends; the two before it moved to the next question.
    seriesAction(container, 101);
    ASSERT_TRUE(waitUntil([&] { return state().status == FormSubmissionStatus::failure; }));
    EXPECT_EQ(state().answers.size(), 3);
    EXPECT_TRUE(assessmentSeriesView(state()).showAction);
    EXPECT_EQ(container.read(usageDataManagerProvider).assessmentsSubmitted, 0);
}

TEST_F(AssessmentSeriesHolderTest, BackAtTheFirstQuestionClosesOnlyItsOwnPage)
{
    notifier()->addAnswer(QStringLiteral("3"));
    seriesAction(container, 101);
    // The series is on question 2 by now, so back goes to question 1 and leaves the route stack
    // alone.
    seriesBack(container, 101, page);
    EXPECT_EQ(state().currentNumberQuestion, 1);
    EXPECT_EQ(navigator.topRouteId(), page);

    // On question 1 back would close the page, but with a dialog on top that would pop the wrong
    // route; the page id guards against it.
    navigator.push(ZunoDialog::route(QStringLiteral("AlertDialogView")));
    seriesBack(container, 101, page);
    EXPECT_EQ(navigator.topName(), ZunoDialog::kRouteName) << "another route on top stays";
    navigator.pop();
    seriesBack(container, 101, page);
    EXPECT_EQ(navigator.topName(), "assessments");
}

TEST_F(AssessmentSeriesHolderTest, LeaveDialog)
{
    struct Case
    {
        const char *result;
        bool leaves;
    };
    // The results read the other way round from the usual dialog: "confirm" is the button that
    // stays and "cancel" the one that leaves. The null row stands for the close button, which pops
    // with false and stays as well.
    for (const Case c : {Case{"confirm", false}, Case{"cancel", true}, Case{nullptr, false}}) {
        // The "cancel" case took the page off the stack, so the next case needs a new one and its
        // new id.
        if (navigator.topRouteId() != page) {
            navigator.push(AssessmentSeriesPage::route(101));
            page = navigator.topRouteId();
        }
        askToLeaveSeries(&navigator, page, QVariant());
        ASSERT_EQ(navigator.topName(), ZunoDialog::kRouteName);
        const QVariantMap child = navigator.top().arguments.value("childArguments").toMap();
        EXPECT_EQ(child.value("title"), "Leave without finishing?");
        EXPECT_EQ(child.value("content"), "If you leave now, your responses won't be saved.");
        EXPECT_EQ(child.value("confirmText"), "Stay and Finish");
        EXPECT_EQ(child.value("cancelText"), "Leave Anyway");
        navigator.pop(c.result ? QVariant(QString::fromLatin1(c.result)) : QVariant(false));
        // The dialog's result is acted on through the event loop, so the top route is compared
        // after it has run.
        processEvents();
        EXPECT_EQ(navigator.topRouteId() != page, c.leaves) << (c.result ? c.result : "close button");
    }
    // Leaving discards the answers: nothing was sent and no usage was counted in the three cases.
    EXPECT_TRUE(content.posts().empty());
    EXPECT_EQ(container.read(usageDataManagerProvider), UsageData{});
}

// The page's rule without drawing: accepted answers open the completion dialog as soon as the
// page is on top, here once the leave dialog that covered it is closed.
TEST_F(AssessmentSeriesHolderTest, TheControllerCompletesOnceThePageIsOnTop)
{
    // The late reply leaves time to open the leave dialog while the submission is still pending.
    content.server.on("POST", "/api/v1/assessment_values", FixtureResponse{200, "{}", "application/json", false, 200});
    AssessmentSeriesController controller;
    controller.setSerieId(101);
    controller.start(container, &navigator, page);
    processEvents();
    ASSERT_EQ(controller.phase(), PagePhase::Content);
    EXPECT_EQ(controller.counter(), "QUESTION 1/3");
    // No events run between these calls: the state moves on at once, so the next answer already
    // belongs to the next question.
    for (const char *answer : {"3", "2", "1"}) {
        controller.addAnswer(QString::fromLatin1(answer));
        controller.confirm();
    }
    processEvents();
    EXPECT_TRUE(controller.inProgress());
    EXPECT_EQ(controller.actionText(), "Complete");

    controller.leave(QColor(Qt::red));
    processEvents();
    ASSERT_EQ(navigator.topName(), ZunoDialog::kRouteName);
    ASSERT_TRUE(waitUntil([&] { return state().status == FormSubmissionStatus::success; }));
    // Gives the controller its chance to react to the success; the completion dialog must wait, as
    // the page is covered.
    processEvents();
    EXPECT_EQ(navigator.topName(), ZunoDialog::kRouteName) << "nothing opens over the leave dialog";

    navigator.pop(QStringLiteral("confirm")); // "Stay and Finish"
    processEvents();
    ASSERT_EQ(navigator.top(), assessmentSeriesCompleteRoute(state().assessmentInfo));
    // The completion dialog has its own controller, started with the dialog's route id, not the
    // page's.
    AssessmentSeriesCompleteController dialog;
    dialog.start(container, &navigator, navigator.topRouteId());
    dialog.seeAll();
    processEvents();
    EXPECT_EQ(navigator.topName(), "assessments") << "and the dialog does not come back";
    EXPECT_EQ(container.read(usageDataManagerProvider).assessmentsSubmitted, 1);
}

// Each question, forward and back, gets a fresh input control; an answer, a confirm in progress
// and its answer do not. A new input is told once the view already holds the new question.
TEST_F(AssessmentSeriesHolderTest, ANewInputIsDueForEachQuestionOnly)
{
    content.server.on("POST", "/api/v1/assessment_values", FixtureResponse{200, "{}"});
    AssessmentSeriesController controller;
    // Records both signals in the order they arrive, which is what the checks at the end compare.
    QStringList told;
    QObject::connect(&controller, &AssessmentSeriesController::viewChanged, [&] { told << QStringLiteral("view"); });
    // Reads the controller at the moment of the signal, so an entry shows which question was held
    // just then; a signal sent too early would record the previous one.
    QObject::connect(&controller, &AssessmentSeriesController::inputChanged, [&] {
        told << QStringLiteral("input %1 %2 %3")
                    .arg(controller.inputKey(), controller.inputControl())
                    .arg(controller.assessment().id());
    });
    controller.setSerieId(101);
    controller.start(container, &navigator, page);
    processEvents();
    controller.addAnswer(QStringLiteral("3"));
    processEvents();
    controller.confirm();
    processEvents();
    // Returns to question 1, whose control must be made anew although its key was used before.
    controller.back();
    processEvents();
    controller.addAnswer(QStringLiteral("2"));
    controller.confirm();
    processEvents();
    controller.addAnswer(QStringLiteral("1"));
    controller.confirm();
    processEvents();
    controller.addAnswer(QStringLiteral("4"));
    controller.confirm(); // "Complete": sent, and the question stays
    ASSERT_TRUE(waitUntil([&] { return state().status == FormSubmissionStatus::success; }));
    processEvents();

    QStringList inputs;
    for (qsizetype i = 0; i < told.size(); ++i) {
        if (told[i] == QLatin1String("view"))
            continue;
        inputs << told[i];
        // An input entry must directly follow a view entry; one at index 0 would have been told
        // before the view held a question.
        EXPECT_TRUE(i > 0 && told[i - 1] == QLatin1String("view")) << "told after the view: " << told[i].toStdString();
    }
    // The five entries are the start, the move to 2, back to 1, on to 2 again and on to 3. The
    // answers in between add none, and neither does the last confirm, which sends and stays on
    // question 3.
    EXPECT_EQ(inputs, (QStringList{"input 1 MultipleChoiceValues 1", "input 2 DropDownValues 2",
                                   "input 1 MultipleChoiceValues 1", "input 2 DropDownValues 2",
                                   "input 3 DiscreteSliderValues 3"}))
        << told.join(QLatin1Char(' ')).toStdString();
}

TEST_F(AssessmentSeriesHolderTest, AnUnknownSeriesIsTheErrorPhaseAndItsButtonsDoNothing)
{
    // The id is passed as a double, so a fraction or a negative number can arrive as well as an id
    // that matches no series; the three end in the same phase.
    for (const double id : {999.0, 0.5, -1.0}) {
        AssessmentSeriesController controller;
        controller.setSerieId(id);
        controller.start(container, &navigator, page);
        processEvents();
        EXPECT_EQ(controller.phase(), PagePhase::Error) << id;
        // Without a series there is no state to act on. Even back, which closes the page on
        // question 1, leaves the route where it is.
        controller.addAnswer(QStringLiteral("1"));
        controller.confirm();
        controller.back();
        processEvents();
        EXPECT_EQ(navigator.topRouteId(), page);
        EXPECT_TRUE(content.posts().empty());
    }
}

} // namespace
