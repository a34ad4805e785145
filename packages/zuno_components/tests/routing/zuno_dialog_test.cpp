/*
 * Drives ZunoDialog against a bare Navigator, with no view loaded. A dialog route wraps the
 * child's name and arguments; show() pushes it and suspends until that entry is popped, and the
 * popped value becomes the awaited result. The dialog ends either through close(), which yields
 * false, or through a pop by the child with a value of its own.
 */
#include "features/assessments/provider/assessments_routes.h"
#include "features/directory/view/directory_routes.h"
#include "routing/zuno_dialog.h"

#include "support/async.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <optional>

using namespace zuno;

namespace {

TEST(ZunoDialogTest, IsADialogRouteAroundItsChild)
{
    const QVariantMap arguments{{"content", "If you leave now, this session won't be saved."}};
    const Route route = ZunoDialog::route(ZunoDialog::kAlertView, arguments);
    EXPECT_EQ(route.kind, RouteKind::dialog);
    EXPECT_EQ(route.page, "ZunoDialog");
    EXPECT_EQ(route.arguments.value("child"), QVariant(ZunoDialog::kAlertView));
    EXPECT_EQ(route.arguments.value("childArguments").toMap(), arguments);
}

// Runs show() and keeps what it completed with.
struct Shown
{
    std::optional<QVariant> result;

    // The coroutine writes to this object when it resumes, so both it and the navigator must
    // outlive the open dialog. The child's name is taken by value and lives in the coroutine's
    // frame.
    QCoro::Task<void> open(Navigator &navigator, QString child)
    {
        result = co_await ZunoDialog::show(navigator, child);
    }
};

TEST(ZunoDialogTest, TheCloseButtonClosesItWithFalse)
{
    Navigator navigator(AssessmentsPage::route());
    Shown shown;
    auto task = shown.open(navigator, ZunoDialog::kAlertView);
    ASSERT_EQ(navigator.depth(), 2);
    EXPECT_EQ(navigator.top().kind, RouteKind::dialog);

    ZunoDialog::close(navigator);
    ASSERT_TRUE(zuno::test::waitUntil([&] { return shown.result.has_value(); }));
    EXPECT_EQ(navigator.depth(), 1);
    // The type is checked as well, since toBool() is also false for an invalid QVariant.
    EXPECT_EQ(shown.result->typeId(), QMetaType::Bool);
    EXPECT_FALSE(shown.result->toBool());
}

TEST(ZunoDialogTest, ItsChildClosesItWithItsOwnResult)
{
    Navigator navigator(AssessmentsPage::route());
    Shown shown;
    auto task = shown.open(navigator, ZunoDialog::kAlertView);
    navigator.pop(QStringLiteral("confirm"));
    ASSERT_TRUE(zuno::test::waitUntil([&] { return shown.result.has_value(); }));
    EXPECT_EQ(*shown.result, QVariant(QStringLiteral("confirm")));
}

TEST(ZunoDialogTest, CloseLeavesPagesAlone)
{
    // A second tap after the dialog went must not pop the page below.
    Navigator navigator(DirectoryPage::route());
    navigator.push(AssessmentsPage::route());
    ZunoDialog::close(navigator);
    EXPECT_EQ(navigator.depth(), 2);
}

} // namespace
