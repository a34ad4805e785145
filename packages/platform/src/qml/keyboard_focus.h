#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace zuno {

// Whether the user is working with the keyboard: a key press turns it on, a touch or a mouse
// press off. Controls draw their focus ring only then, so a tap never leaves a ring behind
// while a keyboard user always sees where the focus is, also where it came back by itself
// (a dialog closed).
class KeyboardFocus : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool visible READ visible NOTIFY visibleChanged FINAL)

public:
    static KeyboardFocus *instance();
    static KeyboardFocus *create(QQmlEngine *, QJSEngine *);

    bool visible() const { return visible_; }

Q_SIGNALS:
    void visibleChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    KeyboardFocus();
    void setVisible(bool visible);

    bool visible_ = false;
};

} // namespace zuno
