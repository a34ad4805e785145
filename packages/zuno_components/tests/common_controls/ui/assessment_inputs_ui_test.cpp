// The assessment input controls on their own, driven by taps and by a screen reader's actions.

#include "controls_fixture.h"

#include "features/assessment/view/assessment_record.h"
#include "qml/announcer.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>
#include <QQmlContext>
#include <QQuickItem>

using namespace zuno;
using zuno::test::ControlsUiTest;

namespace {

class AssessmentInputsUiTest : public ControlsUiTest
{
protected:
    // `control` for an assessment with `values` descriptions (value "v<n>" for the n-th, from 1),
    // in a window; what it reports lands in the root's `reported`.
    QQuickItem *showControl(const char *control, const QStringList &values, bool enabled = true,
                            const QList<qint64> &ids = {}, const QString &selectedValue = {},
                            const QString &question = {})
    {
        api::Assessment assessment;
        assessment.assessmentQuestion = question;
        for (int i = 0; i < values.size(); ++i) {
            api::AvailableAssessmentValue value;
            value.id = i < ids.size() ? ids[i] : 100 + i;
            value.description = values[i];
            value.value = QStringLiteral("v%1").arg(i + 1);
            assessment.availableAssessmentValues.append(value);
        }
        ui.engine().rootContext()->setContextProperty(QStringLiteral("givenAssessment"),
                                                      QVariant::fromValue(AssessmentRecord(assessment)));
        const QString qml = QStringLiteral(R"(
            Item {
                property var reported: []
                width: 375; height: 800
                %1 {
                    objectName: "control"
                    width: parent.width
                    enabled: %2
                    selectedValue: "%3"
                    assessment: givenAssessment
                    onPicked: value => parent.reported = parent.reported.concat([value])
                }
            })")
                                .arg(QLatin1String(control), enabled ? "true" : "false", selectedValue);
        return show(qml.toUtf8());
    }
    using UiHarness = zuno::test::UiHarness;

    QStringList reported() const { return ui.root()->property("reported").toStringList(); }
    static bool checked(QQuickItem *item) { return UiHarness::accessibleState(item).checked; }
    static QAccessibleValueInterface *valueOf(QQuickItem *item)
    {
        QAccessibleInterface *a = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
        return a ? a->valueInterface() : nullptr;
    }
    static void act(QQuickItem *item, const QString &action)
    {
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(item);
        ASSERT_TRUE(a && a->actionInterface());
        a->actionInterface()->doAction(action);
        zuno::test::processEvents();
    }
    QQuickItem *slider() const { return ui.findByObjectName(QStringLiteral("custom-slider")); }
    // The panels' expand buttons, as a screen reader names them, top to bottom.
    QStringList panelButtons() const
    {
        QStringList out;
        for (const QString &name : ui.visibleTexts()) {
            if (name.startsWith(QLatin1String("Expand")) || name.startsWith(QLatin1String("Collapse")))
                out << name;
        }
        return out;
    }
};

// Opening the second panel picks it; opening the third closes the second and picks the third;
// closing the third by its icon leaves the third picked.
TEST_F(AssessmentInputsUiTest, TheDropDownPicksTheOpenedPanelAndKeepsItWhenClosed)
{
    ASSERT_TRUE(showControl("DropDownValues", {"Limited", "Moderate", "Full"}));
    ASSERT_TRUE(ui.waitForText(QStringLiteral("Limited")));
    EXPECT_TRUE(reported().isEmpty()) << "nothing is picked at first";
    EXPECT_FALSE(checked(ui.findByName(QStringLiteral("Moderate"))));

    ASSERT_TRUE(ui.tap(QStringLiteral("Moderate")));
    EXPECT_EQ(reported(), (QStringList{"v2"}));
    EXPECT_TRUE(checked(ui.findByName(QStringLiteral("Moderate"))));

    ASSERT_TRUE(ui.tap(QStringLiteral("Full")));
    EXPECT_EQ(reported(), (QStringList{"v2", "v3"}));
    EXPECT_FALSE(checked(ui.findByName(QStringLiteral("Moderate"))));
    EXPECT_TRUE(checked(ui.findByName(QStringLiteral("Full"))));

    // The picked header is not tappable; its icon closes the panel.
    ASSERT_TRUE(ui.tap(QStringLiteral("Full")));
    QQuickItem *open = ui.findByName(QStringLiteral("Collapse: Full"));
    ASSERT_TRUE(open) << "a tap on the picked header changes nothing";
    EXPECT_TRUE(UiHarness::accessibleState(open).expanded);
    EXPECT_TRUE(UiHarness::accessibleState(ui.findByName(QStringLiteral("Expand: Limited"))).collapsed);
    ASSERT_TRUE(ui.tap(QStringLiteral("Collapse: Full")));
    EXPECT_TRUE(ui.waitUntil([&] { return ui.findByName(QStringLiteral("Expand: Full")) != nullptr; }));
    EXPECT_EQ(panelButtons(), (QStringList{"Expand: Limited", "Expand: Moderate", "Expand: Full"}));
    EXPECT_EQ(reported(), (QStringList{"v2", "v3"})) << "closing reports nothing";
    EXPECT_TRUE(checked(ui.findByName(QStringLiteral("Full")))) << "and keeps the pick";
}

// A screen reader's press on a value picks it, as a tap does; a disabled drop-down (its page
// covered by a sheet) takes no press.
TEST_F(AssessmentInputsUiTest, TheDropDownTakesAScreenReadersPressOnlyWhileEnabled)
{
    ASSERT_TRUE(showControl("DropDownValues", {"Limited", "Moderate"}));
    ASSERT_TRUE(ui.waitForText(QStringLiteral("Limited")));
    ASSERT_TRUE(ui.press(QStringLiteral("Limited")));
    EXPECT_EQ(reported(), (QStringList{"v1"}));
    EXPECT_TRUE(checked(ui.findByName(QStringLiteral("Limited"))));

    ui.root()->findChild<QQuickItem *>(QStringLiteral("control"))->setEnabled(false);
    ui.press(QStringLiteral("Moderate"));
    ui.press(QStringLiteral("Collapse: Limited"));
    EXPECT_EQ(reported(), (QStringList{"v1"}));
    EXPECT_TRUE(ui.findByName(QStringLiteral("Collapse: Limited"))) << "the open panel stays open";
}

// The same for the multiple choice: a press picks as a tap does, and a disabled grid (its page
// covered by a sheet) takes none.
TEST_F(AssessmentInputsUiTest, TheMultipleChoiceTakesAScreenReadersPressOnlyWhileEnabled)
{
    ASSERT_TRUE(showControl("MultipleChoiceValues", {"Low", "High"}));
    ASSERT_TRUE(ui.waitForText(QStringLiteral("Low")));
    ASSERT_TRUE(ui.press(QStringLiteral("Low")));
    EXPECT_EQ(reported(), (QStringList{"v1"}));
    EXPECT_TRUE(checked(ui.findByName(QStringLiteral("Low"))));

    ui.root()->findChild<QQuickItem *>(QStringLiteral("control"))->setEnabled(false);
    ui.press(QStringLiteral("High"));
    EXPECT_EQ(reported(), (QStringList{"v1"}));
    EXPECT_TRUE(checked(ui.findByName(QStringLiteral("Low")))) << "the pick stays";
    EXPECT_FALSE(checked(ui.findByName(QStringLiteral("High"))));
}

// A reader is told that the panel whose button has the focus opened or closed (Qt 6.4 passes
// neither the state nor the new name on); nothing is said for a panel that opens without the
// focus (a tap, or the stored answer's panel on arrival).
TEST_F(AssessmentInputsUiTest, TheDropDownSaysWhenTheFocusedPanelOpensAndCloses)
{
    QStringList said;
    const QMetaObject::Connection listening = QObject::connect(Announcer::instance(), &Announcer::announced,
                                                               [&] { said << Announcer::instance()->message(); });
    ASSERT_TRUE(showControl("DropDownValues", {"Limited", "Moderate"}, true, {}, QStringLiteral("v2")));
    ASSERT_TRUE(ui.waitForText(QStringLiteral("Limited")));
    ASSERT_TRUE(ui.tap(QStringLiteral("Limited")));
    EXPECT_TRUE(said.isEmpty()) << said.join(", ").toStdString();

    QQuickItem *button = ui.findByName(QStringLiteral("Expand: Moderate"));
    ASSERT_TRUE(button);
    button->forceActiveFocus(Qt::TabFocusReason);
    ui.key(Qt::Key_Space);
    EXPECT_TRUE(ui.findByName(QStringLiteral("Collapse: Moderate")));
    ui.key(Qt::Key_Space);
    EXPECT_EQ(said, (QStringList{"Expanded", "Collapsed"}));
    QObject::disconnect(listening);
}

// Values whose ids differ only above 32 bits are two panels: opening one leaves the other shut.
TEST_F(AssessmentInputsUiTest, TheDropDownKnowsItsPanelsByWholeIds)
{
    ASSERT_TRUE(showControl("DropDownValues", {"Limited", "Moderate"}, true, {1, 4294967297}));
    ASSERT_TRUE(ui.waitForText(QStringLiteral("Limited")));
    ASSERT_TRUE(ui.tap(QStringLiteral("Moderate")));
    EXPECT_EQ(reported(), (QStringList{"v2"}));
    EXPECT_EQ(panelButtons(), (QStringList{"Expand: Limited", "Collapse: Moderate"})) << "one panel open";
    EXPECT_FALSE(checked(ui.findByName(QStringLiteral("Limited"))));
}

// Five values: the first shows without a report; each step of a screen reader is a finished
// drag; the range reads 1 to 5.
TEST_F(AssessmentInputsUiTest, TheDiscreteSliderReportsTheValueAtEachFinishedStep)
{
    ASSERT_TRUE(showControl("DiscreteSliderValues", {"One", "Two", "Three", "Four", "Five"}));
    ASSERT_TRUE(ui.waitUntil([&] { return slider() != nullptr; }));
    EXPECT_TRUE(ui.waitForText(QStringLiteral("One")));
    EXPECT_TRUE(reported().isEmpty());

    QAccessibleValueInterface *value = valueOf(slider());
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->minimumValue().toDouble(), 1.0);
    EXPECT_EQ(value->maximumValue().toDouble(), 5.0);
    EXPECT_EQ(value->currentValue().toDouble(), 1.0);

    for (int i = 0; i < 3; ++i)
        act(slider(), QAccessibleActionInterface::increaseAction());
    EXPECT_EQ(reported(), (QStringList{"v2", "v3", "v4"}));
    EXPECT_TRUE(ui.waitForText(QStringLiteral("Four")));
    act(slider(), QAccessibleActionInterface::increaseAction());
    act(slider(), QAccessibleActionInterface::increaseAction());
    EXPECT_EQ(reported().last(), QStringLiteral("v5")) << "the last step stays at the last value";
    act(slider(), QAccessibleActionInterface::decreaseAction());
    EXPECT_EQ(reported().last(), QStringLiteral("v4"));
}

// One value: range 1 to 1, shown at once, reported only after a step.
TEST_F(AssessmentInputsUiTest, ADiscreteSliderOfOneValueReportsOnlyAfterAStep)
{
    ASSERT_TRUE(showControl("DiscreteSliderValues", {"Only"}));
    ASSERT_TRUE(ui.waitUntil([&] { return slider() != nullptr; }));
    EXPECT_TRUE(ui.waitForText(QStringLiteral("Only")));
    EXPECT_EQ(valueOf(slider())->maximumValue().toDouble(), 1.0);
    EXPECT_TRUE(reported().isEmpty());
    act(slider(), QAccessibleActionInterface::increaseAction());
    EXPECT_EQ(reported(), (QStringList{"v1"}));
}

// A screen reader hears the question and the value's meaning; the arrow keys step as a finished
// drag does, and not while the slider is disabled.
TEST_F(AssessmentInputsUiTest, TheDiscreteSliderIsNamedByItsQuestionAndStepsByArrowKeys)
{
    for (const bool enabled : {true, false}) {
        SCOPED_TRACE(enabled ? "enabled" : "disabled");
        ASSERT_TRUE(showControl("DiscreteSliderValues", {"One", "Two", "Three"}, enabled, {}, {}, "How far?"));
        ASSERT_TRUE(ui.waitUntil([&] { return slider() != nullptr; }));
        EXPECT_EQ(UiHarness::accessibleName(slider()), "How far?");
        EXPECT_EQ(UiHarness::accessibleDescription(slider()), "One");
        slider()->forceActiveFocus(Qt::TabFocusReason);
        ui.key(Qt::Key_Right);
        ui.key(Qt::Key_Right);
        ui.key(Qt::Key_Left);
        EXPECT_EQ(reported(), enabled ? (QStringList{"v2", "v3", "v2"}) : QStringList());
        EXPECT_EQ(UiHarness::accessibleDescription(slider()), enabled ? "Two" : "One");
    }
}

// The handle's chevrons are the icon asset drawn in white; an icon that does not load would
// leave the handle blank.
TEST_F(AssessmentInputsUiTest, TheSliderHandleShowsItsChevronIcons)
{
    ASSERT_TRUE(showControl("DiscreteSliderValues", {"One", "Two"}));
    ASSERT_TRUE(ui.waitUntil([&] { return slider() != nullptr; }));
    for (const char *name : {"slider-chevron-left", "slider-chevron-right"}) {
        SCOPED_TRACE(name);
        QQuickItem *chevron = ui.findByObjectName(QString::fromLatin1(name));
        ASSERT_NE(chevron, nullptr);
        EXPECT_TRUE(ui.isShown(chevron));
        QQuickItem *image = chevron->childItems().value(0);
        ASSERT_NE(image, nullptr);
        EXPECT_TRUE(ui.waitUntil([&] { return image->property("status").toInt() == 1; })) << "Image.Ready";
    }
}

// The range can narrow and widen again after the value was asked for (a clip's length that
// the player reports as 0 for a moment): the handle goes back to the value asked for.
TEST_F(AssessmentInputsUiTest, TheSliderKeepsItsValueThroughANarrowerRange)
{
    ASSERT_TRUE(show(R"(
        Item {
            property int range: 4
            width: 375; height: 200
            CustomSlider { width: parent.width; max: parent.range; requested: 3 }
        })"));
    ASSERT_NE(slider(), nullptr);
    EXPECT_EQ(valueOf(slider())->currentValue().toDouble(), 3.0);
    for (const int range : {0, 4}) {
        ui.root()->setProperty("range", range);
        zuno::test::processEvents();
    }
    EXPECT_EQ(valueOf(slider())->currentValue().toDouble(), 3.0);
}

TEST_F(AssessmentInputsUiTest, ADisabledSliderTakesNoStep)
{
    ASSERT_TRUE(showControl("DiscreteSliderValues", {"One", "Two"}, /*enabled=*/false));
    ASSERT_TRUE(ui.waitUntil([&] { return slider() != nullptr; }));
    act(slider(), QAccessibleActionInterface::increaseAction());
    EXPECT_TRUE(reported().isEmpty());
    EXPECT_EQ(valueOf(slider())->currentValue().toDouble(), 1.0);
}

// A revisited series question: every control starts on the stored answer, as "Continue" will
// send it, without reporting it again; a stored answer that is none of the values is no pick.
TEST_F(AssessmentInputsUiTest, EveryControlShowsTheStoredAnswer)
{
    const QStringList values{"Limited", "Moderate", "Full"};
    struct Case
    {
        const char *control;
        const char *stored;
        const char *shown; // the value shown as the pick; none when empty
    };
    const Case cases[] = {
        {"DropDownValues", "v2", "Moderate"},
        {"MultipleChoiceValues", "v2", "Moderate"},
        {"DiscreteSliderValues", "v3", "Full"},
        {"DropDownValues", "v9", ""},
        {"MultipleChoiceValues", "v9", ""},
        {"DiscreteSliderValues", "v9", "Limited"}, // a slider always shows a value: the first
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.control) + " " + c.stored);
        const QString shown = QString::fromLatin1(c.shown);
        const bool slides = QLatin1String(c.control) == QLatin1String("DiscreteSliderValues");
        ASSERT_TRUE(showControl(c.control, values, true, {}, QString::fromLatin1(c.stored)));
        ASSERT_TRUE(ui.waitForText(slides ? shown : QStringLiteral("Limited")));
        if (slides) {
            for (const QString &other : values) {
                if (other != shown) {
                    EXPECT_FALSE(ui.findByName(other)) << other.toStdString();
                }
            }
            EXPECT_EQ(valueOf(slider())->currentValue().toDouble(), values.indexOf(shown) + 1);
        } else {
            for (const QString &v : values)
                EXPECT_EQ(checked(ui.findByName(v)), v == shown) << v.toStdString();
        }
        if (QLatin1String(c.control) == QLatin1String("DropDownValues")) {
            QStringList buttons;
            for (const QString &v : values)
                buttons << (v == shown ? QStringLiteral("Collapse: ") : QStringLiteral("Expand: ")) + v;
            EXPECT_EQ(panelButtons(), buttons) << "the stored pick's panel is open";
        }
        EXPECT_TRUE(reported().isEmpty()) << "a stored answer is not reported again";
    }

    // A pick on a revisited drop-down goes on as on a fresh one.
    ASSERT_TRUE(showControl("DropDownValues", values, true, {}, QStringLiteral("v2")));
    ASSERT_TRUE(ui.waitForText(QStringLiteral("Full")));
    ASSERT_TRUE(ui.tap(QStringLiteral("Full")));
    EXPECT_EQ(reported(), (QStringList{"v3"}));
    EXPECT_FALSE(checked(ui.findByName(QStringLiteral("Moderate"))));
    EXPECT_EQ(panelButtons(), (QStringList{"Expand: Limited", "Expand: Moderate", "Collapse: Full"}));
}

} // namespace
