#include "features/workout/provider/workout_holders.h"

#include "features/workout/provider/buildr_session_input_controller.h"
#include "features/workout/provider/buildr_session_loading_controller.h"
#include "features/workout/provider/session_actions.h"
#include "features/workout/provider/session_builder_actions.h"
#include "features/workout/provider/session_builder_tiles.h"
#include "features/workout/provider/session_countdown.h"
#include "features/workout/provider/session_overview.h"
#include "features/workout/provider/workout_session_screen.h"
#include "navigation/navigator_provider.h"
#include "qml/holder_registry.h"
#include "routing/zuno_dialog.h"

namespace zuno::workout {

void registerWorkoutHolders()
{
    auto &holders = HolderRegistry::instance();
    holders.add(buildrSessionInputControllerProvider);
    holders.add(sessionBuilderTilesProvider);
    holders.add(validWorkoutBuildrProvider);
    holders.add(buildrSessionLoadingControllerProvider);
    holders.add(totalWorkoutExercisesCountProvider);
    holders.add(sessionOverviewProvider);

    // toggleAnswer(questionId, answerId, multipleChoice)
    holders.addOperation(
        buildrSessionInputControllerProvider, QStringLiteral("toggleAnswer"),
        [](Container &c, const QVariant &, const QVariantList &args) {
            QuestionAnswer answer;
            answer.questionId = fromQml<qint64>(args.value(0));
            answer.id = fromQml<qint64>(args.value(1));
            c.read(buildrSessionInputControllerProvider.notifier())->toggleAnswer(answer, fromQml<bool>(args.value(2)));
            return QVariant();
        });
    holders.addOperation(buildrSessionInputControllerProvider, QStringLiteral("buildSession"),
                         [](Container &c, const QVariant &, const QVariantList &) {
                             buildSession(c);
                             return QVariant();
                         });
    holders.addOperation(buildrSessionLoadingControllerProvider, QStringLiteral("showOverview"),
                         [](Container &c, const QVariant &, const QVariantList &) {
                             showSessionOverview(c);
                             return QVariant();
                         });
    holders.addOperation(buildrSessionLoadingControllerProvider, QStringLiteral("startSession"),
                         [](Container &c, const QVariant &, const QVariantList &) {
                             startWorkoutSession(c);
                             return QVariant();
                         });
    // showExerciseVideo(name, videoUrl): the exercise item's info button.
    holders.addOperation(buildrSessionLoadingControllerProvider, QStringLiteral("showExerciseVideo"),
                         [](Container &c, const QVariant &, const QVariantList &args) {
                             if (Navigator *navigator = c.read(navigatorProvider))
                                 ZunoDialog::show(*navigator, QStringLiteral("ExerciseVideoDialog"),
                                                  {{QStringLiteral("name"), args.value(0)},
                                                   {QStringLiteral("videoUrl"), args.value(1)}});
                             return QVariant();
                         });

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
