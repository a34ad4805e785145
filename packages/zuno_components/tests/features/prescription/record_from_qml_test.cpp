#include "features/prescription/provider/record_from_qml.h"
#include "models/prescriptions/prescribed_exercise.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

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

} // namespace
