/*
 * Mirrors two providers into QML: the tiles' holder feeds apply(), which updates the tile items,
 * and the validity holder feeds canBuild. Taps go the other way: toggleAnswer() passes an answer
 * to the input holder and build() starts the session, and neither writes to a tile itself.
 * started() makes both subscriptions and keeps them as members. Tile items are reused by position,
 * so a changed answer updates an existing item.
 */
#include "features/workout/presentation/workout_buildr/session_builder_controller.h"

#include "features/workout/provider/buildr_session_input_controller.h"
#include "features/workout/provider/session_builder_actions.h"
#include "qml/list_rows.h"
#include "qml/qml_value.h"

#include <QQmlEngine>

#include <optional>

namespace zuno::workout {

namespace {
// QML passes ids as double; a value that fromQml refuses becomes nullopt, so toggleAnswer()
// ignores the tap instead of letting the exception out into QML.
std::optional<qint64> idFromQml(double id)
{
    try {
        return fromQml<qint64>(QVariant(id));
    } catch (const QmlArgumentError &) {
        return std::nullopt;
    }
}
} // namespace

// ---- SessionBuilderTileItem ----

SessionBuilderTileItem::SessionBuilderTileItem(QObject *parent)
    : QObject(parent), answers_(detail::rolesOf<BuilderAnswer>())
{}

void SessionBuilderTileItem::show(const SessionBuilderTile &tile)
{
    if (tile == tile_)
        return;
    tile_ = tile;
    QList<BuilderAnswer> answers;
    for (const QuestionAnswer &a : tile.question.answers)
        answers.append({a.id, a.description, a.selected});
    // The model is brought up to date before changed() is emitted, so handlers of the signal see
    // the properties and the answers of the same tile.
    answers_.apply(toQml(answers).toList(), detail::rowKeysOf(answers));
    Q_EMIT changed();
}

// ---- SessionBuilderController ----

SessionBuilderController::SessionBuilderController(QObject *parent) : PageController(parent) {}

SessionBuilderController::~SessionBuilderController() = default;

SessionBuilderTileItem *SessionBuilderController::tile(int index) const
{
    return index >= 0 && index < tileCount() ? tiles_[std::size_t(index)] : nullptr;
}

void SessionBuilderController::started()
{
    Container *c = context_.container();
    tilesSubscription_ = c->listen(
        sessionBuilderTilesProvider, [this](const AsyncValue<QList<SessionBuilderTile>> &value) { apply(value); },
        true);
    validSubscription_ = c->listen(
        validWorkoutBuildrProvider,
        [this](bool valid) {
            if (valid == canBuild_)
                return;
            canBuild_ = valid;
            Q_EMIT canBuildChanged();
        },
        true);
}

void SessionBuilderController::apply(const AsyncValue<QList<SessionBuilderTile>> &value)
{
    const PagePhase::Phase phase = PagePhase::of(value);
    // Outside Content this block is skipped and the earlier tiles stay. Going from 2 to 4
    // questions adds two items, fills all four and signals the count once, when tile(index)
    // already gives filled items.
    if (const QList<SessionBuilderTile> *tiles = phase == PagePhase::Content ? value.valueOrNull() : nullptr) {
        const int before = tileCount();
        while (tileCount() < tiles->size()) {
            auto *item = new SessionBuilderTileItem(this);
            // Handed to QML by tile(): still the controller's.
            QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
            tiles_.push_back(item);
        }
        for (qsizetype i = 0; i < tiles->size(); ++i)
            tiles_[std::size_t(i)]->show(tiles->at(i));
        // More tiles than questions happens only when the server's answers change shape; the
        // list is made again for the new count (tileCount changes).
        while (tileCount() > tiles->size()) {
            // QML may still refer to the item until it has handled tileCountChanged, hence the
            // delayed deletion; the item leaves the vector at once, so tile() no longer gives it
            // out.
            tiles_.back()->deleteLater();
            tiles_.pop_back();
        }
        if (tileCount() != before)
            Q_EMIT tileCountChanged();
    }
    if (phase != phase_) {
        phase_ = phase;
        Q_EMIT phaseChanged();
    }
}

void SessionBuilderController::toggleAnswer(double questionId, double answerId)
{
    Container *c = context_.container();
    const std::optional<qint64> question = idFromQml(questionId);
    const std::optional<qint64> answer = idFromQml(answerId);
    if (!c || !question || !answer)
        return;
    for (const SessionBuilderTileItem *item : tiles_) {
        const SessionBuilderTile &t = item->tile();
        // A locked question is passed over like an unknown id, so a tap on it changes nothing.
        if (t.question.id != *question || !t.unlocked)
            continue;
        for (const QuestionAnswer &a : t.question.answers)
            if (a.id == *answer) {
                c->read(buildrSessionInputControllerProvider.notifier())->toggleAnswer(a, t.question.multipleChoice);
                return;
            }
        return;
    }
}

void SessionBuilderController::build()
{
    Container *c = context_.container();
    // With a navigator this page must be on top, so another press once the loading page covers it
    // does nothing; without a navigator that check is dropped.
    if (!c || phase_ != PagePhase::Content || !canBuild_ || (context_.navigator() && !context_.isOnTop()))
        return;
    ++listKey_;
    Q_EMIT listKeyChanged();
    buildSession(*c);
}

} // namespace zuno::workout
