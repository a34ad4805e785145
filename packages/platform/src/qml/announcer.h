#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace zuno {

// What a screen reader should say without the focus moving: the move to the next exercise, the
// last seconds of a count-down, a page title known only after the page took the focus.
// NavigatorView shows each message as a notification, which a reader speaks when it appears;
// nothing else shows it. Qt 6.4 has no announcement event, and over AT-SPI Orca speaks a
// notification at once, cutting off what it was saying: say little, and rarely.
//   Announcer.say(qsTr("Move %1 of %2").arg(n).arg(total))
class Announcer : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString message READ message NOTIFY announced FINAL)

public:
    static Announcer *instance();
    static Announcer *create(QQmlEngine *, QJSEngine *);

    QString message() const { return message_; }
    // An empty message says nothing; the same message again is said again.
    Q_INVOKABLE void say(const QString &message);

Q_SIGNALS:
    void announced();

private:
    Announcer() = default;
    QString message_;
};

} // namespace zuno
