#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace zuno {

// The question's runs ({text, isSide}, as AssessmentContentController gives them) as the
// question text draws and speaks them. The view calls these as the QML singleton QuestionRuns.
class QuestionRuns : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit QuestionRuns(QObject *parent = nullptr) : QObject(parent) {}

    // Styled text: the side words in `sideColour`, every run's text escaped (a "<" in a question
    // is a character, not markup).
    Q_INVOKABLE static QString styled(const QVariantList &runs, const QColor &sideColour);
    // One sentence for a screen reader: the runs joined, each blank run said once, no blank at
    // either end.
    Q_INVOKABLE static QString spoken(const QVariantList &runs);
};

} // namespace zuno
