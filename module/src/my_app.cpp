/*
 * Derives the navigator's key and first route from the module keys, at construction and again when
 * the starting page changes.
 */
#include "my_app.h"

#include "persistence/module_keys.h"
#include "root/route_generator.h"

namespace zuno {

namespace {
Route firstRouteOf(const ModuleKeys &keys)
{
    return initialRoute(keys.startingPage, keys.assessmentId, keys.reliefId);
}
} // namespace

MyApp::MyApp(Container &container, Navigator &navigator) : container_(container), navigator_(navigator)
{
    startingPage_ = container_.listen(moduleKeysManagerProvider.select(&ModuleKeys::startingPage),
                                      [this](const QString &) { build(); });
    build();
}

QString MyApp::navigatorKey() const
{
    return navigator_.key();
}

Route MyApp::firstRoute(Container &container)
{
    return firstRouteOf(container.read(moduleKeysManagerProvider));
}

void MyApp::build()
{
    // One snapshot feeds both the key and the route, so they agree.
    const ModuleKeys keys = container_.read(moduleKeysManagerProvider);
    // Without zuno:: the name would find the member navigatorKey(), which takes no argument and
    // hides the free function.
    navigator_.setKey(zuno::navigatorKey(keys.startingPage), firstRouteOf(keys));
}

} // namespace zuno
