#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace zuno {

// Where an input control starts when its page gives it a stored answer (a series question
// revisited): on that answer, so the control shows what "Continue" sends. A stored answer that
// is empty or not one of the control's values leaves the control where it starts without one.
// The views call these as the QML singleton StoredAnswer.
class StoredAnswer : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit StoredAnswer(QObject *parent = nullptr) : QObject(parent) {}

    // The position of `stored` among the values' `value`s, counted from 0; -1 when none.
    Q_INVOKABLE static int indexOf(const QStringList &values, const QString &stored);
    // The discrete slider's start: the stored value's step (from 1), else the first.
    Q_INVOKABLE static int discretePosition(const QStringList &values, const QString &stored);
    // The video slider's start: the stored whole second (its decimal text), else 0.
    Q_INVOKABLE static int videoSecond(const QString &stored);
};

} // namespace zuno
