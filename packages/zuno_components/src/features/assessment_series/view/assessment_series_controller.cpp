#include "features/assessment_series/view/assessment_series_controller.h"

#include "qml/qml_value.h"

namespace zuno {

AssessmentSeriesController::AssessmentSeriesController(QObject *parent) : QObject(parent) {}

AssessmentSeriesController::~AssessmentSeriesController() = default;

void AssessmentSeriesController::setSerieId(double id)
{
    qint64 value = 0;
    try {
        value = fromQml<qint64>(QVariant(id));
    } catch (const QmlArgumentError &) {
        value = 0; // no exact id: no series
    }
    if (value == serieId_)
        return;
    serieId_ = value;
    Q_EMIT serieIdChanged();
    if (started_)
        subscribe();
}

void AssessmentSeriesController::start(Container &container, Navigator *navigator, int routeId)
{
    context_.set(container, navigator, routeId);
    begin();
}

void AssessmentSeriesController::componentComplete()
{
    if (context_.resolve(this))
        begin();
}

void AssessmentSeriesController::begin()
{
    started_ = true;
    subscribe();
    context_.whenOnTop(this, [this] { showCompleteIfDue(); });
}

void AssessmentSeriesController::subscribe()
{
    Container *c = context_.container();
    if (!c)
        return;
    // A series the list does not hold fails its build: listen reports no such state, the read
    // raises it.
    subscription_ =
        c->listen(assessmentSeriesViewProvider(serieId_), [this](const AssessmentSeriesView &view) { apply(view); });
    try {
        apply(c->read(assessmentSeriesViewProvider(serieId_)));
    } catch (const std::exception &) {
        setPhase(PagePhase::Error);
    }
}

void AssessmentSeriesController::setPhase(PagePhase::Phase phase)
{
    if (phase == phase_)
        return;
    phase_ = phase;
    Q_EMIT phaseChanged();
}

void AssessmentSeriesController::apply(const AssessmentSeriesView &view)
{
    const bool accepted = view.status == FormSubmissionStatus::success && view_.status != view.status;
    if (view != view_ || phase_ != PagePhase::Content) {
        const bool newInput = view.inputKey != view_.inputKey || view.inputControl != view_.inputControl;
        view_ = view;
        assessment_ = AssessmentRecord(view.assessment);
        Q_EMIT viewChanged();
        if (newInput)
            Q_EMIT inputChanged();
    }
    setPhase(PagePhase::Content);
    if (accepted)
        // Not from inside the change that told of the acceptance.
        QMetaObject::invokeMethod(
            this, [this] { showCompleteIfDue(); }, Qt::QueuedConnection);
}

void AssessmentSeriesController::addAnswer(const QString &value)
{
    if (Container *c = context_.container(); c && phase_ == PagePhase::Content)
        c->read(assessmentSeriesProvider(serieId_).notifier())->addAnswer(value);
}

void AssessmentSeriesController::back()
{
    if (Container *c = context_.container(); c && phase_ == PagePhase::Content)
        seriesBack(*c, serieId_, context_.routeId());
}

void AssessmentSeriesController::confirm()
{
    if (Container *c = context_.container(); c && phase_ == PagePhase::Content)
        seriesAction(*c, serieId_);
}

void AssessmentSeriesController::leave(const QColor &actionColour)
{
    askToLeaveSeries(context_.navigator(), context_.routeId(),
                     actionColour.isValid() ? QVariant(actionColour) : QVariant());
}

void AssessmentSeriesController::showCompleteIfDue()
{
    if (completeShown_ || phase_ != PagePhase::Content || view_.status != FormSubmissionStatus::success)
        return;
    Navigator *navigator = context_.navigator();
    Container *c = context_.container();
    if (!navigator || !c)
        return;
    completeShown_ =
        showSeriesComplete(*navigator, context_.routeId(), c->read(assessmentSeriesProvider(serieId_)).assessmentInfo);
}

void AssessmentSeriesCompleteController::start(Container &container, Navigator *navigator, int routeId)
{
    context_.set(container, navigator, routeId);
}

void AssessmentSeriesCompleteController::seeAll()
{
    if (Navigator *navigator = context_.navigator())
        seriesSeeAll(*navigator);
}

} // namespace zuno
