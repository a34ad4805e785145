#pragma once

#include "features/workout/provider/workout_session_screen.h"
#include "qml/page_controller.h"

#include <QObject>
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
class SessionExercisesController : public zuno::PageController
{
    Q_OBJECT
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

Q_SIGNALS:
    void screenChanged();

private:
    void started() override;
    void show(Kind kind, qint64 serial);

    Kind kind_ = Loading;
    qint64 serial_ = 0;
    Subscription subscription_;
};

// The kind of screen a state of the session shows.
SessionExercisesController::Kind sessionScreenKind(const WorkoutSessionState &state);

} // namespace zuno::workout
