/*
 * Keeps one object for C++ callers and QML engines alike, and signals each message that is not
 * blank.
 */
#include "qml/announcer.h"

#include <QQmlEngine>

namespace zuno {

Announcer *Announcer::instance()
{
    static Announcer *announcer = new Announcer();
    return announcer;
}

Announcer *Announcer::create(QQmlEngine *, QJSEngine *)
{
    Announcer *announcer = instance();
    // Otherwise an engine could delete the object that others still use.
    QQmlEngine::setObjectOwnership(announcer, QQmlEngine::CppOwnership);
    return announcer;
}

void Announcer::say(const QString &message)
{
    if (message.trimmed().isEmpty())
        return;
    message_ = message;
    Q_EMIT announced();
}

} // namespace zuno
