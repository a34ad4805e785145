#pragma once

#include "features/workout/provider/buildr_session_input_controller.h"
#include "records/record.h"
#include "state/state.h"

#include <QList>

namespace zuno::workout {

// What the builder page draws for one question: the question, whether its tile may open, the
// size of its answer buttons, and what a screen reader hears after the tile's name (a locked
// tile says so: a dimmed header alone tells a blind user nothing).
struct SessionBuilderTile
{
    WorkoutQuestion question;
    bool unlocked = false;
    qint64 answerWidth = 0;
    qint64 answerHeight = 0;
    QString accessibleDescription;

    bool operator==(const SessionBuilderTile &) const = default;

    static const auto &fields()
    {
        using Self = SessionBuilderTile;
        static const auto f = std::tuple{
            ZUNO_FIELD("question", question, rec::required),
            ZUNO_FIELD("unlocked", unlocked, rec::required),
            ZUNO_FIELD("answerWidth", answerWidth, rec::required),
            ZUNO_FIELD("answerHeight", answerHeight, rec::required),
            ZUNO_FIELD("accessibleDescription", accessibleDescription, rec::required),
        };
        return f;
    }
    static constexpr std::string_view recordName = "SessionBuilderTile";
};

QList<SessionBuilderTile> sessionBuilderTiles(const QList<WorkoutQuestion> &questions);

// The question holder's state as tiles: loading, error or data alike.
inline const auto sessionBuilderTilesProvider =
    Provider<AsyncValue<QList<SessionBuilderTile>>>::autoDispose("sessionBuilderTilesProvider", [](Ref ref) {
        const auto questions = ref.watch(buildrSessionInputControllerProvider);
        if (questions.hasError())
            return AsyncValue<QList<SessionBuilderTile>>::error(questions.error());
        const QList<WorkoutQuestion> *list = questions.valueOrNull();
        if (!list)
            return AsyncValue<QList<SessionBuilderTile>>::loading();
        auto tiles = AsyncValue<QList<SessionBuilderTile>>::data(sessionBuilderTiles(*list));
        return questions.isLoading() ? tiles.refreshing() : tiles;
    });

} // namespace zuno::workout
