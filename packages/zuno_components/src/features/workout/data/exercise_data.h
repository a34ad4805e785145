/*
 * Holds an exercise as a record in which each key has a default, and extracts its cue labels for
 * display. The nested equipment and cue records bring their own field tables, where the keys are
 * required.
 */
#pragma once

#include "features/workout/data/equipment.h"
#include "features/workout/data/exercise_cue.h"
#include "records/record.h"

#include <QList>
#include <QString>

namespace zuno::workout {

// What an exercise is: its name, media and cues. Every key may be missing.
struct ExerciseData
{
    qint64 id = 0;
    QString name;
    bool isBilateral = false;
    QList<QString> tags;
    qint64 recommendedDuration = 0;
    QString exerciseVideoUrl;
    QString exerciseImageUrl;
    QList<Equipment> exerciseEquipment;
    // The default covers a missing list only; an entry inside it still needs all the keys of
    // ExerciseCue.
    QList<ExerciseCue> exerciseCues;
    QString exerciseAudioCueUrl;  // the spoken form tips
    QString exerciseAudioNameUrl; // the spoken exercise name

    // Compares every member, lists included, so a change in a single cue makes two exercises
    // unequal.
    bool operator==(const ExerciseData &) const = default;

    static const auto &fields()
    {
        using Self = ExerciseData;
        // These defaults repeat the member initialisers above, so change both together; otherwise
        // a record read without the key differs from a default-constructed one.
        static const auto f = std::tuple{
            ZUNO_FIELD("id", id, rec::defaultsTo(qint64{0})),
            ZUNO_FIELD("name", name, rec::defaultsTo(QString())),
            ZUNO_FIELD("is_bilateral", isBilateral, rec::defaultsTo(false)),
            ZUNO_FIELD("tags", tags, rec::defaultsTo(QList<QString>())),
            ZUNO_FIELD("recommended_duration", recommendedDuration, rec::defaultsTo(qint64{0})),
            ZUNO_FIELD("exercise_video_url", exerciseVideoUrl, rec::defaultsTo(QString())),
            ZUNO_FIELD("exercise_image_url", exerciseImageUrl, rec::defaultsTo(QString())),
            ZUNO_FIELD("exercise_equipment", exerciseEquipment, rec::defaultsTo(QList<Equipment>())),
            ZUNO_FIELD("exercise_cues", exerciseCues, rec::defaultsTo(QList<ExerciseCue>())),
            ZUNO_FIELD("exercise_audio_cue_url", exerciseAudioCueUrl, rec::defaultsTo(QString())),
            ZUNO_FIELD("exercise_audio_name_url", exerciseAudioNameUrl, rec::defaultsTo(QString())),
        };
        return f;
    }
    static constexpr std::string_view recordName = "ExerciseData";
};

// The instruction lines of the exercise screen: the cues' labels in order.
inline QList<QString> getExerciseCues(const ExerciseData &exercise)
{
    // Labels are copied without filtering, so empty or repeated ones keep their place and the
    // result has one line per cue; no cues give an empty list.
    QList<QString> labels;
    labels.reserve(exercise.exerciseCues.size());
    for (const auto &cue : exercise.exerciseCues)
        labels.push_back(cue.label);
    return labels;
}

} // namespace zuno::workout
