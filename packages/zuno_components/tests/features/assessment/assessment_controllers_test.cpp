/*
 * Runs the controllers behind the assessment page and its completion dialog with a real Navigator
 * and Container, a local server and, where the info delay matters, a hand-driven clock. A test
 * starts a controller with the id of the route it belongs to, then moves the clock, the route
 * stack or the server's answer, and checks which route is on top. Work queued by holders and
 * signals is delivered by processEvents(), so most steps need that call before their result can be
 * read. The last part checks how the completion dialog finds the next assessment in the loaded
 * list.
 */
#include "features/assessment/provider/assessment_clock.h"
#include "features/assessment/provider/assessment_navigation.h"
#include "features/assessment/provider/assessment_routes.h"
#include "features/assessment/view/assessment_controllers.h"
#include "features/assessments/provider/assessments_provider.h"
#include "features/assessments/provider/assessments_routes.h"
#include "features/directory/view/directory_routes.h"
#include "navigation/navigator_provider.h"
#include "persistence/usage_data.h"
#include "qml/qml_value.h"
#include "records/json.h"
#include "routing/zuno_dialog.h"
#include "timer/manual_timer_driver.h"

#include "../assessments/assessment_test_content.h"
#include "support/async.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <chrono>

using namespace zuno;
using namespace zuno::test;
using namespace std::chrono_literals;

namespace {

// The assessment page's rules without drawing: a navigator, a manual clock and the content's
// controller started as the page on top.
class AssessmentContentControllerTest : public ::testing::Test
{
protected:
    // The assessment page lies over the list page, as after a tap in the list. Its route id is
    // kept because the controller compares its own page with the top of the stack, and two pages
    // may share a route name.
    AssessmentContentControllerTest()
    {
        configureFor(container, content.server.baseUrl());
        content.list = {makeAssessment(17)};
        navigator.push(AssessmentPage::route(17));
        pageRouteId = navigator.topRouteId();
    }

    // The record and the custom action flag are set before start(), so the controller begins with
    // its final input. The events processed afterwards let the first notifications arrive, so the
    // info delay is already running when a test moves the clock.
    std::unique_ptr<AssessmentContentController> contentFor(const api::Assessment &a, bool customAction = false)
    {
        auto controller = std::make_unique<AssessmentContentController>();
        controller->setAssessment(AssessmentRecord(a));
        controller->setHasCustomAction(customAction);
        controller->start(container, &navigator, pageRouteId);
        processEvents();
        return controller;
    }

    AssessmentServer content;
    std::shared_ptr<ManualTimerDriver> clock = std::make_shared<ManualTimerDriver>();
    // Declared before the container, which holds a plain pointer to it, so the navigator is still
    // there while the container is torn down.
    Navigator navigator{AssessmentsPage::route()};
    Container container{{navigatorProvider.overrideWithValue(&navigator),
                         assessmentClockProvider.overrideWithValue(std::shared_ptr<TimerDriver>(clock))}};
    int pageRouteId = 0;
};

TEST_F(AssessmentContentControllerTest, TheInfoSheetOpensOnceAfterItsDelayOverItsOwnPageOnly)
{
    const api::Assessment a = makeAssessment(17);
    struct Case
    {
        const char *what;
        // Done 300 ms into the delay.
        std::function<void(Navigator &)> meanwhile;
        bool opens;
    };
    const std::vector<Case> cases = {
        {"on top throughout", [](Navigator &) {}, true},
        {"the page was left", [](Navigator &n) { n.pop(); }, false},
        {"a dialog covers the page", [](Navigator &n) { n.push(ZunoDialog::route(QStringLiteral("AlertDialogView"))); },
         false},
        {"another page covers it", [](Navigator &n) { n.push(AssessmentPage::route(18)); }, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The case before may have popped the page or left others over it. The stack is rebuilt,
        // and the id is read again because the newly pushed page is a different route.
        navigator.reset(AssessmentsPage::route());
        navigator.push(AssessmentPage::route(17));
        pageRouteId = navigator.topRouteId();
        const auto controller = contentFor(a);

        clock->advance(300ms);
        c.meanwhile(navigator);
        processEvents();
        // Taken after the interruption, since that may itself have changed the top; the next check
        // then sees only what the clock did.
        const QString topBefore = navigator.topName();
        // 300 ms have passed, so this step ends exactly 1 ms short of the full delay. The single
        // millisecond after it reaches the delay, which pins the opening to its exact time.
        clock->advance(kAssessmentInfoDelay - 300ms - 1ms);
        EXPECT_EQ(navigator.topName(), topBefore) << "not before its time";
        clock->advance(1ms);
        EXPECT_EQ(navigator.topName() == QStringLiteral("assessment-info"), c.opens)
            << navigator.topName().toStdString();
        if (c.opens) {
            EXPECT_EQ(navigator.top(), assessmentInfoRoute(a));
            navigator.pop();
            processEvents();
            // With the sheet closed the page is on top again, the very condition that started the
            // delay; a timer that started anew would show within these 10 s.
            clock->advance(10s);
            EXPECT_EQ(navigator.topRouteId(), pageRouteId) << "once per visit";
        }
    }
}

// A content made while something covers its page (the flow's step under a dialog) waits for
// its page to be on top before the delay starts.
TEST_F(AssessmentContentControllerTest, TheInfoDelayStartsWhenThePageIsFirstOnTop)
{
    // Pushed before the controller is made, while pageRouteId still names the page underneath, so
    // the controller starts out covered.
    navigator.push(ZunoDialog::route(QStringLiteral("AlertDialogView")));
    const auto controller = contentFor(makeAssessment(17));
    clock->advance(5s);
    EXPECT_EQ(navigator.topName(), ZunoDialog::kRouteName);
    navigator.pop();
    processEvents();
    // Counted from the pop: had the covered 5 s been credited to the delay, the sheet would
    // already be open here.
    clock->advance(kAssessmentInfoDelay - 1ms);
    EXPECT_EQ(navigator.topRouteId(), pageRouteId);
    clock->advance(1ms);
    EXPECT_EQ(navigator.topName(), "assessment-info");
}

TEST_F(AssessmentContentControllerTest, AcceptedAnswersOpenTheCompletionDialogOnceThePageIsOnTop)
{
    content.server.on("POST", "/api/v1/assessment_values", FixtureResponse{200, "{}", "application/json", false, 200});
    const api::Assessment a = makeAssessment(17);
    const auto controller = contentFor(a);
    EXPECT_FALSE(controller->showAction());
    controller->addAnswer(QStringLiteral("2"));
    processEvents(); // the view follows its holders at the end of the turn, as QML bindings do
    EXPECT_TRUE(controller->showAction());
    EXPECT_EQ(controller->actionText(), "Confirm");
    controller->confirm();
    processEvents();
    // One round of events sends the answers but does not wait for the reply, so the state in
    // between can be seen.
    EXPECT_EQ(controller->status(), AssessmentContentController::Status::InProgress);
    EXPECT_TRUE(controller->inProgress());

    // The user opens the sheet while the answers are on their way.
    ASSERT_TRUE(controller->showInfo());
    // The reply arrives while the sheet covers the page. Success is recorded at once, but the
    // completion dialog has to wait for the sheet to close.
    ASSERT_TRUE(waitUntil([&] { return controller->status() == AssessmentContentController::Status::Success; }));
    processEvents();
    EXPECT_EQ(navigator.topName(), "assessment-info") << "nothing opens over the sheet";
    EXPECT_FALSE(controller->showAction()) << "accepted answers are final";

    navigator.pop();
    processEvents();
    EXPECT_EQ(navigator.top(), assessmentCompleteRoute(a)) << "once the sheet has closed";
    navigator.pop();
    processEvents();
    EXPECT_EQ(navigator.topRouteId(), pageRouteId) << "shown once";
    // Counted once for the accepted submission, however often the page came back on top.
    EXPECT_EQ(container.read(usageDataManagerProvider).assessmentsSubmitted, 1);
}

TEST_F(AssessmentContentControllerTest, ACustomActionTakesTheValuesAndNothingIsSent)
{
    const api::Assessment a = makeAssessment(17, api::AssessmentType::dropdown, true);
    // With a custom action, confirm() hands the values to the page's owner through a signal and
    // leaves the status alone.
    const auto controller = contentFor(a, true);
    QSignalSpy taken(controller.get(), &AssessmentContentController::customAction);
    controller->addAnswer(QStringLiteral("3"));
    processEvents();
    EXPECT_EQ(controller->actionText(), "Confirm Side");
    controller->confirm();
    // Read straight after confirm() with no events in between, so the signal must be emitted
    // within the call.
    ASSERT_EQ(taken.size(), 1);
    const auto answer = taken[0][0].value<AssessmentAnswer>();
    ASSERT_TRUE(answer.valid());
    // The values are keyed by the assessment's id as text: answer "3" to assessment 17 becomes
    // {"17": "3"}.
    EXPECT_EQ(rec::jsonOf(answer.values()), rec::Json({{"17", "3"}}));
    // Several rounds of events give a wrongly started request or a step to the other side time to
    // show before the checks.
    processEvents(10);
    EXPECT_EQ(controller->status(), AssessmentContentController::Status::Initial);
    EXPECT_EQ(controller->actionText(), "Confirm Side") << "not stepped to the right side";
    EXPECT_TRUE(content.posts().empty());
    EXPECT_EQ(navigator.topRouteId(), pageRouteId);
}

// A fresh input control is due for each side: not for a pick, nor for the confirm that sends the
// answers. It is told once the view already holds the new side.
TEST_F(AssessmentContentControllerTest, ANewInputIsDueForEachSideOnly)
{
    content.server.on("POST", "/api/v1/assessment_values", FixtureResponse{200, "{}"});
    // Built by hand instead of through contentFor(), because the slots must be connected before
    // the assessment is set or the first side's signal would be missed.
    auto controller = std::make_unique<AssessmentContentController>();
    QStringList told;
    QObject::connect(controller.get(), &AssessmentContentController::viewChanged,
                     [&] { told << QStringLiteral("view"); });
    QObject::connect(controller.get(), &AssessmentContentController::inputChanged, [&] {
        // The key, label and id are read inside the slot, so the text records what the view held
        // at the moment of the signal.
        told << QStringLiteral("input %1 %2 %3")
                    .arg(controller->inputKey(), controller->actionText())
                    .arg(controller->assessment().id());
    });
    controller->setAssessment(AssessmentRecord(makeAssessment(17, api::AssessmentType::dropdown, true)));
    controller->start(container, &navigator, pageRouteId);
    processEvents();
    // "3" answers the left side and its confirm steps to the right; "2" answers the right side and
    // its confirm sends both. Four actions thus give two input signals, the first of them from the
    // start.
    for (const char *answer : {"3", "2"}) {
        controller->addAnswer(QString::fromLatin1(answer));
        processEvents();
        controller->confirm();
        processEvents();
    }
    ASSERT_TRUE(waitUntil([&] { return controller->status() == AssessmentContentController::Status::Success; }));
    processEvents();

    QStringList inputs;
    for (qsizetype i = 0; i < told.size(); ++i) {
        if (told[i] == QLatin1String("view"))
            continue;
        inputs << told[i];
        // The entry just before must be a view change. The i > 0 test comes first because an input
        // signal at the very start has no entry before it.
        EXPECT_TRUE(i > 0 && told[i - 1] == QLatin1String("view")) << "told after the view: " << told[i].toStdString();
    }
    EXPECT_EQ(inputs, (QStringList{"input assesment-left Confirm Side 17", "input assesment-right Confirm Values 17"}))
        << told.join(QLatin1Char(' ')).toStdString();
}

// No assessment yet, or one taken away again: nothing to answer, and the operations do nothing.
TEST_F(AssessmentContentControllerTest, NoAssessmentMeansNothingToAnswer)
{
    // The second round sets a real assessment and then an empty record, so anything kept from the
    // first would show up in the checks.
    for (const bool hadOne : {false, true}) {
        auto controller = std::make_unique<AssessmentContentController>();
        if (hadOne)
            controller->setAssessment(AssessmentRecord(makeAssessment(17)));
        controller->setAssessment(AssessmentRecord());
        controller->start(container, &navigator, pageRouteId);
        controller->addAnswer(QStringLiteral("1"));
        controller->confirm();
        EXPECT_FALSE(controller->showInfo());
        EXPECT_FALSE(controller->showAction());
        EXPECT_TRUE(controller->inputControl().isEmpty());
    }
}

// The content's controller may outlive the container (QML items destroyed after the module's
// root container): a late timer or call touches nothing freed.
TEST(AssessmentContentControllerLifetimeTest, TheContainerGoingFirstIsHarmless)
{
    auto clock = std::make_shared<ManualTimerDriver>();
    Navigator navigator(AssessmentPage::route(17));
    // Held by pointer so that it can be destroyed before the controller, the navigator and the
    // clock, which all outlive it here.
    auto container = std::make_unique<Container>(
        std::vector<Override>{navigatorProvider.overrideWithValue(&navigator),
                              assessmentClockProvider.overrideWithValue(std::shared_ptr<TimerDriver>(clock))});
    AssessmentContentController controller;
    controller.setAssessment(AssessmentRecord(makeAssessment(17)));
    controller.start(*container, &navigator, navigator.topRouteId());
    processEvents();
    // The info delay is still pending at this point. The two calls and the clock step that follow
    // reach a controller whose container is gone.
    container.reset();
    controller.addAnswer(QStringLiteral("1"));
    controller.confirm();
    clock->advance(1s);
    EXPECT_EQ(navigator.depth(), 1) << "no sheet for a module that is going";
}

TEST(NextAssessmentControllerTest, ContinueIsOfferedOnlyWithANextSingleAssessment)
{
    AssessmentServer content;
    content.list = {makeAssessment(1), makeAssessment(2)};
    Navigator navigator(DirectoryPage::route());
    Container container({navigatorProvider.overrideWithValue(&navigator)});
    configureFor(container, content.server.baseUrl());

    {
        // Nothing has loaded the list yet, so no next assessment is known. The inner scope ends
        // this controller before the list is opened.
        NextAssessmentController beforeTheList;
        beforeTheList.setAssessmentId(1);
        beforeTheList.start(container, &navigator, 0);
        EXPECT_FALSE(beforeTheList.available()) << "the list was never opened";
    }
    processEvents();

    // The subscription is kept in a variable to the end of the test, so the loaded list still has
    // a listener when the controllers below look for the next assessment.
    auto list = container.listen(assessmentsProvider, [](const AsyncValue<AssessmentCategories> &) {});
    ASSERT_TRUE(waitUntil([&] { return container.read(assessmentsProvider).hasValue(); }));
    // Builds the stack a user would have after finishing assessment 1: directory, list,
    // assessment, completion dialog.
    navigator.push(AssessmentsPage::route());
    navigator.push(AssessmentPage::route(1));
    navigator.push(assessmentCompleteRoute(makeAssessment(1)));

    NextAssessmentController last;
    // The list is 1, 2, so nothing follows 2 and continueToNext() must leave the dialog on top.
    last.setAssessmentId(2);
    last.start(container, &navigator, navigator.topRouteId());
    EXPECT_FALSE(last.available()) << "the end of the category";
    last.continueToNext();
    EXPECT_EQ(navigator.topName(), "assessment-complete") << "nothing to continue to";

    NextAssessmentController first;
    first.setAssessmentId(1);
    first.start(container, &navigator, navigator.topRouteId());
    ASSERT_TRUE(waitUntil([&] { return first.available(); }));
    first.continueToNext();
    EXPECT_EQ(navigator.top(), AssessmentPage::route(2));
    // One start is counted, for assessment 2; the call on the last assessment added none.
    EXPECT_EQ(container.read(usageDataManagerProvider).assessmentsStarted, 1);
    first.seeAll();
    EXPECT_EQ(navigator.topName(), "assessments");
}

} // namespace
