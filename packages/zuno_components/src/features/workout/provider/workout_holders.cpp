/*
 * Registers the workout providers with the holder registry, together with the operations QML can
 * call on them by name. An operation is a lambda that gets the container and the QML arguments,
 * calls the matching C++ function and returns an empty QVariant. Each is tied to one provider: the
 * builder's operations to the question holder, those of the generated workout to the loading
 * holder.
 */
#include "features/workout/provider/workout_holders.h"

#include "features/workout/provider/buildr_session_input_controller.h"
#include "features/workout/provider/buildr_session_loading_controller.h"
#include "features/workout/provider/session_builder_actions.h"
#include "features/workout/provider/session_builder_tiles.h"
#include "features/workout/provider/session_overview.h"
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
            // Only the answer's two ids cross from QML; its other fields keep their defaults, so
            // the controller has just these to find the tapped answer by. value() gives an invalid
            // QVariant for an argument left out, instead of reading past the list.
            QuestionAnswer answer;
            answer.questionId = fromQml<qint64>(args.value(0));
            answer.id = fromQml<qint64>(args.value(1));
            c.read(buildrSessionInputControllerProvider.notifier())->toggleAnswer(answer, fromQml<bool>(args.value(2)));
            return QVariant();
        });
    // buildSession() tests the answers itself, so a call while they do not allow a build does
    // nothing, whatever state the button is in.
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
                             // Without a navigator the call is dropped. Name and URL go to the
                             // dialog unconverted, as the variants QML sent.
                             if (Navigator *navigator = c.read(navigatorProvider))
                                 ZunoDialog::show(*navigator, QStringLiteral("ExerciseVideoDialog"),
                                                  {{QStringLiteral("name"), args.value(0)},
                                                   {QStringLiteral("videoUrl"), args.value(1)}});
                             return QVariant();
                         });
}

} // namespace zuno::workout
