#pragma once

#include "qml/page_context.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace zuno::workout {

// The exercise screen's look-up of its video's cached copy (QML type ExerciseVideoLookup). The
// exercise itself is made once the look-up has answered (`phase` Content, `file` the copy, or
// null when there is none yet), so no count-down runs, and moves the session on, unseen. Once
// answered it stays so: a later change of the cache leaves the running exercise as it is.
//
//   ExerciseVideoLookup { id: lookup; serial: outer.serial }     // the session state's exercise
//   BoundLoader { active: lookup.phase === PagePhase.Content; ... file: lookup.file }
//   ErrorScreen { visible: lookup.phase === PagePhase.Error }
class ExerciseVideoLookup : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // The session state whose exercise's video is looked up.
    Q_PROPERTY(int serial READ serial WRITE setSerial NOTIFY serialChanged FINAL)
    Q_PROPERTY(QString url READ url NOTIFY serialChanged FINAL)
    Q_PROPERTY(zuno::PagePhase::Phase phase READ phase NOTIFY answered FINAL)
    // The cached copy as VideoController.cachedFile takes it ({url, path, size}), or null.
    Q_PROPERTY(QVariant file READ file NOTIFY answered FINAL)

public:
    explicit ExerciseVideoLookup(QObject *parent = nullptr);
    ~ExerciseVideoLookup() override;

    QString url() const { return url_; }
    int serial() const { return int(serial_); }
    void setSerial(int serial);
    PagePhase::Phase phase() const { return phase_; }
    QVariant file() const { return file_; }

    // Runs on `container` (tests; QML finds its own).
    void start(Container &container);

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void serialChanged();
    void answered();

private:
    void subscribe();

    PageContext context_;
    bool started_ = false;
    qint64 serial_ = 0;
    QString url_;
    PagePhase::Phase phase_ = PagePhase::Loading;
    QVariant file_;
    Subscription subscription_;
};

} // namespace zuno::workout
