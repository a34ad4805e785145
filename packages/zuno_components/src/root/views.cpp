#include "root/views.h"

#include "persistence/module_keys.h"
#include "persistence/usage_data.h"
#include "qml/holder_registry.h"
#include "qml/platform_qml.h"
#include "routing/view_table.h"
#include "theme/bundled_fonts.h"
#include "theme/view_theme.h"

// Each view module's registration function (view_module.cmake): its QML types and its views in
// the ViewTable. Calling them also keeps a static library's registrations linked.
#define ZUNO_VIEW_MODULE(id) void zuno_register_view_module_##id();
#include "view_modules.inc"
#undef ZUNO_VIEW_MODULE

namespace zuno {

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
        holders.add(viewColorThemeProvider);
        holders.add(viewTextThemeProvider);
        holders.add(viewAppThemeProvider);
        // The faces the default text styles draw with; a host's styles bring theirs when they
        // arrive (viewTextThemeProvider).
        registerBundledFonts(defaultTextTheme(ModuleKeys{}.fontFamily));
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
