#pragma once

#include "models/prescriptions/body_segment_exercise.h"
#include "models/prescriptions/prescribed_exercise.h"
#include "prescriptions_failures.h"
#include "zuno_api.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <memory>

namespace zuno {

// The prescription pages' door to the server. ApiClientError becomes the operation's failure
// type (kept as its cause); other errors pass unchanged. Each operation holds the client for
// its whole run.
class PrescriptionsRepository
{
public:
    explicit PrescriptionsRepository(std::shared_ptr<ZunoApi> apiClient) : apiClient_(std::move(apiClient)) {}

    // The user's segments that have exercises, in server order. GetBodySegmentExercisesFailure.
    QCoro::Task<QList<api::BodySegmentExercise>> getBodySegmentExercises(const QString &userId) const;

    // One exercise; unknown ids and client errors are GetPrescribedExerciseFailure.
    QCoro::Task<api::PrescribedExercise> getPrescribedExercise(qint64 id) const;

    const std::shared_ptr<ZunoApi> &apiClient() const { return apiClient_; }

private:
    std::shared_ptr<ZunoApi> apiClient_;
};

} // namespace zuno
