#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace zuno {

// The numbers of the assessments' two sliders: their ranges and what a finished drag lands on.
// The views call these (as the QML singleton AssessmentSliders) so that the rules stay here.
class AssessmentSliders : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit AssessmentSliders(QObject *parent = nullptr) : QObject(parent) {}

    // The discrete slider runs from 1 to the number of values; with none or one, from 1 to 1.
    Q_INVOKABLE static int discreteMaximum(int valueCount);
    // The step a drag ending at `position` lands on: the nearest whole step inside the range.
    Q_INVOKABLE static int discretePosition(double position, int valueCount);

    // The video slider runs from 0 to the clip's length in whole seconds, fractions dropped; 0
    // while the length is unknown. A double, so QML's compiled bindings can pass the length.
    Q_INVOKABLE static int videoMaximum(double durationMs);
    // The second a drag ending at `position` lands on: fractions dropped, inside the range.
    Q_INVOKABLE static int videoSecond(double position, int maximum);
    // What the video slider reports for a second: its decimal text ("12").
    Q_INVOKABLE static QString videoAnswer(int second) { return QString::number(second); }
};

} // namespace zuno
