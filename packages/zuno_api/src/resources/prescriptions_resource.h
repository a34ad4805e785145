#pragma once

#include "models/prescriptions/body_segment_exercise.h"
#include "models/prescriptions/prescribed_exercise.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <optional>

namespace zuno {

class ZunoApi;

// The two prescription requests, on the shared pattern of ZunoApi resources.
class PrescriptionsResource
{
public:
    explicit PrescriptionsResource(ZunoApi &apiClient) : apiClient_(apiClient) {}

    // GET /api/v1/body_segments/body_segment_exercises?user_id=<userId>&exclude_all_equipment=true
    QCoro::Task<QList<api::BodySegmentExercise>> getBodySegmentExercises(const QString &userId);
    // GET /api/v1/partner_exercises/<id>; 404 gives none.
    QCoro::Task<std::optional<api::PrescribedExercise>> getPrescribedExercise(qint64 id);

private:
    ZunoApi &apiClient_;
};

} // namespace zuno
