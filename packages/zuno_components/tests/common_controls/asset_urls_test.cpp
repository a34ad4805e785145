#include "common_controls/asset_urls.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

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

} // namespace
