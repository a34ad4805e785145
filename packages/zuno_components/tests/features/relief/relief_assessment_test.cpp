/*
 * Checks that the relief flow shows an assessment as one-sided: the "{side}" mark leaves the
 * question and isBilateral becomes false. The plain function is tested on its own first, then the
 * provider that loads an assessment by id from a fixture server and gives it out in that form, or
 * as an error. The module keys must be set before the provider is read, since they point its
 * request at the server.
 */
#include "features/relief/domain/relief_assessment.h"
#include "persistence/module_keys.h"

#include "support/async.h"
#include "support/fixture_server.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace zuno;
using namespace zuno::relief;
using zuno::test::FixtureResponse;
using zuno::test::FixtureServer;
using zuno::test::waitUntil;

namespace {

// Fills a label and a value as well, so the comparison of whole records below would notice if one
// of them were lost.
api::Assessment bilateral(const QString &question)
{
    api::Assessment a;
    a.id = 5;
    a.label = QStringLiteral("Hip Rotation");
    a.isBilateral = true;
    a.assessmentQuestion = question;
    a.availableAssessmentValues.push_back({51, QStringLiteral("Limited"), 5, QStringLiteral("1"), QString()});
    return a;
}

// The question loses its side and nothing else: no side word, no doubled or stray blank.
TEST(OneSidedAssessment, TheQuestionWithoutItsSide)
{
    // One blank goes with each mark: "your {side} hip" becomes "your hip", a mark at the start
    // takes the blank after it, and one before a full stop takes the blank before it. The match is
    // case-sensitive, so "{Side}" stays.
    const std::pair<const char *, const char *> cases[] = {
        {"How far does your {side} hip turn?", "How far does your hip turn?"},
        {"{side} knee over the toes", "knee over the toes"},
        {"Balance on your {side}.", "Balance on your."},
        {"Lift {side} arm, then {side} leg", "Lift arm, then leg"},
        {"{side}", ""}, // the content then shows the label
        {"How far?", "How far?"},
        {"{Side} stays", "{Side} stays"},
        {"", ""},
    };
    for (const auto &[question, expected] : cases) {
        const api::Assessment a = oneSidedAssessment(bilateral(QString::fromUtf8(question)));
        EXPECT_EQ(a.assessmentQuestion, QString::fromUtf8(expected)) << question;
        EXPECT_FALSE(a.isBilateral) << question;
    }
    api::Assessment expected = bilateral(QStringLiteral("How far?"));
    expected.isBilateral = false;
    EXPECT_EQ(oneSidedAssessment(bilateral(QStringLiteral("How far?"))), expected) << "the rest stays as it was";
}

class ReliefAssessmentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ModuleKeys::Changes changes;
        changes.apiKey = QStringLiteral("k");
        changes.apiBaseUrl = server.baseUrl();
        container.read(moduleKeysManagerProvider.notifier())->replace(changes);
        container.flush();
    }
    // Declared before the container, so the server is still there while the container is
    // destroyed.
    FixtureServer server;
    Container container;
};

TEST_F(ReliefAssessmentTest, TheStepShowsTheLoadedAssessmentOneSidedAndItsFailure)
{
    // The answer says is_bilateral is true, so the false checked below comes from the conversion.
    server.on("GET", "/api/v1/assessments/5", FixtureResponse{200, R"({"result": {"id": 5, "partner_id": 7,
        "label": "Hip Rotation", "assessment_type": "Drop-down", "assessment_series_id": null, "cues": [],
        "description": "", "available_assessment_values": [], "is_bilateral": true,
        "assessment_question": "How far does your {side} hip turn?"}})"});
    server.on("GET", "/api/v1/assessments/6", FixtureResponse{500, "{}"});

    // Holds the provider while its request is under way.
    auto shown = container.listen(reliefAssessmentProvider(5), [](const AsyncValue<api::Assessment> &) {});
    EXPECT_TRUE(container.read(reliefAssessmentProvider(5)).isLoading());
    // Waits for the end of loading and not for a value, so a failed load stops here at once and
    // the next check prints its error.
    ASSERT_TRUE(waitUntil([&] { return !container.read(reliefAssessmentProvider(5)).isLoading(); }));
    const auto loaded = container.read(reliefAssessmentProvider(5));
    ASSERT_TRUE(loaded.hasValue()) << loaded.errorText().toStdString();
    EXPECT_FALSE(loaded.requireValue().isBilateral);
    EXPECT_EQ(loaded.requireValue().assessmentQuestion, QStringLiteral("How far does your hip turn?"));

    // Assessment 6 answers with status 500, which has to arrive as an error and not as an empty
    // assessment.
    auto failing = container.listen(reliefAssessmentProvider(6), [](const AsyncValue<api::Assessment> &) {});
    ASSERT_TRUE(waitUntil([&] { return !container.read(reliefAssessmentProvider(6)).isLoading(); }));
    EXPECT_TRUE(container.read(reliefAssessmentProvider(6)).hasError());
}

} // namespace
