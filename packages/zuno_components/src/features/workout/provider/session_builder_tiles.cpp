#include "features/workout/provider/session_builder_tiles.h"

namespace zuno::workout {

QList<SessionBuilderTile> sessionBuilderTiles(const QList<WorkoutQuestion> &questions)
{
    QList<SessionBuilderTile> tiles;
    for (qsizetype i = 0; i < questions.size(); ++i) {
        const QSize size = answerButtonSize(questions[i].type);
        tiles.append({questions[i], isQuestionUnlocked(questions, i), size.width(), size.height()});
    }
    return tiles;
}

} // namespace zuno::workout
