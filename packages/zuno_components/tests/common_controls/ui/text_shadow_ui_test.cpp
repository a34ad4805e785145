/*
 * Shows a centred heading in a window, narrows it step by step, and compares the size and offset
 * of its shadow item with those of its text label.
 */
#include "controls_fixture.h"

#include <QQuickItem>

using namespace zuno;
using zuno::test::ControlsUiTest;

namespace {

// Looks at direct children only and matches the namespaced meta-object class name, subclasses
// included; null when none matches.
QQuickItem *childOfType(QQuickItem *parent, const char *type)
{
    for (QQuickItem *child : parent->childItems())
        if (child->inherits(type))
            return child;
    return nullptr;
}

} // namespace

// The blurred shadow is laid out apart from the text it follows: at every width it breaks into
// the same lines, so each line's shadow lies under that line.
TEST_F(ControlsUiTest, AHeadingsShadowBreaksIntoTheHeadingsLines)
{
    QQuickItem *root = show(R"(
        Item {
            width: 375; height: 700
            ShadowedHeading {
                objectName: "heading"
                horizontalAlignment: Text.AlignHCenter
                textStyle: TextTheme.displayLarge
                text: "building your session"
            }
        })");
    ASSERT_TRUE(root);
    QQuickItem *heading = ui.findByObjectName(QStringLiteral("heading"));
    ASSERT_TRUE(heading);
    QQuickItem *shadow = childOfType(heading, "zuno::TextShadow");
    QQuickItem *label = ui.findByName(QStringLiteral("building your session"));
    ASSERT_TRUE(shadow && label);
    for (const qreal width : {327.0, 200.0, 120.0}) {
        SCOPED_TRACE(width);
        heading->setWidth(width);
        ASSERT_TRUE(ui.waitUntil([&] { return label->width() == width; }));
        // The shadow item extends past its text by this reach on each side, so a 120-wide label
        // with a reach of 10 needs a 140-wide shadow. Equal heights then imply equal line counts.
        const qreal reach = shadow->property("reach").toReal();
        EXPECT_GT(reach, 0);
        EXPECT_NEAR(shadow->implicitWidth() - 2 * reach, label->width(), 0.5);
        EXPECT_NEAR(shadow->implicitHeight() - 2 * reach, label->height(), 0.5)
            << label->property("lineCount").toInt() << " lines";
        EXPECT_NEAR(shadow->y() + reach, 3, 0.01) << "at the shadow's offset";
    }
    // The label is still 120 wide here; without real wrapping the comparisons above would prove
    // little.
    EXPECT_GE(label->property("lineCount").toInt(), 3);
}
