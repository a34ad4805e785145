/*
 * Connects the ready-made sessions page to QML: it registers the page's providers and its tap
 * operation, and converts a template held by QML back into a record. The scoped template provider
 * takes its value through workoutTemplateFromQml, and the open operation later reads that value to
 * learn which session was tapped. Small helpers turn absent or null entries into empty lists and
 * texts.
 */
#include "features/workout/pregenerated/pregenerated_holders.h"

#include "features/workout/pregenerated/workout_pregenerated_controller.h"
#include "qml/holder_registry.h"

namespace zuno::workout {

namespace {
template <class T>
QList<T> listFromQml(const QVariant &value)
{
    QList<T> out;
    // Without this test an absent or null entry would go on to the list conversion below instead
    // of giving an empty list.
    if (!value.isValid() || value.isNull())
        return out;
    for (const QVariant &item : fromQml<QVariantList>(value))
        out.push_back(fromQml<T>(item));
    return out;
}

QString textOr(const QVariantMap &map, const char *key)
{
    const QVariant value = map.value(QLatin1String(key));
    return value.isValid() && !value.isNull() ? fromQml<QString>(value) : QString();
}
} // namespace

WorkoutTemplate workoutTemplateFromQml(const QVariant &value)
{
    const QVariantMap map = fromQml<QVariantMap>(value);
    WorkoutTemplate t;
    // Converted without a fallback, unlike numExercises and duration below, where an empty
    // optional becomes 0.
    t.id = fromQml<qint64>(map.value(QStringLiteral("id")));
    t.name = textOr(map, "name");
    t.numExercises = fromQml<std::optional<qint64>>(map.value(QStringLiteral("numExercises"))).value_or(0);
    t.linkToImage = textOr(map, "linkToImage");
    t.modality = textOr(map, "modality");
    t.duration = fromQml<std::optional<qint64>>(map.value(QStringLiteral("duration"))).value_or(0);
    t.areaOfBody = textOr(map, "areaOfBody");
    t.equipmentNeeded = listFromQml<qint64>(map.value(QStringLiteral("equipmentNeeded")));
    t.tags = listFromQml<QString>(map.value(QStringLiteral("tags")));
    t.description = textOr(map, "description");
    return t;
}

void registerPregeneratedHolders()
{
    auto &holders = HolderRegistry::instance();
    holders.add(workoutPregeneratedControllerProvider);
    holders.addScoped(currentMiniWorkoutProvider, [](const QVariant &v) { return workoutTemplateFromQml(v); });
    // A tap on an item: the item's own template, from the scope it is built in.
    holders.addOperation(currentMiniWorkoutProvider, QStringLiteral("open"),
                         [](Container &c, const QVariant &, const QVariantList &) {
                             // Here c has to be the item's own scope, since
                             // currentMiniWorkoutProvider has no value outside one; the QML value
                             // and arguments are ignored.
                             openMiniWorkout(c, c.read(currentMiniWorkoutProvider).id);
                             return QVariant();
                         });
    holders.add(pregeneratedContentKindProvider);
}

} // namespace zuno::workout
