#pragma once

#include "navigation/navigator.h"
#include "state/state.h"

#include <QString>

namespace zuno {

// The application root: watches the configuration's starting page and keeps the navigator's key
// at "key-" + starting page. A new starting page discards the page stack and opens the page the
// route generator assigns to it, with the ids the configuration holds at that moment; the same
// starting page keeps the stack as it is. A changed id alone opens nothing (the key, and so the
// stack, stay), so the ids are read, not watched.
class MyApp
{
public:
    MyApp(Container &container, Navigator &navigator);
    MyApp(const MyApp &) = delete;
    MyApp &operator=(const MyApp &) = delete;

    static QString title() { return QStringLiteral("ZUNO SDK Module"); }
    QString navigatorKey() const;

    // The route the navigator opens first, for the configuration of now.
    static Route firstRoute(Container &container);

private:
    void build();

    Container &container_;
    Navigator &navigator_;
    Subscription startingPage_;
};

} // namespace zuno
