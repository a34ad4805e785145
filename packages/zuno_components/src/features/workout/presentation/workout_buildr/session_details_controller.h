#pragma once

#include "features/workout/provider/session_overview.h"
#include "qml/list_value_model.h"
#include "qml/page_controller.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace zuno::workout {

// The overview page (QML type SessionDetailsController): the generated workout's texts, its
// blocks as a list model (rows of OverviewBlock, each with its exercises), an exercise's video
// dialog and "Get Started".
//
//   SessionDetailsController { id: controller }
//   ZunoText { text: controller.name }
//   Repeater { model: controller.blocks; delegate: ... controller.showExercise(block, exercise) }
//
// The generation holder lives while the controller does.
class SessionDetailsController : public zuno::PageController
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zuno::PagePhase::Phase phase READ phase NOTIFY phaseChanged FINAL)
    Q_PROPERTY(QString areaOfBody READ areaOfBody NOTIFY overviewChanged FINAL)
    Q_PROPERTY(QString name READ name NOTIFY overviewChanged FINAL)
    Q_PROPERTY(QString durationText READ durationText NOTIFY overviewChanged FINAL)
    Q_PROPERTY(QString exercisesText READ exercisesText NOTIFY overviewChanged FINAL)
    Q_PROPERTY(QString modality READ modality NOTIFY overviewChanged FINAL)
    Q_PROPERTY(QString equipment READ equipment NOTIFY overviewChanged FINAL)
    Q_PROPERTY(QString description READ description NOTIFY overviewChanged FINAL)
    Q_PROPERTY(zuno::ListValueModel *blocks READ blocks CONSTANT FINAL)

public:
    explicit SessionDetailsController(QObject *parent = nullptr);
    ~SessionDetailsController() override;

    PagePhase::Phase phase() const { return phase_; }
    QString areaOfBody() const { return overview_.areaOfBody; }
    QString name() const { return overview_.name; }
    QString durationText() const { return overview_.duration; }
    QString exercisesText() const { return overview_.exercises; }
    QString modality() const { return overview_.modality; }
    QString equipment() const { return overview_.equipment; }
    QString description() const { return overview_.description; }
    ListValueModel *blocks() { return &blocks_; }

    // An exercise's info button: its name above its video, in the module's dialog over this
    // page. Positions outside the workout do nothing.
    Q_INVOKABLE void showExercise(int block, int exercise);
    // "Get Started": counts a started workout and opens the session page on top; every press
    // counts. Only while the workout is shown and this page is on top.
    Q_INVOKABLE void startSession();

Q_SIGNALS:
    void phaseChanged();
    void overviewChanged();

private:
    void started() override;
    void apply(const AsyncValue<SessionOverview> &value);
    bool actsNow() const;

    PagePhase::Phase phase_ = PagePhase::Loading;
    SessionOverview overview_;
    ListValueModel blocks_;
    Subscription subscription_;
};

} // namespace zuno::workout
