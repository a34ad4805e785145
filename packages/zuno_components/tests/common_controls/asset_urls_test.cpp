#include "common_controls/asset_urls.h"
#include "common_controls/icon_image.h"
#include "common_controls/view_images.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>

#include <memory>

using namespace zuno;

namespace {

// An asset named relative to a view of any module is the root module's asset; every other URL
// goes through as it is.
TEST(AssetUrlsTest, MapsAModulesRelativeAssetToTheRootsAndLeavesTheRest)
{
    const struct
    {
        const char *in;
        const char *out;
    } cases[] = {
        {"qrc:/qt/qml/Zuno/Controls/assets/icon_close.svg", "qrc:/qt/qml/Zuno/assets/icon_close.svg"},
        {"qrc:/qt/qml/Zuno/Dashboard/assets/icon_minis.svg", "qrc:/qt/qml/Zuno/assets/icon_minis.svg"},
        {"qrc:/qt/qml/Zuno/Workout/assets/audio/audio-rest.mp3", "qrc:/qt/qml/Zuno/assets/audio/audio-rest.mp3"},
        // already the asset, or not an asset
        {"qrc:/qt/qml/Zuno/assets/icon_close.svg", "qrc:/qt/qml/Zuno/assets/icon_close.svg"},
        {"qrc:/qt/qml/Zuno/assets/assets/x.svg", "qrc:/qt/qml/Zuno/assets/assets/x.svg"},
        {"qrc:/qt/qml/Zuno/Controls/assets", "qrc:/qt/qml/Zuno/Controls/assets"},
        {"qrc:/qt/qml/Zuno/Controls/ZunoDialog.qml", "qrc:/qt/qml/Zuno/Controls/ZunoDialog.qml"},
        {"qrc:/qt/qml/Zuno/Controls/qmldir", "qrc:/qt/qml/Zuno/Controls/qmldir"},
        // two folders down, another root, another scheme, a host
        {"qrc:/qt/qml/Zuno/Controls/lists/assets/x.svg", "qrc:/qt/qml/Zuno/Controls/lists/assets/x.svg"},
        {"qrc:/qt/qml/Other/Controls/assets/x.svg", "qrc:/qt/qml/Other/Controls/assets/x.svg"},
        {"file:///qt/qml/Zuno/Controls/assets/x.svg", "file:///qt/qml/Zuno/Controls/assets/x.svg"},
        {"https://example.com/qt/qml/Zuno/Controls/assets/x.svg",
         "https://example.com/qt/qml/Zuno/Controls/assets/x.svg"},
        {"qrc://host/qt/qml/Zuno/Controls/assets/x.svg", "qrc://host/qt/qml/Zuno/Controls/assets/x.svg"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(AssetUrls::assetUrl(QUrl(QString::fromLatin1(c.in))), QUrl(QString::fromLatin1(c.out)));
    }
}

// In an engine set up for the views, a view of a module names an asset as the views always have
// ("assets/..."), and the picture loads from the root module's folder; without the set-up it is
// not found there.
TEST(AssetUrlsTest, AViewOfAModuleLoadsItsAssetFromTheRoot)
{
    for (const bool viewEngine : {true, false}) {
        SCOPED_TRACE(viewEngine ? "set up for the views" : "a bare engine");
        QQmlEngine engine;
        if (viewEngine)
            addViewImageProviders(engine);
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nImage { source: \"assets/icon_close.svg\" }",
                          QUrl(QStringLiteral("qrc:/qt/qml/Zuno/Dashboard/AssetTest.qml")));
        std::unique_ptr<QObject> image(component.create());
        ASSERT_NE(image, nullptr) << component.errorString().toStdString();
        // Image.Ready, or Image.Error
        EXPECT_EQ(image->property("status").toInt(), viewEngine ? 1 : 3);
    }
}

// The tinted icons take the asset too, wherever the view that names it is.
TEST(AssetUrlsTest, AModulesRelativeAssetIsAModuleAssetForTheTintedIcons)
{
    EXPECT_EQ(moduleAsset(QUrl(QStringLiteral("qrc:/qt/qml/Zuno/Dashboard/assets/icon_minis.svg"))),
              std::optional<QString>(QStringLiteral("assets/icon_minis.svg")));
    EXPECT_EQ(moduleAsset(QUrl(QStringLiteral("qrc:/qt/qml/Zuno/assets/icon_minis.svg"))),
              std::optional<QString>(QStringLiteral("assets/icon_minis.svg")));
}

} // namespace
