/*
 * Steps through the exercises of all segments as one flat list, by position. Both step functions
 * flatten the segments again on each call and return an empty result for a missing or outside
 * index.
 */
#include "features/prescriptions/provider/prescription_navigation.h"

namespace zuno {

QList<api::PrescribedExercise> flattenPrescriptions(const QList<api::BodySegmentExercise> &segments)
{
    QList<api::PrescribedExercise> out;
    for (const api::BodySegmentExercise &segment : segments)
        out.append(segment.prescribedExercises);
    return out;
}

NextPrescription nextPrescriptionOf(const QList<api::BodySegmentExercise> &segments, std::optional<int> index)
{
    if (!index)
        return {};
    const QList<api::PrescribedExercise> flat = flattenPrescriptions(segments);
    if (*index < 0 || *index >= flat.size())
        return {};
    // With three exercises, 1 gives 2 and 2 gives 0; a single exercise is its own next. The check
    // above already excludes an empty list.
    const int next = *index == flat.size() - 1 ? 0 : *index + 1;
    return {next, flat.at(next)};
}

PreviousPrescription previousPrescriptionOf(const QList<api::BodySegmentExercise> &segments, std::optional<int> index)
{
    if (!index)
        return {};
    const QList<api::PrescribedExercise> flat = flattenPrescriptions(segments);
    if (*index <= 0 || *index > flat.size() - 1)
        return {};
    return {*index - 1, flat.at(*index - 1)};
}

} // namespace zuno
