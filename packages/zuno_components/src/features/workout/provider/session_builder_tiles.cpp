/*
 * Turns the builder's questions into tiles with their lock state, button size and spoken
 * description, one per question in the same order.
 */
#include "features/workout/provider/session_builder_tiles.h"

#include <QCoreApplication>

namespace zuno::workout {

namespace {
// "Locked" first, then the chosen answers one per line, as the header shows them.
QString tileDescription(bool unlocked, const QString &answersSelected)
{
    if (unlocked)
        return answersSelected;
    // A locked tile can still hold answers: clearing the one before it locks it again. It then
    // reads "Locked", a line break and the answers.
    const QString locked = QCoreApplication::translate("SessionBuilderPage", "Locked");
    return answersSelected.isEmpty() ? locked : locked + QLatin1Char('\n') + answersSelected;
}
} // namespace

QList<SessionBuilderTile> sessionBuilderTiles(const QList<WorkoutQuestion> &questions)
{
    QList<SessionBuilderTile> tiles;
    for (qsizetype i = 0; i < questions.size(); ++i) {
        const QSize size = answerButtonSize(questions[i].type);
        const bool unlocked = isQuestionUnlocked(questions, i);
        tiles.append({questions[i], unlocked, size.width(), size.height(),
                      tileDescription(unlocked, questions[i].answersSelected)});
    }
    return tiles;
}

} // namespace zuno::workout
