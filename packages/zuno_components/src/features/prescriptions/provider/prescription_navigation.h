#pragma once

#include "models/prescriptions/body_segment_exercise.h"
#include "models/prescriptions/prescribed_exercise.h"
#include "records/record.h"

#include <QList>

#include <optional>

namespace zuno {

// Where an exercise sits: its id and, when known, its position in the flattened list (every
// segment's exercises one after the other). Positions, not ids, drive navigation: one exercise may
// be prescribed for several segments.
struct PrescriptionPosition
{
    qint64 prescribedExerciseId = 0;
    std::optional<int> index;

    bool operator==(const PrescriptionPosition &) const = default;

    static const auto &fields()
    {
        using Self = PrescriptionPosition;
        static const auto f = std::tuple{
            ZUNO_FIELD("prescribedExerciseId", prescribedExerciseId, rec::required),
            ZUNO_FIELD("index", index, rec::nullable),
        };
        return f;
    }
    static constexpr std::string_view recordName = "PrescriptionPosition";
};

// Both members are present together or absent together.
struct NextPrescription
{
    std::optional<int> nextIndex;
    std::optional<api::PrescribedExercise> nextPrescribedExercise;

    bool operator==(const NextPrescription &) const = default;

    static const auto &fields()
    {
        using Self = NextPrescription;
        static const auto f = std::tuple{
            ZUNO_FIELD("nextIndex", nextIndex, rec::nullable),
            ZUNO_FIELD("nextPrescribedExercise", nextPrescribedExercise, rec::nullable),
        };
        return f;
    }
    static constexpr std::string_view recordName = "NextPrescription";
};

struct PreviousPrescription
{
    std::optional<int> previousIndex;
    std::optional<api::PrescribedExercise> previousPrescribedExercise;

    bool operator==(const PreviousPrescription &) const = default;

    static const auto &fields()
    {
        using Self = PreviousPrescription;
        static const auto f = std::tuple{
            ZUNO_FIELD("previousIndex", previousIndex, rec::nullable),
            ZUNO_FIELD("previousPrescribedExercise", previousPrescribedExercise, rec::nullable),
        };
        return f;
    }
    static constexpr std::string_view recordName = "PreviousPrescription";
};

// Every segment's exercises, segment after segment, each in its order.
QList<api::PrescribedExercise> flattenPrescriptions(const QList<api::BodySegmentExercise> &segments);

// The next position wraps from the last exercise to the first. A position outside the list (only
// possible when the list changed after it was shown) has no next.
NextPrescription nextPrescriptionOf(const QList<api::BodySegmentExercise> &segments, std::optional<int> index);

// The first exercise has no previous one (no wrap in this direction).
PreviousPrescription previousPrescriptionOf(const QList<api::BodySegmentExercise> &segments, std::optional<int> index);

} // namespace zuno
