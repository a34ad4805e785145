#pragma once

#include "features/workout/data/workout.h"
#include "qml/page_controller.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace zuno::workout {

// The session loading page (QML type SessionLoadingController): "building your session" while
// the workout is generated, the failure text with "GO BACK", and its one rule: once the workout
// is there and the page is on top, the overview takes the page's place (so Back from the
// overview skips it). A workout that arrives while a dialog covers the page waits for it.
//
//   SessionLoadingController { id: controller }
//   Column { visible: controller.stage === SessionLoadingController.Building }
//   FilledButton { text: qsTr("GO BACK"); onClicked: controller.goBack() }
//
// The generation holder lives while the controller does.
class SessionLoadingController : public zuno::PageController
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Stage stage READ stage NOTIFY stageChanged FINAL)

public:
    enum Stage { Building, Failed, Ready };
    Q_ENUM(Stage)

    explicit SessionLoadingController(QObject *parent = nullptr);
    ~SessionLoadingController() override;

    Stage stage() const { return stage_; }

    // "GO BACK": closes this page, or leaves the module when it is the module's first page.
    Q_INVOKABLE void goBack();

Q_SIGNALS:
    void stageChanged();

private:
    void started() override;
    void apply(const AsyncValue<Workout> &value);
    void showOverviewIfDue();

    Stage stage_ = Building;
    bool couldPop_ = false;
    bool replaced_ = false;
    Subscription subscription_;
};

} // namespace zuno::workout
