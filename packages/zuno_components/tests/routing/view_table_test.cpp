#include "routing/view_table.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace zuno;

namespace {

// The table a test fills: the process's own holds the module's views.
TEST(ViewTableTest, FindsEachTypeInTheModuleThatAddedIt)
{
    ViewTable table;
    ASSERT_TRUE(table.add(QStringLiteral("Zuno.Assessment"), {QStringLiteral("AssessmentPage")}));
    ASSERT_TRUE(table.add(QStringLiteral("Zuno"), {QStringLiteral("ModuleRoot")}));
    EXPECT_EQ(table.urlOf(QStringLiteral("AssessmentPage")),
              QUrl(QStringLiteral("qrc:/qt/qml/Zuno/Assessment/AssessmentPage.qml")));
    EXPECT_EQ(table.urlOf(QStringLiteral("ModuleRoot")), QUrl(QStringLiteral("qrc:/qt/qml/Zuno/ModuleRoot.qml")));
    EXPECT_EQ(table.moduleOf(QStringLiteral("AssessmentPage")), QStringLiteral("Zuno.Assessment"));
    EXPECT_EQ(table.modules(), QStringList({QStringLiteral("Zuno.Assessment"), QStringLiteral("Zuno")}));
}

// A name no module has resolves to nothing (the page fails to load, as a missing file does),
// never to a guessed file.
TEST(ViewTableTest, AnUnknownTypeHasNoFile)
{
    ViewTable table;
    ASSERT_TRUE(table.add(QStringLiteral("Zuno.Controls"), {QStringLiteral("ZunoDialog")}));
    for (const char *type : {"AssessmentPage", "", "zunodialog", "../ZunoDialog"}) {
        SCOPED_TRACE(type);
        EXPECT_TRUE(table.urlOf(QString::fromLatin1(type)).isEmpty());
        EXPECT_TRUE(table.moduleOf(QString::fromLatin1(type)).isEmpty());
    }
}

// Two modules with a view of one name: the second is refused whole, and the first keeps it.
TEST(ViewTableTest, RefusesAModuleWithAnotherModulesViewName)
{
    ViewTable table;
    ASSERT_TRUE(table.add(QStringLiteral("Zuno.Workout"), {QStringLiteral("SessionsPage")}));
    EXPECT_FALSE(
        table.add(QStringLiteral("Zuno.Relief"), {QStringLiteral("ReliefPage"), QStringLiteral("SessionsPage")}));
    EXPECT_EQ(table.moduleOf(QStringLiteral("SessionsPage")), QStringLiteral("Zuno.Workout"));
    EXPECT_TRUE(table.urlOf(QStringLiteral("ReliefPage")).isEmpty());
    EXPECT_FALSE(table.modules().contains(QStringLiteral("Zuno.Relief")));
    // The same module registering again changes nothing.
    EXPECT_TRUE(table.add(QStringLiteral("Zuno.Workout"), {QStringLiteral("SessionsPage")}));
    EXPECT_EQ(table.modules(), QStringList{QStringLiteral("Zuno.Workout")});
}

} // namespace
