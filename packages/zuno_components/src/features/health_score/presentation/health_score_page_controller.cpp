/*
 * Follows the health score provider and copies each value into the properties and row model that
 * QML binds to, signalling only what differs. The SEE ALL switch is kept here, while the list it
 * selects is made by the provider's notifier, whose new state comes back through the same
 * listener.
 */
#include "features/health_score/presentation/health_score_page_controller.h"

#include "features/health_score/domain/body_flag_row.h"
#include "features/health_score/domain/health_score_controller.h"
#include "qml/list_rows.h"
#include "qml/qml_value.h"

namespace zuno::health_score {

HealthScorePageController::HealthScorePageController(QObject *parent)
    : PageController(parent), flags_(detail::rolesOf<BodyFlagRow>())
{}

HealthScorePageController::~HealthScorePageController() = default;

void HealthScorePageController::started()
{
    state_ = context_.container()->listen(
        healthScoreControllerProvider,
        [this](const AsyncValue<HealthScoreState> &value) {
            const PagePhase::Phase phase = PagePhase::of(value);
            // A new state (a new user) starts from its short list, as a fresh visit does.
            if (phase != PagePhase::Content)
                setSeeAll(false);
            // Without a value, the score, the offer and the rows keep what they last had; only the
            // phase tells the page of the change.
            if (const HealthScoreState *state = value.valueOrNull()) {
                const int score = int(state->score);
                if (score != score_) {
                    score_ = score;
                    Q_EMIT scoreChanged();
                }
                const bool offers = health_score::offersSeeAll(state->totalBodyFlags);
                if (offers != offersSeeAll_) {
                    offersSeeAll_ = offers;
                    Q_EMIT offersSeeAllChanged();
                }
                const QList<BodyFlagRow> rows = bodyFlagRows(state->userBodyFlags);
                flags_.apply(toQml(rows).toList(), detail::rowKeysOf(rows));
            }
            // The phase is signalled last, so a view that reacts to Content already finds the new
            // score and rows.
            if (phase != phase_) {
                phase_ = phase;
                Q_EMIT phaseChanged();
            }
        },
        true);
}

void HealthScorePageController::setSeeAll(bool on)
{
    if (on == seeAll_)
        return;
    seeAll_ = on;
    Q_EMIT seeAllChanged();
}

void HealthScorePageController::toggleSeeAll()
{
    Container *c = context_.container();
    // setList() fails without a state, so such a tap is dropped before the switch moves; otherwise
    // the switch and the list would disagree.
    if (!c || phase_ != PagePhase::Content || !c->read(healthScoreControllerProvider).hasValue())
        return;
    setSeeAll(!seeAll_);
    c->read(healthScoreControllerProvider.notifier())->setList(seeAll_);
}

} // namespace zuno::health_score
