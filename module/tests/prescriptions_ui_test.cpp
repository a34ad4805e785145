/*
 * Drives the prescriptions list and the two audio settings sheets through the module's UI, with a
 * fixture server answering the list request. A list test registers its reply for kListPath, calls
 * openList() to start the module on that page, then waits for a text before it compares what is
 * visible. The reply is registered first, so the page finds it whenever it asks. The sheet test
 * sets up no list reply: it opens each sheet through the navigator and then reads both audio
 * settings holders from the runtime's container.
 */
#include "features/exercise_audio/provider/audio_settings.h"
#include "features/prescription/provider/prescription_page_routes.h"
#include "module_ui_fixture.h"
#include "routing/zuno_dialog.h"

#include "support/fixture_server.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace zuno;
using zuno::test::FixtureResponse;
using zuno::test::FixtureServer;
using zuno::test::ModuleUiTest;

namespace {

const std::string kListPath = "/api/v1/body_segments/body_segment_exercises";

// The id fills both %1 markers, so the cue's exercise_id matches its exercise. The name goes in
// unescaped and before the last arg() call, so it must hold no quote, backslash or % marker of its
// own.
std::string exerciseJson(int id, const char *name, int duration = 60)
{
    return QStringLiteral(R"({"id": %1, "name": "%2", "is_bilateral": false, "recommended_duration": %3,
        "exercise_video": "", "exercise_image": "", "exercise_audio_cue": "", "exercise_audio_name": "",
        "exercise_cues": [{"id": 1, "exercise_id": %1, "label": "Keep your back straight"}]})")
        .arg(id)
        .arg(QLatin1String(name))
        .arg(duration)
        .toStdString();
}

// Three segments, one of them without exercises. Counted across the whole list, Cat Cow is 0, Bird
// Dog 1 and Glute Bridge 2, as Knees adds nothing.
const std::string kTwoSegments = R"({"result": [
    {"body_segment_id": 3, "status": "RED", "label": "Lower Back", "prescribed_execises": [)" +
                                 exerciseJson(41, "Cat Cow") + "," + exerciseJson(42, "Bird Dog") + R"(]},
    {"body_segment_id": 6, "status": "GREEN", "label": "Knees", "prescribed_execises": []},
    {"body_segment_id": 5, "status": "YELLOW", "label": "Hips", "prescribed_execises": [)" +
                                 exerciseJson(51, "Glute Bridge") + "]}]}";

class PrescriptionsUiTest : public ModuleUiTest
{
protected:
    // The server's address is known only at run time, so it is filled into the configuration here.
    // Register replies before this call.
    void openList()
    {
        configure(QStringLiteral(R"({"apiKey": "k", "userId": "u", "theme": {}, "startingPage": "prescriptions",)"
                                 R"( "apiBaseUrl": "%1"})")
                      .arg(server.baseUrl()));
    }
    QString shown() const { return ui.visibleTexts().join(" | "); }

    // GoogleTest builds a new fixture for each test, so replies registered in one test do not
    // reach the next.
    FixtureServer server;
};

TEST_F(PrescriptionsUiTest, TheListShowsTheSegmentsWithTheirExercises)
{
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    server.on("GET", kListPath, FixtureResponse{200, kTwoSegments});
    openList();
    ASSERT_TRUE(ui.waitForText("Glute Bridge")) << shown().toStdString();
    // Both lists are sorted, so this checks which texts are shown and how often, not their order.
    QStringList texts = ui.visibleTexts();
    texts.sort();
    QStringList expected{"Back",
                         "Prescriptions",
                         "Assessment-driven exercises curated for you. Try each one for a minute, or more!",
                         "LOWER BACK",
                         "Cat Cow",
                         "Bird Dog",
                         "HIPS",
                         "Glute Bridge"};
    expected.sort();
    EXPECT_EQ(texts, expected) << "the segment without exercises is left out: " << shown().toStdString();

    // The tile's position in the whole list, across segments.
    ASSERT_TRUE(ui.tap("Glute Bridge"));
    ASSERT_TRUE(ui.waitUntil([&] { return runtime->navigator().depth() == 2; }));
    // Index 2 is the position over all segments; within Hips alone it would be 0.
    EXPECT_EQ(runtime->navigator().top(), PrescriptionPage::route(2, 51));
}

TEST_F(PrescriptionsUiTest, AnEmptyListShowsTheEmptyStateUnderTheTitle)
{
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    // The result has a segment but no exercise in it, so the empty state must depend on exercises,
    // not on the result being empty.
    server.on("GET", kListPath,
              FixtureResponse{200, R"({"result": [{"body_segment_id": 6, "status": "GREEN", "label": "Knees",
                  "prescribed_execises": []}]})"});
    openList();
    ASSERT_TRUE(ui.waitForText(QStringLiteral("You won't have any prescriptions\u2026 yet!"))) << shown().toStdString();
    // Unsorted here, so the order from top to bottom counts too.
    EXPECT_EQ(ui.visibleTexts(),
              (QStringList{"Back", "Prescriptions",
                           "Assessment-driven exercises curated for you. Try each one for a minute, or more!",
                           QStringLiteral("You won't have any prescriptions\u2026 yet!"),
                           "Complete your assessments to get exercises prescribed for you."}))
        << shown().toStdString();
}

TEST_F(PrescriptionsUiTest, AFailedListShowsTheErrorScreen)
{
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    server.on("GET", kListPath, FixtureResponse{500, "{}"});
    openList();
    ASSERT_TRUE(ui.waitForText("Something went wrong.")) << shown().toStdString();
    EXPECT_EQ(ui.visibleTexts(), (QStringList{"Something went wrong.", "GO BACK"}));
}

} // namespace

namespace {

// Both audio settings sheets: their texts, their switches, and confirm.
TEST_F(PrescriptionsUiTest, TheAudioSettingsSheetsShowTheirTextsAndToggleTheirOwnHolder)
{
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    configure(withTheme(R"(, "startingPage": "movement-health-dashboard")"));
    struct Case
    {
        const char *sheet;
        QString intro;
        QString confirm;
        bool prescriptionTimingCues; // after the tap
        bool workoutTimingCues;
    };
    // The order of the cases matters, because the holders keep their values between rounds. The
    // first tap turns off only the prescription cues (false, true); the second turns off the
    // workout cues while the others are still off (false, false).
    const std::vector<Case> cases = {
        {"PrescriptionAudioSettingsContent", "Select the types of audio you'd like to hear during each exercise.",
         "CONFIRM", false, true},
        {"AudioSettingsContent",
         QStringLiteral("Select the types of audio you\u2019d like to hear during each exercise."), "Confirm", false,
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sheet);
        std::optional<QVariant> result;
        // The coroutine reaches its captures through the lambda object, so open and result must
        // live until the sheet has answered. That is why the lambda has a name instead of being
        // called in place.
        auto open = [&]() -> QCoro::Task<void> {
            result = co_await ZunoDialog::show(runtime->navigator(), QString::fromLatin1(c.sheet));
        };
        auto task = open();
        ASSERT_TRUE(ui.waitForText("Audio Settings")) << shown().toStdString();
        EXPECT_TRUE(ui.findByName(c.intro));
        // In the second round this also shows that the first sheet's tap left this sheet's Timing
        // Cues on.
        for (const char *title : {"Exercise Name", "Timing Cues", "Form Tips"}) {
            QQuickItem *tile = ui.findByName(title);
            ASSERT_TRUE(tile) << title;
            EXPECT_TRUE(tile->property("value").toBool()) << title;
        }
        EXPECT_EQ(ui.findByName("Form Tips")->property("subtitle").toString(),
                  QStringLiteral("Guidance on setting up each exercise "));

        ASSERT_TRUE(ui.tap("Timing Cues"));
        EXPECT_TRUE(ui.waitUntil([&] { return !ui.findByName("Timing Cues")->property("value").toBool(); }));
        // Read only after the switch has visibly changed, so the holders are not compared too
        // early.
        const AudioSettings prescription = runtime->container().read(prescriptionAudioSettingsControllerProvider);
        const AudioSettings workout = runtime->container().read(audioSettingsControllerProvider);
        EXPECT_EQ(prescription.timingCues, c.prescriptionTimingCues);
        EXPECT_EQ(workout.timingCues, c.workoutTimingCues) << "each sheet has its own switches";

        ASSERT_TRUE(ui.tap(c.confirm));
        ASSERT_TRUE(ui.waitUntil([&] { return result.has_value(); }));
        EXPECT_EQ(*result, QVariant("confirm"));
        EXPECT_TRUE(ui.waitForTextGone("Audio Settings"));
        // Its leave animation ends and its items go.
        EXPECT_TRUE(ui.waitUntil([&] { return runtime->navigator().rowCount() == 1; }));
    }
}

} // namespace
