/*
 * Defines one prescribed exercise and its table of JSON keys. The record is read in two places:
 * alone, as the answer to getPrescribedExercise, and inside the list of a BodySegmentExercise.
 */
#pragma once

#include "models/prescriptions/exercise_cue.h"
#include "records/record.h"

#include <QList>
#include <QString>

namespace zuno::api {

// One prescribed exercise; the four media URLs are "" when the server sends none.
struct PrescribedExercise
{
    qint64 id = 0;
    QString name;
    bool isBilateral = false;
    // A missing key also gives 0, so code that divides by the duration or counts down from it must
    // allow for 0.
    qint64 recommendedDuration = 0; // seconds
    QString exerciseVideo;
    QString exerciseImage;
    QString exerciseAudioCue;
    QString exerciseAudioName;
    // Unlike the media, the cues have no default: a null in their place makes the answer
    // unreadable.
    QList<ExerciseCue> exerciseCues;

    bool operator==(const PrescribedExercise &) const = default;

    static const auto &fields()
    {
        using Self = PrescribedExercise;
        // The entries with a default are the ones the server may leave out; making one of them
        // required would reject answers that are accepted now.
        static const auto f = std::tuple{
            ZUNO_FIELD("id", id, rec::required),
            ZUNO_FIELD("name", name, rec::required),
            ZUNO_FIELD("is_bilateral", isBilateral, rec::required),
            ZUNO_FIELD("recommended_duration", recommendedDuration, rec::defaultsTo(qint64{0})),
            ZUNO_FIELD("exercise_video", exerciseVideo, rec::defaultsTo(QString())),
            ZUNO_FIELD("exercise_image", exerciseImage, rec::defaultsTo(QString())),
            ZUNO_FIELD("exercise_audio_cue", exerciseAudioCue, rec::defaultsTo(QString())),
            ZUNO_FIELD("exercise_audio_name", exerciseAudioName, rec::defaultsTo(QString())),
            ZUNO_FIELD("exercise_cues", exerciseCues, rec::required),
        };
        return f;
    }
    static constexpr std::string_view recordName = "PrescribedExercise";
};

} // namespace zuno::api
