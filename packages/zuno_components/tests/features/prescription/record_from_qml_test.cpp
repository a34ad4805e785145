#include "features/prescription/provider/record_from_qml.h"
#include "features/prescription/view/prescription_player_item.h"
#include "models/prescriptions/prescribed_exercise.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace zuno;

namespace {

// The player gets its exercise back from the map QML holds (the holder's value, or the relief
// flow's); a map that is not such a record is refused rather than half read.
TEST(RecordFromQmlTest, AnExerciseComesBackFromItsQmlFormAndAWrongOneIsRefused)
{
    api::PrescribedExercise e;
    e.id = 9007199254740000;
    e.name = "Cat-Cow";
    e.isBilateral = true;
    e.recommendedDuration = 30;
    e.exerciseVideo = "http://s/v.mp4";
    e.exerciseAudioName = "http://s/n.mp3";
    e.exerciseCues = {{1, e.id, "Round your back"}, {2, e.id, "Lift your gaze"}};
    EXPECT_EQ(recordFromQml<api::PrescribedExercise>(toQml(e)), e);

    QVariantMap asJs = toQml(e).toMap();
    asJs["id"] = 41.0; // a JS number
    asJs["recommendedDuration"] = 60;
    EXPECT_EQ(recordFromQml<api::PrescribedExercise>(asJs).id, 41);

    const std::vector<std::pair<QString, QVariant>> wrong = {
        {"name", 7}, {"isBilateral", 1}, {"recommendedDuration", "60"}, {"exerciseCues", "x"}};
    for (const auto &[field, value] : wrong) {
        QVariantMap map = toQml(e).toMap();
        map[field] = value;
        EXPECT_THROW(recordFromQml<api::PrescribedExercise>(map), QmlArgumentError) << field.toStdString();
        map.remove(field);
        EXPECT_THROW(recordFromQml<api::PrescribedExercise>(map), QmlArgumentError)
            << field.toStdString() << " missing";
    }
}

// The preview gets the next exercise's id as a JS number: one that is no exact id (a fraction, or
// beyond what a double holds exactly, as a 64-bit id near the top of its range is) is refused
// rather than cut, and never converted out of range.
TEST(RecordFromQmlTest, ThePreviewTakesOnlyAnExactIdFromQml)
{
    PrescriptionPreviewItem preview;
    preview.setPrescribedExerciseId(41.0);
    EXPECT_EQ(preview.prescribedExerciseId(), 41.0);
    for (const double wrong : {41.5, 9.3e18, -9.3e18, 1e300, std::nan("")}) {
        preview.setPrescribedExerciseId(wrong);
        EXPECT_EQ(preview.prescribedExerciseId(), 0.0) << wrong;
    }
}

} // namespace
