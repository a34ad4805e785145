
/*
 * Drives the assessments pages over the sandbox's content in one long test, tapping by visible
 * name and waiting on texts or on the navigator's top route. The fixture's helpers build on each
 * other: a tile is scrolled into view and tapped, its information sheet is closed, and only then
 * is the input control beneath identified. The session carries over from stop to stop, so each one
 * has to end back on the list, and the final count depends on what was finished before it.
 */
#include "sandbox_session.h"

#include <QAccessible>
#include <QQuickItem>

#include <gtest/gtest.h>

using namespace zuno;

namespace {

// The sandbox's own assessment content, walked as a user would: every input kind is reachable
// from a single tile, the information sheet, both completion dialogs. With ZUNO_SCREENSHOT_DIR
// set, each stop is saved there as a picture.
class AssessmentsSandboxTour : public test::SandboxSession
{
protected:
    AssessmentsSandboxTour() : SandboxSession(QStringLiteral("tour-user")) {}

    void start()
    {
        // The second argument continues a JSON object after its starting page, hence the leading
        // comma.
        SandboxSession::start(QStringLiteral("assessments"),
                              QStringLiteral(R"(, "theme": {"colors": {"show_assessment_preview_close_icon": true}})"));
    }
    // Pictures and frames arrive.
    void shot(const QString &name) { SandboxSession::shot(name, std::chrono::milliseconds(900)); }
    bool tapShown(const QString &name) { return ui.waitForText(name) && ui.tap(name); }
    // Scrolls the list until the tile is on screen, then taps it.
    bool openTile(const QString &name)
    {
        auto *list = ui.findByObjectName(QStringLiteral("assessments-list"));
        if (!list)
            return false;
        // A tile counts as in view when it exists and its bottom edge lies more than 16 pixels
        // above the window's bottom. Its top edge is not checked.
        const auto inView = [&] {
            QQuickItem *tile = ui.findByName(name);
            return tile && tile->mapToScene(QPointF(0, tile->height())).y() < ui.window().height() - 16;
        };
        // The search below only moves down, so it has to begin at the top to reach a tile above
        // the current position.
        if (!inView())
            QMetaObject::invokeMethod(list, "positionViewAtBeginning");
        // At most 40 steps of 150 pixels, 6000 in all. The condition that is never true makes the
        // wait a plain 30 ms pause, in which the list can lay out the tiles it has scrolled to.
        for (int step = 0; step < 40 && !inView(); ++step) {
            list->setProperty("contentY", list->property("contentY").toReal() + 150);
            ui.waitUntil([] { return false; }, std::chrono::milliseconds(30));
        }
        return tapShown(name);
    }
    // Returns void because the ASSERT macros need it; a failed one ends this helper, not the
    // calling test.
    void closeInfoSheet(const QString &shotName = {})
    {
        ASSERT_TRUE(ui.waitUntil([&] { return runtime->navigator().topName() == "assessment-info"; })) << texts();
        if (!shotName.isEmpty())
            shot(shotName);
        ASSERT_TRUE(tapShown("Close"));
        // The sheet must have left the top of the navigator before the caller acts on the page
        // under it.
        ASSERT_TRUE(ui.waitUntil([&] { return runtime->navigator().topName() != "assessment-info"; }));
    }
    // The QML type of the input control now shown.
    QString control()
    {
        // The first loader that holds an item decides. QML adds a suffix to its class names, so
        // DropDownValues_QMLTYPE_12 is cut at the first underscore to DropDownValues.
        for (const char *key : {"input-assesment", "input-assesment-left", "input-assesment-right"}) {
            if (QQuickItem *loader = ui.findByObjectName(QString::fromLatin1(key))) {
                if (auto *item = loader->property("item").value<QQuickItem *>())
                    return QString::fromLatin1(item->metaObject()->className()).section(QLatin1Char('_'), 0, 0);
            }
        }
        // Empty while nothing is loaded yet, so a caller can keep polling.
        return {};
    }
    // True means the action was sent, not that it had an effect; the caller checks the result on
    // screen.
    static bool press(QQuickItem *item, const QString &action)
    {
        QAccessibleInterface *a = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
        if (!a || !a->actionInterface())
            return false;
        a->actionInterface()->doAction(action);
        return true;
    }
};

TEST_F(AssessmentsSandboxTour, EveryInputKindFromASingleTileAndTheDialogs)
{
    ASSERT_TRUE(sandbox.sandbox().isListening());
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    start();
    ASSERT_TRUE(ui.waitForText("Lower Body Mobility")) << texts();
    shot("assessments-list");

    struct Stop
    {
        const char *tile;
        const char *title;
        // Compared with what control() returns.
        const char *control;
        const char *shot;
    };
    const std::vector<Stop> stops = {
        {"Hip Rotation", "HIP ROTATION", "DropDownValues", "input-drop-down"},
        {"Single-Leg Balance", "SINGLE-LEG BALANCE", "MultipleChoiceValues", "input-multiple-choice-video"},
        {"Toe Touch", "TOE TOUCH", "VideoSliderValues", "input-video-slider"},
        {"Lower Back Comfort", "LOWER BACK COMFORT", "DiscreteSliderValues", "input-discrete-slider"},
        {"Daily Activity", "DAILY ACTIVITY", "MultipleChoiceValues", "input-multiple-choice"},
    };
    bool first = true;
    for (const Stop &stop : stops) {
        SCOPED_TRACE(stop.tile);
        ASSERT_TRUE(openTile(stop.tile)) << texts();
        ASSERT_TRUE(ui.waitForText(stop.title)) << texts();
        closeInfoSheet(first ? QStringLiteral("info-sheet") : QString());
        first = false;
        ASSERT_TRUE(ui.waitUntil([&] { return control() == QLatin1String(stop.control); })) << control().toStdString();
        if (std::string(stop.control) == "DropDownValues") {
            ASSERT_TRUE(tapShown("Moderate"));
        }
        shot(stop.shot);
        // Only the last stop is confirmed; the others go back to the list, which must be on top
        // before the next tile is sought.
        if (std::string(stop.tile) != "Daily Activity") {
            ASSERT_TRUE(tapShown("Back"));
            ASSERT_TRUE(ui.waitUntil([&] { return runtime->navigator().topName() == "assessments"; }));
            continue;
        }
        ASSERT_TRUE(tapShown("Active most of the day"));
        ASSERT_TRUE(tapShown("Confirm"));
        ASSERT_TRUE(ui.waitForText("See All Assessments")) << texts();
        shot("assessment-complete");
        ASSERT_TRUE(tapShown("See All Assessments"));
    }

    // A series through to its completion dialog; the slider is moved by its accessible action.
    ASSERT_TRUE(openTile("Upper Body Mobility"));
    ASSERT_TRUE(ui.waitForText("QUESTION 1/3")) << texts();
    ASSERT_TRUE(ui.waitUntil([&] { return ui.findByObjectName("custom-slider") != nullptr; }));
    ASSERT_TRUE(press(ui.findByObjectName("custom-slider"), QAccessibleActionInterface::increaseAction()));
    ASSERT_TRUE(ui.waitForText("Shoulder height")) << texts();
    shot("series-question");
    ASSERT_TRUE(tapShown("Continue"));
    ASSERT_TRUE(ui.waitForText("QUESTION 2/3"));
    ASSERT_TRUE(tapShown("About a quarter turn"));
    ASSERT_TRUE(tapShown("Continue"));
    ASSERT_TRUE(ui.waitForText("QUESTION 3/3"));
    ASSERT_TRUE(tapShown("Chin over the shoulder"));
    ASSERT_TRUE(tapShown("Complete"));
    ASSERT_TRUE(ui.waitUntil([&] { return runtime->navigator().topName() == "assessment-series-complete"; }))
        << texts();
    shot("series-complete");
    ASSERT_TRUE(tapShown("See All Assessments"));
    // The two are Daily Activity, confirmed in the loop, and the series just completed.
    ASSERT_TRUE(ui.waitForText("2/8 complete")) << texts();
}

} // namespace
