#pragma once

#include "features/workout/pregenerated/workout_pregenerated_state.h"
#include "qml/list_value_model.h"
#include "qml/page_controller.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace zuno::workout {

// The sessions page (QML type SessionsController): the ready-made sessions' phase, which of its
// three forms the content takes, the cards of each list as list models (rows of SessionCard;
// categories as SessionCategoryRow), and a tap on a card.
//
//   SessionsController { id: controller }
//   WorkoutPregeneratedLoading { visible: controller.phase === PagePhase.Loading }
//   SliverWorkouts { visible: controller.kind === SessionsController.Grid; model: controller.workouts }
//
// workoutPregeneratedControllerProvider lives while the controller does.
class SessionsController : public zuno::PageController
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zuno::PagePhase::Phase phase READ phase NOTIFY phaseChanged FINAL)
    Q_PROPERTY(Kind kind READ kind NOTIFY kindChanged FINAL)
    Q_PROPERTY(zuno::ListValueModel *recommended READ recommended CONSTANT FINAL)
    Q_PROPERTY(zuno::ListValueModel *categories READ categories CONSTANT FINAL)
    Q_PROPERTY(zuno::ListValueModel *workouts READ workouts CONSTANT FINAL)

public:
    // Nothing at all ("You don’t have any sessions yet!"); every template (no category
    // configured); the recommended list, then the category rows.
    enum Kind { Empty, Grid, Recommended };
    Q_ENUM(Kind)

    explicit SessionsController(QObject *parent = nullptr);
    ~SessionsController() override;

    PagePhase::Phase phase() const { return phase_; }
    Kind kind() const { return kind_; }
    ListValueModel *recommended() { return &recommended_; }
    ListValueModel *categories() { return &categories_; }
    ListValueModel *workouts() { return &workouts_; }

    // A tap on a card: the template becomes the one to generate and the loading page opens above
    // this page. Only while this page is on top (a second tap as the loading page comes in opens
    // no second one), and only for a template the page lists.
    Q_INVOKABLE void open(double templateId);

Q_SIGNALS:
    void phaseChanged();
    void kindChanged();

private:
    void started() override;
    void apply(const AsyncValue<WorkoutPregeneratedState> &value);

    PagePhase::Phase phase_ = PagePhase::Loading;
    Kind kind_ = Empty;
    ListValueModel recommended_;
    ListValueModel categories_;
    ListValueModel workouts_;
    Subscription subscription_;
};

} // namespace zuno::workout
