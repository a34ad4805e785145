#include "module_ui_fixture.h"

#include "support/qt_printers.h"

#include <QQuickItem>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>

using namespace zuno;
using zuno::test::ModuleUiTest;

namespace {

const QString kDashboardTitle = QStringLiteral("Movement\nHealth Dashboard");

void forEachItem(QQuickItem *item, const std::function<void(QQuickItem *)> &visit)
{
    visit(item);
    for (QQuickItem *child : item->childItems())
        forEachItem(child, visit);
}

QUrl sourceOf(QQuickItem *item)
{
    return item->property("source").toUrl();
}

bool fromProvider(QQuickItem *item, const char *provider)
{
    const QUrl source = sourceOf(item);
    return source.scheme() == QLatin1String("image") && source.host() == QLatin1String(provider);
}

class LandingLookUiTest : public ModuleUiTest
{
protected:
    void open(const QString &page, const QString &colors = {})
    {
        configure(QStringLiteral(R"({"apiKey": "k", "userId": "u", "startingPage": "%1", "theme": {"colors": {%2}}})")
                      .arg(page, colors));
        ASSERT_TRUE(
            ui.waitForText(page == QLatin1String("directory") ? QStringLiteral("Test your moves") : kDashboardTitle))
            << ui.visibleTexts().join(" | ").toStdString();
    }
    // The shown shadows, loaded from their provider.
    QList<QQuickItem *> shownShadows()
    {
        QList<QQuickItem *> shadows;
        forEachItem(root, [&](QQuickItem *item) {
            if (item->inherits("QQuickBorderImage") && item->isVisible() && fromProvider(item, "zunoshadow"))
                shadows << item;
        });
        return shadows;
    }
    QList<QQuickItem *> providerIcons()
    {
        QList<QQuickItem *> icons;
        forEachItem(root, [&](QQuickItem *item) {
            if (item->inherits("QQuickImage") && fromProvider(item, "zunoicon"))
                icons << item;
        });
        return icons;
    }
    static bool ready(QQuickItem *image) { return image->property("status").toInt() == 1; }
};

// Shader effects, layers and mipmaps each bring a shader, an offscreen texture or a long first
// frame on software renderers; the landing pages draw with images, rectangles and text alone.
TEST_F(LandingLookUiTest, TheLandingPagesNeedNoEffectsLayersOrMipmaps)
{
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    for (const char *page : {"directory", "movement-health-dashboard"}) {
        SCOPED_TRACE(page);
        open(QString::fromLatin1(page));
        forEachItem(root, [&](QQuickItem *item) {
            const QString type = QString::fromLatin1(item->metaObject()->className());
            EXPECT_FALSE(item->inherits("QQuickShaderEffect") || item->inherits("QQuickShaderEffectSource"))
                << type.toStdString();
            EXPECT_FALSE(item->property("layer").value<QObject *>()->property("enabled").toBool())
                << type.toStdString();
            if (item->inherits("QQuickImage")) {
                EXPECT_FALSE(item->property("mipmap").toBool()) << sourceOf(item).toString().toStdString();
            }
        });
    }
}

// Every shadow of the landing pages is a named one: hideDropShadow leaves none of them, and
// the directory's app bar loses its elevation.
TEST_F(LandingLookUiTest, ShadowsShowUnlessTheThemeHidesThem)
{
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    struct Case
    {
        const char *page;
        qsizetype shadows; // without hideDropShadow
    };
    // Directory: the app bar and two picture tiles. Dashboard: the close button, five tiles
    // and their five icon circles.
    for (const Case &c : {Case{"directory", 3}, Case{"movement-health-dashboard", 11}}) {
        SCOPED_TRACE(c.page);
        open(QString::fromLatin1(c.page));
        EXPECT_TRUE(ui.waitUntil([&] { return shownShadows().size() == c.shadows; })) << shownShadows().size();
        for (QQuickItem *shadow : shownShadows())
            EXPECT_TRUE(ready(shadow)) << sourceOf(shadow).toString().toStdString();

        open(QString::fromLatin1(c.page), QStringLiteral(R"("hide_drop_shadow": true)"));
        EXPECT_TRUE(ui.waitUntil([&] { return shownShadows().isEmpty(); })) << shownShadows().size();
    }
}

TEST_F(LandingLookUiTest, IconsTakeTheThemesColoursOrStayAsTheyAre)
{
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    const auto colours = [&] {
        QStringList found;
        for (QQuickItem *icon : providerIcons()) {
            EXPECT_TRUE(ready(icon)) << sourceOf(icon).toString().toStdString();
            found << sourceOf(icon).query();
        }
        found.sort();
        return found;
    };
    // The close button in iconsColor; the tile icons as they are (not recoloured) while
    // dashboard_icons_color is unset.
    open(QStringLiteral("movement-health-dashboard"));
    EXPECT_EQ(colours(), (QStringList{"color=ff172957"}));

    open(QStringLiteral("movement-health-dashboard"),
         QStringLiteral(R"("icons_color": "#E65100", "dashboard_icons_color": "#00838F")"));
    EXPECT_TRUE(ui.waitUntil([&] {
        return colours() == QStringList{"color=ff00838f", "color=ff00838f", "color=ff00838f",
                                        "color=ff00838f", "color=ff00838f", "color=ffe65100"};
    })) << colours().join(" ").toStdString();

    // The directory's close button is white.
    open(QStringLiteral("directory"));
    EXPECT_TRUE(colours().contains("color=ffffffff")) << colours().join(" ").toStdString();
}

// The directory paints its own gradient over the app bar: a transparent app-bar theme, with or
// without shadows, shows the same bar (not a grey smear, nor white under the white logo and
// close cross).
TEST_F(LandingLookUiTest, TheDirectorysBarKeepsItsGradientUnderEveryAppBarTheme)
{
    ASSERT_NE(root, nullptr) << ui.errors().toStdString();
    const auto bar = [&](const char *extra) {
        configure(QStringLiteral(R"({"apiKey": "k", "userId": "u", "startingPage": "directory"%1})")
                      .arg(QLatin1String(extra)));
        EXPECT_TRUE(ui.waitForText(QStringLiteral("Test your moves")));
        ui.waitUntil([] { return false; }, std::chrono::milliseconds(400)); // the theme blends in
        QQuickItem *fill = ui.findByObjectName(QStringLiteral("appBarFill"));
        EXPECT_TRUE(fill);
        const QRect area = fill ? fill->mapRectToScene(QRectF(0, 0, fill->width(), fill->height())).toRect() : QRect();
        return ui.window().grabWindow().copy(area);
    };
    const QImage opaque = bar(R"(, "isAppBarTransparent": false, "theme": {})");
    ASSERT_FALSE(opaque.isNull());
    const QColor top = opaque.pixelColor(4, 2), bottom = opaque.pixelColor(4, opaque.height() - 3);
    EXPECT_GT(std::abs(top.lightness() - bottom.lightness()), 20) << "a gradient, top to bottom";
    EXPECT_LT(top.lightness(), 128) << "dark enough for the white logo";
    for (const char *extra : {R"(, "isAppBarTransparent": true, "theme": {})",
                              R"(, "isAppBarTransparent": true, "theme": {"colors": {"hide_drop_shadow": true}})"}) {
        SCOPED_TRACE(extra);
        const QImage shown = bar(extra);
        ASSERT_EQ(shown.size(), opaque.size());
        int worst = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const QColor a = shown.pixelColor(x, y), b = opaque.pixelColor(x, y);
                worst = std::max({worst, std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                                  std::abs(a.blue() - b.blue())});
            }
        EXPECT_LE(worst, 8) << "the same bar as with an opaque app-bar theme";
    }
}

} // namespace
