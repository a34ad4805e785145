/*
 * Loads small QML scenes into the module's window and checks shared controls through their live
 * item properties: an app bar under three theme configurations, then a loading skeleton's colour
 * and motion. Both tests stop unless the fixture's root exists, then put up their own scene with
 * loadData and find its items by object name or accessible name. Values that animate are polled
 * with waitUntil, since a single read could catch them halfway.
 */
#include "module_ui_fixture.h"

#include "support/qt_printers.h"

#include <QColor>
#include <QDir>

#include <functional>

#include <gtest/gtest.h>

using namespace zuno;
using zuno::test::ModuleUiTest;

namespace {

// The shared app bar follows the application theme: transparent with primary-coloured title and
// icons, or a primary-coloured bar with white ones; its elevation is the page's own, none under
// hideDropShadow.
TEST_F(ModuleUiTest, AppBarFollowsTheThemesAppBarRules)
{
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    struct Case
    {
        // Raw JSON pasted straight after the primaryColor value, so each fragment has to begin
        // with its own comma.
        const char *extra;
        QColor background;
        QColor foreground;
        int elevation;
    };
    // Must stay equal to the "#123456" in the configuration below, whose three byte pairs are
    // these red, green and blue values.
    const QColor primary(0x12, 0x34, 0x56);
    const Case cases[] = {
        {R"(, "isAppBarTransparent": false)", primary, Qt::white, 3},
        {R"(, "isAppBarTransparent": true)", QColor(0, 0, 0, 0), primary, 3},
        {R"(, "isAppBarTransparent": false, "theme": {"colors": {"hide_drop_shadow": true}})", primary, Qt::white, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.extra);
        // The JSON needs exactly one "theme" key: a fragment that brings its own gets an empty %2,
        // the others get an empty theme object there.
        configure(QStringLiteral(R"({"apiKey": "k", "userId": "u", "primaryColor": "#123456"%1%2})")
                      .arg(QLatin1String(c.extra),
                           QLatin1String(QByteArray(c.extra).contains("theme") ? "" : R"(, "theme": {})")));
        // Each case loads the scene again after configure, always with elevation 3, so the 0
        // expected in the third case can only come from hide_drop_shadow.
        ASSERT_TRUE(ui.loadData("import QtQuick\nimport Zuno.Controls\nItem { ZunoAppBar { objectName: \"bar\"; title: "
                                "\"Health Score\"; elevation: 3 } }",
                                {}, QUrl(QStringLiteral("qrc:/qt/qml/Zuno/AppBarTest.qml"))))
            << ui.errors().toStdString();
        ASSERT_TRUE(ui.waitForText(QStringLiteral("Health Score")));
        QQuickItem *bar = ui.findByObjectName(QStringLiteral("bar"));
        QQuickItem *title = ui.findByName(QStringLiteral("Health Score"));
        // Looks the fill up on every call, so each poll below reads its current colour.
        const auto background = [&] {
            return ui.findByObjectName(QStringLiteral("appBarFill"))->property("color").value<QColor>();
        };
        // A theme blends in over 200 ms.
        EXPECT_TRUE(ui.waitUntil([&] { return background() == c.background; })) << background().name().toStdString();
        EXPECT_EQ(bar->property("foreground").value<QColor>(), c.foreground);
        EXPECT_EQ(title->property("color").value<QColor>(), c.foreground);
        EXPECT_EQ(bar->property("drawnElevation").toInt(), c.elevation);
        // Compares the title's middle with the middle of the whole window, to within one pixel: a
        // title 100 wide at x 150 in a window 400 wide gives 200 on both sides.
        EXPECT_NEAR(title->mapToScene(QPointF(title->width() / 2, 0)).x(), ui.window().width() / 2.0, 1)
            << "the title is centred";
    }
}

// The skeleton's moving light is drawn with rectangles: the shapes take the base colour and each
// carries a band of the highlight that moves with the shared sweep.
TEST_F(ModuleUiTest, ShimmerPaintsItsShapesAndSweepsALightAcrossThem)
{
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    ASSERT_TRUE(
        ui.loadData("import QtQuick\nimport Zuno.Controls\nItem { Shimmer { objectName: \"shimmer\"; x: 20; y: 100; "
                    "width: 300; period: 1000; TitlePlaceholder {} } }",
                    {}, QUrl(QStringLiteral("qrc:/qt/qml/Zuno/ShimmerTest.qml"))))
        << ui.errors().toStdString();
    QQuickItem *shimmer = ui.findByObjectName(QStringLiteral("shimmer"));
    ASSERT_NE(shimmer, nullptr);
    QList<QQuickItem *> bands;
    // A lambda held in auto can't call itself by name, hence std::function. It walks the children
    // at every depth, also below a band it has found.
    std::function<void(QQuickItem *)> collect = [&](QQuickItem *item) {
        for (QQuickItem *child : item->childItems()) {
            if (child->objectName() == QLatin1String("shimmerBand"))
                bands << child;
            collect(child);
        }
    };
    collect(shimmer);
    // Has to end the test on a mismatch, because front() below is undefined on an empty list.
    ASSERT_EQ(bands.size(), 2) << "one band per shape of the title skeleton";
    // A band's parent is the shape it crosses. The scene sets no colour, so this is the default
    // base.
    EXPECT_EQ(bands.front()->parentItem()->property("color").value<QColor>(), QColor(0xE0, 0xE0, 0xE0));
    const qreal first = bands.front()->x();
    // Any change of x passes; direction and distance are left open.
    ASSERT_TRUE(ui.waitUntil([&] { return bands.front()->x() != first; }, std::chrono::seconds(2))) << "it moves";
    // Leaves a picture for a person to look at; no check depends on it.
    ui.saveScreenshot(QDir::temp().filePath(QStringLiteral("zuno-shimmer.png")));
}

} // namespace
