/*
 * Defines the overview page's view of a generated workout and the provider that keeps it current.
 * The records nest, an overview holding blocks and a block holding exercises, and each has value
 * equality and a field table. The provider watches the generation and the exercise count, passes
 * loading and error through, and calls sessionOverview only once there is data.
 */
#pragma once

#include "features/workout/provider/buildr_session_loading_controller.h"
#include "records/record.h"
#include "state/state.h"

#include <QList>
#include <QString>

namespace zuno::workout {

// One exercise item of the overview.
struct OverviewExercise
{
    QString name;
    QString imageUrl;
    QString videoUrl;

    // Compares member by member. OverviewBlock's own comparison relies on this one, because
    // comparing two QLists compares their elements.
    bool operator==(const OverviewExercise &) const = default;

    static const auto &fields()
    {
        using Self = OverviewExercise;
        // Built on the first call and shared by all instances, so returning it by reference is
        // sound. A new member needs its entry here as well; equality picks it up without one.
        static const auto f = std::tuple{
            ZUNO_FIELD("name", name, rec::required),
            ZUNO_FIELD("imageUrl", imageUrl, rec::required),
            ZUNO_FIELD("videoUrl", videoUrl, rec::required),
        };
        return f;
    }
    static constexpr std::string_view recordName = "OverviewExercise";
};

// A block of the overview: its name and each exercise it lists, once.
struct OverviewBlock
{
    QString blockName;
    QList<OverviewExercise> exercises;

    // Order counts: the same exercises in another sequence make a different block.
    bool operator==(const OverviewBlock &) const = default;

    static const auto &fields()
    {
        using Self = OverviewBlock;
        static const auto f = std::tuple{
            ZUNO_FIELD("blockName", blockName, rec::required),
            ZUNO_FIELD("exercises", exercises, rec::required),
        };
        return f;
    }
    static constexpr std::string_view recordName = "OverviewBlock";
};

// The texts the overview page shows of a generated workout.
struct SessionOverview
{
    QString areaOfBody; // title-cased
    QString name;       // title-cased
    QString duration;   // "20 minutes"
    QString exercises;  // "7 exercises"
    QString modality;
    QString equipment; // one label per line, "None" without any
    QString description;
    // In the order of the workout, each with its exercises nested inside.
    QList<OverviewBlock> blocks;

    // Reaches down through the blocks to the exercises, so a single changed image URL makes two
    // overviews unequal.
    bool operator==(const SessionOverview &) const = default;

    static const auto &fields()
    {
        using Self = SessionOverview;
        static const auto f = std::tuple{
            ZUNO_FIELD("areaOfBody", areaOfBody, rec::required),   ZUNO_FIELD("name", name, rec::required),
            ZUNO_FIELD("duration", duration, rec::required),       ZUNO_FIELD("exercises", exercises, rec::required),
            ZUNO_FIELD("modality", modality, rec::required),       ZUNO_FIELD("equipment", equipment, rec::required),
            ZUNO_FIELD("description", description, rec::required), ZUNO_FIELD("blocks", blocks, rec::required),
        };
        return f;
    }
    static constexpr std::string_view recordName = "SessionOverview";
};

// The count is a separate argument, so the "7 exercises" text shows what the caller passes,
// whatever the blocks hold.
SessionOverview sessionOverview(const Workout &workout, qint64 exerciseCount);

// The generated workout as the overview shows it; loading and error as the generation's.
inline const auto sessionOverviewProvider =
    Provider<AsyncValue<SessionOverview>>::autoDispose("sessionOverviewProvider", [](Ref ref) {
        const auto generated = ref.watch(buildrSessionLoadingControllerProvider);
        // Watched before the early returns, so the dependency exists in every state. The count is
        // 0 until the generation has data, but that 0 is not shown, since those states return
        // below without using it.
        const qint64 count = ref.watch(totalWorkoutExercisesCountProvider);
        if (generated.hasError())
            return AsyncValue<SessionOverview>::error(generated.error());
        // Whatever is neither an error nor data is shown as loading. This also guards
        // requireValue() below, which is reached only with data present.
        if (generated.status() != AsyncValue<Workout>::Status::data)
            return AsyncValue<SessionOverview>::loading();
        return AsyncValue<SessionOverview>::data(sessionOverview(generated.requireValue(), count));
    });

} // namespace zuno::workout
