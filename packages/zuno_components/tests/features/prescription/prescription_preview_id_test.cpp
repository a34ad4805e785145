#include "features/prescription/view/prescription_player_item.h"

#include "qml/qml_value.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace zuno;

namespace {

// The preview gets the next exercise's id as a JS number: one that is no exact id (a fraction, or
// beyond what a double holds exactly, as a 64-bit id near the top of its range is) is refused
// rather than cut, and never converted out of range.
TEST(PrescriptionPreviewTest, TakesOnlyAnExactIdFromQml)
{
    PrescriptionPreviewItem preview;
    preview.setPrescribedExerciseId(41.0);
    EXPECT_EQ(preview.prescribedExerciseId(), 41.0);
    for (const double wrong : {41.5, 9.3e18, -9.3e18, 1e300, std::nan("")}) {
        preview.setPrescribedExerciseId(wrong);
        EXPECT_EQ(preview.prescribedExerciseId(), 0.0) << wrong;
    }
}

// The player's page shows the record's name, clip and cues as the item reads them; a map that is
// no exercise shows nothing rather than half of one.
TEST(PrescriptionPlayerItemTest, ShowsTheExerciseItWasGivenOrNothing)
{
    api::PrescribedExercise e;
    e.id = 41;
    e.name = QStringLiteral("Cat Cow");
    e.exerciseVideo = QStringLiteral("http://s/cat-cow.mp4");
    e.exerciseCues = {{1, 41, QStringLiteral("Round your back")}, {2, 41, QStringLiteral("Lift your gaze")}};
    PrescriptionPlayerItem item;
    item.setPrescribedExercise(toQml(e).toMap());
    EXPECT_EQ(item.name(), QStringLiteral("Cat Cow"));
    EXPECT_EQ(item.videoUrl(), QStringLiteral("http://s/cat-cow.mp4"));
    EXPECT_EQ(item.cues(), (QStringList{"Round your back", "Lift your gaze"}));

    QVariantMap wrong = toQml(e).toMap();
    wrong.insert(QStringLiteral("id"), QStringLiteral("41"));
    item.setPrescribedExercise(wrong);
    EXPECT_EQ(item.name(), QString());
    EXPECT_EQ(item.videoUrl(), QString());
    EXPECT_TRUE(item.cues().isEmpty());
}

} // namespace
