#include "module_ui_fixture.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace zuno;
using zuno::test::ModuleUiTest;
using zuno::test::UiHarness;

namespace {

// A screen reader offers "Press" only where a press does something: a plain box (a card, a row of
// the health score) is a group without actions, a tappable one a named button whose press taps.
TEST_F(ModuleUiTest, OnlyATappableRoundedContainerOffersAPress)
{
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    configure(withTheme(QString()));
    ASSERT_TRUE(ui.loadData("import QtQuick\nimport Zuno.Controls\nColumn {\n"
                            "  RoundedContainer { objectName: \"plain\"; width: 200; height: 60\n"
                            "    ZunoText { text: \"Neck\" } }\n"
                            "  RoundedContainer { objectName: \"tappable\"; width: 200; height: 60; tappable: true\n"
                            "    accessibleName: \"Morning Mobility Flow\"\n"
                            "    property int taps: 0\n"
                            "    onTap: taps++ }\n"
                            "}",
                            {}, QUrl(QStringLiteral("qrc:/qt/qml/Zuno/ContainerTest.qml"))))
        << ui.errors().toStdString();
    ASSERT_TRUE(ui.waitForText(QStringLiteral("Neck")));

    QQuickItem *plain = ui.findByObjectName(QStringLiteral("plain"));
    ASSERT_NE(plain, nullptr);
    EXPECT_FALSE(UiHarness::accessibleActions(plain).contains(QStringLiteral("Press")))
        << UiHarness::accessibleActions(plain).join(u',').toStdString();

    QQuickItem *tappable = ui.findByObjectName(QStringLiteral("tappable"));
    ASSERT_NE(tappable, nullptr);
    EXPECT_TRUE(UiHarness::accessibleActions(tappable).contains(QStringLiteral("Press")));
    ASSERT_TRUE(ui.press(QStringLiteral("Morning Mobility Flow")));
    EXPECT_EQ(tappable->property("taps").toInt(), 1) << "one press, one tap";

    // Disabled (its page covered by a sheet), it takes no press, as it takes no tap.
    tappable->setEnabled(false);
    ui.press(QStringLiteral("Morning Mobility Flow"));
    EXPECT_EQ(tappable->property("taps").toInt(), 1);
}

} // namespace
