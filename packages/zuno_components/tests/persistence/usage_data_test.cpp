/*
 * Checks two small records of the module: usage counters, raised through a notifier in a Container
 * and read back as JSON text or a map, and module keys, changed by copying them with a set of
 * changes.
 */
#include "persistence/module_keys.h"
#include "persistence/usage_data.h"

#include <gtest/gtest.h>

using namespace zuno;

namespace {

TEST(UsageDataTest, JsonTextHasTheFiveCountersInOrder)
{
    Container container;
    auto usage = container.read(usageDataManagerProvider.notifier());
    usage->incrementAssessmentsStarted();
    usage->incrementAssessmentsStarted();
    usage->incrementAssessmentsSubmitted();
    // Compared as one string, so key order and spacing count too, and counters that were not
    // raised must still appear as 0.
    EXPECT_EQ(container.read(usageDataManagerProvider).toJson(),
              QStringLiteral(R"({"assessmentsStarted":2,"assessmentsSubmitted":1,"exercisesViewed":0,)"
                             R"("workoutsStarted":0,"workoutsCompleted":0})"));
    usage->incrementWorkoutsStarted();
    usage->incrementWorkoutsCompleted();
    const QVariantMap map = container.read(usageDataManagerProvider).toMap();
    EXPECT_EQ(map.value(QStringLiteral("workoutsStarted")).toInt(), 1);
    EXPECT_EQ(map.value(QStringLiteral("workoutsCompleted")).toInt(), 1);
    // The size check catches a counter added to the map or dropped from it.
    EXPECT_EQ(map.size(), 5);

    container.invalidate(usageDataManagerProvider);
    EXPECT_EQ(container.read(usageDataManagerProvider), UsageData{}) << "invalidation restarts the counters";
}

TEST(ModuleKeysTest, CopyWithKeepsAbsentFieldsAndTheTextFormHidesTheKey)
{
    ModuleKeys keys;
    keys.apiKey = QStringLiteral("secret-key");
    keys.assessmentId = 4;
    ModuleKeys::Changes changes;
    changes.userId = QStringLiteral("u");
    // Just userId is set in the changes, so the copy takes "u" and carries over the id 4 and the
    // key. The source object stays as it was, which is why the two differ at the end.
    const ModuleKeys next = keys.copyWith(changes);
    EXPECT_EQ(next.userId, QStringLiteral("u"));
    EXPECT_EQ(next.assessmentId, 4);
    EXPECT_EQ(next.apiKey, QStringLiteral("secret-key"));
    EXPECT_EQ(next.dashboardItems.size(), 5);
    // The copy still holds the key, yet neither its text nor its map form may show it.
    EXPECT_FALSE(rec::textOf(next).contains(QStringLiteral("secret-key")));
    EXPECT_FALSE(rec::toVariant(next).toMap().contains(QStringLiteral("apiKey")));
    EXPECT_NE(next, keys);
}

} // namespace
