/*
 * Feeds the assessments page from three providers and handles taps on its tiles. Once started, it
 * listens to the list for the phase, to the derived rows for the model, and to the counter's text.
 * A tap comes back as a pair of positions, which are looked up in the list itself rather than in
 * the rows.
 */
#include "features/assessments/view/assessments_controller.h"

#include "features/assessments/provider/assessment_tiles.h"
#include "qml/list_rows.h"
#include "qml/qml_value.h"

namespace zuno {

AssessmentsController::AssessmentsController(QObject *parent)
    : PageController(parent), rows_(detail::rolesOf<AssessmentListRow>())
{}

// Members go in reverse order of declaration, so the subscriptions, whose handlers capture this,
// are destroyed before rows_.
AssessmentsController::~AssessmentsController() = default;

void AssessmentsController::started()
{
    Container *c = context_.container();
    list_ = c->listen(
        assessmentsProvider,
        [this](const AsyncValue<AssessmentCategories> &list) {
            // Signals only a real change of phase; list updates that leave the phase as it was
            // reach the view through the rows and the counter.
            const PagePhase::Phase phase = PagePhase::of(list);
            if (phase != phase_) {
                phase_ = phase;
                Q_EMIT phaseChanged();
            }
        },
        true);
    rowsSubscription_ = c->listen(
        assessmentRowsProvider,
        [this](const QList<AssessmentListRow> &rows) { rows_.apply(toQml(rows).toList(), detail::rowKeysOf(rows)); },
        true);
    counter_ = c->listen(
        assessmentsCounterTextProvider,
        [this](const QString &text) {
            if (text == counterText_)
                return;
            counterText_ = text;
            Q_EMIT counterTextChanged();
        },
        true);
}

void AssessmentsController::openTile(int category, int tile)
{
    Container *c = context_.container();
    const auto list = c->read(assessmentsProvider);
    const AssessmentCategories *categories = list.valueOrNull();
    // Positions come from QML and may be older than the list read here, so both are checked before
    // at(): with 2 categories, category 2 returns here.
    if (!categories || category < 0 || category >= categories->size())
        return;
    const auto &tiles = categories->at(category).assessmentInfos;
    if (tile < 0 || tile >= tiles.size())
        return;
    openAssessmentTile(*c, tiles.at(tile));
}

} // namespace zuno
