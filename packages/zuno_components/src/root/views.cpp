#include "root/views.h"

#include "persistence/module_keys.h"
#include "persistence/usage_data.h"
#include "qml/holder_registry.h"
#include "qml/platform_qml.h"
#include "routing/view_table.h"
#include "theme/view_theme.h"

#include <QDir>
#include <QFontDatabase>
#include <QResource>

// Each view module's registration function (view_module.cmake): its QML types and its views in
// the ViewTable. Calling them also keeps a static library's registrations linked.
#define ZUNO_VIEW_MODULE(id) void zuno_register_view_module_##id();
#include "view_modules.inc"
#undef ZUNO_VIEW_MODULE

namespace zuno {

namespace {
// The fonts are registered from the resource's own bytes where they are stored uncompressed: no
// copy of some 3 MB at start-up, and only the pages the font engine reads become resident.
void loadFonts()
{
    const QDir fonts(QStringLiteral(":/qt/qml/Zuno/assets/fonts"));
    for (const QString &file : fonts.entryList({QStringLiteral("*.ttf")}, QDir::Files)) {
        const QString path = fonts.filePath(file);
        const QResource resource(path);
        if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression)
            QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
                reinterpret_cast<const char *>(resource.data()), static_cast<qsizetype>(resource.size())));
        else
            QFontDatabase::addApplicationFont(path);
    }
}
} // namespace

void registerViews()
{
    static const bool done = [] {
        registerPlatformQml();
#define ZUNO_VIEW_MODULE(id) zuno_register_view_module_##id();
#include "view_modules.inc"
#undef ZUNO_VIEW_MODULE
        auto &holders = HolderRegistry::instance();
        holders.add(moduleKeysManagerProvider);
        holders.add(usageDataManagerProvider);
        holders.add(colorThemeNotifierProvider);
        holders.add(textThemeNotifierProvider);
        holders.add(appThemeProvider);
        holders.add(viewColorThemeProvider);
        holders.add(viewTextThemeProvider);
        holders.add(viewAppThemeProvider);
        loadFonts();
        return true;
    }();
    (void)done;
}

Navigator::PageResolver viewPages()
{
    return viewResolver();
}

QUrl viewsUrl()
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Zuno"));
}

} // namespace zuno
