#include "features/prescriptions/provider/prescriptions_list.h"

#include "features/prescription/provider/prescription_page_routes.h"
#include "navigation/navigator_provider.h"

namespace zuno {

QList<PrescriptionSection> prescriptionSections(const QList<api::BodySegmentExercise> &segments)
{
    QList<PrescriptionSection> out;
    int position = 0;
    for (const api::BodySegmentExercise &segment : segments) {
        PrescriptionSection section{segment.bodySegmentId, segment.label.toUpper(), {}};
        // The counter is not reset per segment: segments of two and three exercises get 0, 1 and
        // 2, 3, 4. A segment without exercises still yields a section.
        for (const api::PrescribedExercise &exercise : segment.prescribedExercises)
            section.tiles.append({exercise.id, position++, exercise.name, exercise.exerciseImage});
        out.append(std::move(section));
    }
    return out;
}

void openPrescription(Container &container, const PrescriptionPosition &position)
{
    // Without a navigator the tap does nothing.
    if (Navigator *navigator = container.read(navigatorProvider))
        navigator->push(PrescriptionPage::route(position.index, position.prescribedExerciseId));
}

} // namespace zuno
