/*
 * Connects one session screen in QML to the session and to the count-down with the same serial.
 * subscribe copies the state's texts and cards, then listens to the count-down, whose values pass
 * through apply to the properties. Controls take two routes: navigation goes through act to the
 * session operations with this serial, while playback goes to the count-down's notifier. Both
 * routes do nothing without a container or a positive serial.
 */
#include "features/workout/presentation/workout_exercise/session_screen_controller.h"

#include "features/workout/provider/session_actions.h"
#include "features/workout/provider/workout_session_controller.h"
#include "qml/announcer.h"

#include <QCoreApplication>

namespace zuno::workout {

SessionScreenController::SessionScreenController(QObject *parent)
    : QObject(parent), cards_({QByteArrayLiteral("title"), QByteArrayLiteral("value"), QByteArrayLiteral("icon")})
{}

SessionScreenController::~SessionScreenController() = default;

void SessionScreenController::setSerial(int serial)
{
    if (serial == serial_)
        return;
    serial_ = serial;
    Q_EMIT serialChanged();
    // Before the start there is no container to use; start or componentComplete subscribes later
    // with the serial stored here.
    if (started_)
        subscribe();
}

void SessionScreenController::start(Container &container)
{
    context_.set(container, nullptr, 0);
    started_ = true;
    subscribe();
}

void SessionScreenController::componentComplete()
{
    if (!context_.resolve(this))
        return;
    started_ = true;
    subscribe();
}

void SessionScreenController::subscribe()
{
    // Dropped before the checks below, so an early return does not leave the screen listening to
    // the previous serial's count-down.
    subscription_ = Subscription();
    Container *c = context_.container();
    if (!c || serial_ <= 0 || !c->exists(workoutSessionControllerProvider))
        return;
    // The texts of the state this screen shows; none for a state already gone.
    SessionScreen screen;
    exercise_ = false;
    // With another serial on show, the default texts stay and exercise_ remains false, so the
    // screen is emptied and nothing is announced.
    if (const auto session = c->read(workoutSessionControllerProvider.notifier()); session->serial() == serial_) {
        screen = sessionScreen(session->state(), serial_);
        exercise_ = session->state().get<ShowExercise>() != nullptr;
    }
    screen_ = screen;
    QVariantList rows;
    QStringList keys;
    for (const SessionResultCard &card : screen_.cards) {
        rows.append(QVariantMap{{QStringLiteral("title"), card.title},
                                {QStringLiteral("value"), card.value},
                                {QStringLiteral("icon"), card.icon}});
        keys.append(card.title);
    }
    // The titles serve as row keys, in the same order as the rows.
    cards_.apply(rows, keys);
    Q_EMIT screenChanged();

    // Watched on every screen: the phase and completion screens play their sound from it.
    subscription_ =
        c->listen(sessionCountdownProvider(serial_), [this](const SessionCountdownState &state) { apply(state); });
    // Brings in the current count-down without waiting for its next change. exercise_ has to be
    // set by now, because apply reads it to decide about the announcement.
    apply(c->read(sessionCountdownProvider(serial_)));
    // A screen reader hears the move as it starts, and its last seconds (apply), not every second.
    if (exercise_)
        Announcer::instance()->say(QCoreApplication::translate("WorkoutSessionShowExerciseScreenContent", "%1, %2")
                                       .arg(screen_.name, screen_.moveCounter));
}

void SessionScreenController::apply(const SessionCountdownState &state)
{
    if (state == countdown_)
        return;
    // True on reaching 3, not while staying there: 4 to 3 speaks, a pause at 3 does not, and a
    // restart followed by a new arrival at 3 speaks again. The old value is needed, so this comes
    // before the assignment below.
    const bool lastSeconds = exercise_ && state.secondsLeft == 3 && countdown_.secondsLeft != 3;
    countdown_ = state;
    Q_EMIT countdownChanged();
    if (lastSeconds)
        Announcer::instance()->say(QCoreApplication::translate("WorkoutSessionShowExerciseScreenContent",
                                                               "%n seconds left", "", int(state.secondsLeft)));
}

std::shared_ptr<SessionCountdown> SessionScreenController::countdown()
{
    Container *c = context_.container();
    // Without an existing count-down the callers get null and skip their action.
    if (!c || serial_ <= 0 || !c->exists(sessionCountdownProvider(serial_)))
        return nullptr;
    return c->read(sessionCountdownProvider(serial_).notifier());
}

// The session's operations act only for the screen on show (session_actions.h checks the serial).
template <class F>
void SessionScreenController::act(F action)
{
    // The serial goes along with the action, so a late tap from a screen already left can be told
    // apart from one on the current screen.
    if (Container *c = context_.container(); c && serial_ > 0)
        action(*c, serial_);
}

void SessionScreenController::forward()
{
    act(&sessionForward);
}

void SessionScreenController::back()
{
    act(&sessionBack);
}

void SessionScreenController::previousTwice()
{
    // Nothing on the first move: sessionPreviousExercise keeps that rule.
    act(&sessionPreviousExercise);
}

void SessionScreenController::askToLeave()
{
    act(&sessionAskToLeave);
}

void SessionScreenController::close()
{
    act(&sessionClose);
}

void SessionScreenController::previous()
{
    // Restarts the count-down under the same serial; the session itself does not move, unlike in
    // previousTwice.
    if (const auto c = countdown())
        c->restart();
}

void SessionScreenController::playPause()
{
    if (const auto c = countdown())
        c->playPause();
}

void SessionScreenController::toggleCues()
{
    if (const auto c = countdown())
        c->toggleCues();
}

void SessionScreenController::videoReady()
{
    if (const auto c = countdown())
        c->videoReady();
}

void SessionScreenController::openSettings()
{
    // Ends when the sheet closes; nothing waits for it here.
    if (const auto c = countdown())
        c->openSettings();
}

} // namespace zuno::workout
