#pragma once

#include "features/workout/provider/workout_session_screen.h"
#include "qml/page_context.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

namespace zuno::workout {

// The session page (QML type SessionExercisesController): which screen the session's state
// shows, and the number (`serial`) of that state, so the page makes a new screen for each.
//
//   SessionExercisesController { id: session }
//   NavigatorRoute.handlesBack: session.handlesBack
//   NavigatorRoute.onBackRequested: session.systemBack()
//   WorkoutSessionShowPhaseScreen { serial: session.serial }   // kind ShowPhase
//
// The session (workoutSessionControllerProvider) lives while this controller does: every visit
// of the page starts from the beginning.
class SessionExercisesController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(Kind kind READ kind NOTIFY screenChanged FINAL)
    Q_PROPERTY(int serial READ serial NOTIFY screenChanged FINAL)
    // The session guards its leaving while it plays: the system back key asks first.
    Q_PROPERTY(bool handlesBack READ handlesBack NOTIFY screenChanged FINAL)

public:
    enum Kind { Loading, Error, ShowPhase, ComingUp, ShowExercise, SessionComplete };
    Q_ENUM(Kind)

    explicit SessionExercisesController(QObject *parent = nullptr);
    ~SessionExercisesController() override;

    Kind kind() const { return kind_; }
    int serial() const { return int(serial_); }
    bool handlesBack() const;

    // The system back key: a phase, pause or exercise stops and asks whether to leave; the
    // completion screen closes as its close button does.
    Q_INVOKABLE void systemBack();

    // Runs on `container` (tests; QML finds its own).
    void start(Container &container);

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void screenChanged();

private:
    void subscribe();
    void show(Kind kind, qint64 serial);

    PageContext context_;
    Kind kind_ = Loading;
    qint64 serial_ = 0;
    Subscription subscription_;
};

// The kind of screen a state of the session shows.
SessionExercisesController::Kind sessionScreenKind(const WorkoutSessionState &state);

} // namespace zuno::workout
