#include "features/prescription/view/prescribed_exercise_record.h"
#include "features/prescription/view/prescription_player_item.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace zuno;

namespace {

api::PrescribedExercise catCow(qint64 id)
{
    api::PrescribedExercise e;
    e.id = id;
    e.name = QStringLiteral("Cat Cow");
    e.exerciseVideo = QStringLiteral("http://s/cat-cow.mp4");
    e.exerciseCues = {{1, id, QStringLiteral("Round your back")}, {2, id, QStringLiteral("Lift your gaze")}};
    return e;
}

// The views read the record's fields; C++ takes the record back whole, so an id beyond 2^53
// (where two ids share one double) stays the id it was, through a QVariant too, and two
// records that differ only there are two records, not one.
TEST(PrescribedExerciseRecordTest, KeepsTheWholeRecordAndItsExactId)
{
    const qint64 far = (qint64{1} << 62) + 1;
    const PrescribedExerciseRecord record(catCow(far));
    EXPECT_TRUE(record.valid());
    EXPECT_EQ(record.name(), QStringLiteral("Cat Cow"));
    EXPECT_EQ(record.exerciseVideo(), QStringLiteral("http://s/cat-cow.mp4"));
    EXPECT_EQ(record.cues(), (QStringList{"Round your back", "Lift your gaze"}));
    EXPECT_EQ(record.record().id, far);

    const QVariant carried = QVariant::fromValue(record);
    ASSERT_TRUE(carried.canConvert<PrescribedExerciseRecord>());
    EXPECT_EQ(carried.value<PrescribedExerciseRecord>().record().id, far);

    const PrescribedExerciseRecord neighbour(catCow(far - 1));
    ASSERT_EQ(neighbour.id(), record.id()) << "one double for both";
    EXPECT_NE(neighbour, record);
    EXPECT_NE(carried, QVariant::fromValue(neighbour)) << "routes holding them differ";
    EXPECT_EQ(carried, QVariant::fromValue(PrescribedExerciseRecord(catCow(far))));
}

// A default record is "no exercise": nothing to show, and distinct from an exercise whose
// fields are all empty.
TEST(PrescribedExerciseRecordTest, ADefaultOneIsNoExercise)
{
    const PrescribedExerciseRecord none;
    EXPECT_FALSE(none.valid());
    EXPECT_EQ(none.id(), 0.0);
    EXPECT_EQ(none.name(), QString());
    EXPECT_EQ(none.exerciseVideo(), QString());
    EXPECT_TRUE(none.cues().isEmpty());
    EXPECT_NE(none, PrescribedExerciseRecord(api::PrescribedExercise{}));
}

// The player's page shows the record's name, clip and cues; a default record shows nothing
// rather than what the previous one had.
TEST(PrescriptionPlayerItemTest, ShowsTheExerciseItWasGivenOrNothing)
{
    PrescriptionPlayerItem item;
    item.setPrescribedExercise(PrescribedExerciseRecord(catCow(41)));
    EXPECT_EQ(item.name(), QStringLiteral("Cat Cow"));
    EXPECT_EQ(item.videoUrl(), QStringLiteral("http://s/cat-cow.mp4"));
    EXPECT_EQ(item.cues(), (QStringList{"Round your back", "Lift your gaze"}));

    item.setPrescribedExercise(PrescribedExerciseRecord());
    EXPECT_EQ(item.name(), QString());
    EXPECT_EQ(item.videoUrl(), QString());
    EXPECT_TRUE(item.cues().isEmpty());
}

} // namespace
