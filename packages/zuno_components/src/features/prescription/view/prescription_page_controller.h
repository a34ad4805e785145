#pragma once

#include "features/prescription/view/prescribed_exercise_record.h"
#include "qml/page_context.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace zuno {

// The page of the route "prescription" (QML type PrescriptionPageController): one prescribed
// exercise by id (getPrescribedExerciseProvider), while the page lives.
//
//   PrescriptionPageController { id: controller; prescribedExerciseId: page.prescribedExerciseId }
//   PrescriptionLoading { visible: controller.phase === PagePhase.Loading }
//   PrescriptionScreen { prescribedExercise: controller.prescribedExercise }  // Content phase
class PrescriptionPageController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // A double: the route carries a 64-bit id; a number that is no exact id shows the error.
    Q_PROPERTY(double prescribedExerciseId READ prescribedExerciseId WRITE setPrescribedExerciseId NOTIFY
                   prescribedExerciseIdChanged)
    Q_PROPERTY(zuno::PagePhase::Phase phase READ phase NOTIFY phaseChanged FINAL)
    // The exercise as the player takes it; not valid outside the Content phase.
    Q_PROPERTY(zuno::PrescribedExerciseRecord prescribedExercise READ prescribedExercise NOTIFY
                   prescribedExerciseChanged FINAL)
    // The exercise's name, the heading the page shows (empty until it has loaded).
    Q_PROPERTY(QString title READ title NOTIFY prescribedExerciseChanged FINAL)

public:
    explicit PrescriptionPageController(QObject *parent = nullptr);
    ~PrescriptionPageController() override;

    double prescribedExerciseId() const { return idValue_; }
    void setPrescribedExerciseId(double id);
    PagePhase::Phase phase() const { return phase_; }
    PrescribedExerciseRecord prescribedExercise() const { return prescribedExercise_; }
    QString title() const { return prescribedExercise_.name(); }

    // Runs on `container` (tests; QML finds its own).
    void start(Container &container);

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void prescribedExerciseIdChanged();
    void phaseChanged();
    void prescribedExerciseChanged();

private:
    void subscribe();
    void apply(PagePhase::Phase phase, const PrescribedExerciseRecord &exercise);

    PageContext context_;
    bool started_ = false;
    double idValue_ = 0;
    std::optional<qint64> id_ = 0;
    PagePhase::Phase phase_ = PagePhase::Loading;
    PrescribedExerciseRecord prescribedExercise_;
    Subscription subscription_;
};

} // namespace zuno
