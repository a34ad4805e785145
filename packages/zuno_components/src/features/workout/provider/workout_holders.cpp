#include "features/workout/provider/workout_holders.h"

#include "features/workout/provider/session_actions.h"
#include "features/workout/provider/session_countdown.h"
#include "features/workout/provider/workout_session_screen.h"
#include "qml/holder_registry.h"

namespace zuno::workout {

void registerWorkoutHolders()
{
    auto &holders = HolderRegistry::instance();
    // The session screens: every call names the serial of the screen it comes from.
    holders.add(workoutSessionScreenProvider);
    holders.addFamily(sessionCountdownProvider, [](const QVariant &serial) { return fromQml<qint64>(serial); });
    using SessionAction = void (*)(Container &, qint64);
    const std::pair<const char *, SessionAction> sessionActions[] = {
        {"forward", &sessionForward},       {"back", &sessionBack},   {"previousExercise", &sessionPreviousExercise},
        {"askToLeave", &sessionAskToLeave}, {"close", &sessionClose}, {"systemBack", &sessionSystemBack},
    };
    // Plain copies of the pair's members: clang 14 cannot capture structured bindings.
    for (const auto &entry : sessionActions)
        holders.addOperation(workoutSessionScreenProvider, QString::fromLatin1(entry.first),
                             [action = entry.second](Container &c, const QVariant &, const QVariantList &args) {
                                 action(c, fromQml<qint64>(args.value(0)));
                                 return QVariant();
                             });
    using CountdownAction = void (SessionCountdown::*)();
    const std::pair<const char *, CountdownAction> countdownActions[] = {
        {"start", &SessionCountdown::start},           {"stop", &SessionCountdown::stop},
        {"restart", &SessionCountdown::restart},       {"playPause", &SessionCountdown::playPause},
        {"toggleCues", &SessionCountdown::toggleCues}, {"videoReady", &SessionCountdown::videoReady},
    };
    for (const auto &entry : countdownActions)
        holders.addOperation(
            QStringLiteral("sessionCountdownProvider"), QString::fromLatin1(entry.first),
            [action = entry.second](Container &c, const QVariant &serial, const QVariantList &) {
                (c.read(sessionCountdownProvider(fromQml<qint64>(serial)).notifier()).get()->*action)();
                return QVariant();
            });
    holders.addOperation(QStringLiteral("sessionCountdownProvider"), QStringLiteral("openSettings"),
                         [](Container &c, const QVariant &serial, const QVariantList &) {
                             // Ends when the sheet closes; nothing waits for it here.
                             c.read(sessionCountdownProvider(fromQml<qint64>(serial)).notifier())->openSettings();
                             return QVariant();
                         });
}

} // namespace zuno::workout
