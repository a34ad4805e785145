#include "features/prescription/view/prescription_page_controller.h"

#include "features/prescriptions/provider/prescriptions_providers.h"
#include "qml/qml_value.h"

namespace zuno {

PrescriptionPageController::PrescriptionPageController(QObject *parent) : QObject(parent) {}

PrescriptionPageController::~PrescriptionPageController() = default;

void PrescriptionPageController::setPrescribedExerciseId(double id)
{
    if (id == idValue_)
        return;
    idValue_ = id;
    // A JS number that is no exact id is refused rather than cut or converted out of range.
    try {
        id_ = fromQml<qint64>(QVariant(id));
    } catch (const QmlArgumentError &) {
        id_.reset();
    }
    Q_EMIT prescribedExerciseIdChanged();
    if (started_)
        subscribe();
}

void PrescriptionPageController::start(Container &container)
{
    context_.set(container, nullptr, 0);
    started_ = true;
    subscribe();
}

void PrescriptionPageController::componentComplete()
{
    started_ = true;
    if (context_.resolve(this))
        subscribe();
    else
        apply(PagePhase::Error, {});
}

void PrescriptionPageController::subscribe()
{
    Container *c = context_.container();
    if (!c)
        return;
    if (!id_) {
        subscription_.close();
        apply(PagePhase::Error, {});
        return;
    }
    // The previous exercise's holder goes only once the new one is watched.
    Subscription previous = std::move(subscription_);
    subscription_ = c->listen(
        getPrescribedExerciseProvider(*id_),
        [this](const AsyncValue<api::PrescribedExercise> &value) {
            const PagePhase::Phase phase = PagePhase::of(value);
            const api::PrescribedExercise *record = value.valueOrNull();
            apply(phase, record && phase == PagePhase::Content ? PrescribedExerciseRecord(*record)
                                                               : PrescribedExerciseRecord());
        },
        true);
}

void PrescriptionPageController::apply(PagePhase::Phase phase, const PrescribedExerciseRecord &exercise)
{
    if (exercise != prescribedExercise_) {
        prescribedExercise_ = exercise;
        Q_EMIT prescribedExerciseChanged();
    }
    if (phase != phase_) {
        phase_ = phase;
        Q_EMIT phaseChanged();
    }
}

} // namespace zuno
