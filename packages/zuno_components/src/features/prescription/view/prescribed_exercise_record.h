#pragma once

#include "models/prescriptions/prescribed_exercise.h"

#include <QMetaType>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace zuno {

// A prescribed exercise as its views read it (QML value type prescribedExerciseRecord): typed
// fields over the record, which C++ takes back whole (`record()`), so nothing is rebuilt from
// what QML holds and a 64-bit id stays exact. A default one (`valid` false) stands for "no
// exercise".
class PrescribedExerciseRecord
{
    Q_GADGET
    QML_VALUE_TYPE(prescribedExerciseRecord)
    Q_PROPERTY(bool valid READ valid CONSTANT FINAL)
    // A double, for display only: beyond 2^53 it is not exact; C++ reads `record().id`.
    Q_PROPERTY(double id READ id CONSTANT FINAL)
    Q_PROPERTY(QString name READ name CONSTANT FINAL)
    Q_PROPERTY(QString exerciseVideo READ exerciseVideo CONSTANT FINAL)
    // The written cues' labels, in order.
    Q_PROPERTY(QStringList cues READ cues CONSTANT FINAL)

public:
    PrescribedExerciseRecord() = default;
    explicit PrescribedExerciseRecord(api::PrescribedExercise record) : record_(std::move(record)), valid_(true) {}

    bool valid() const { return valid_; }
    double id() const { return static_cast<double>(record_.id); }
    QString name() const { return record_.name; }
    QString exerciseVideo() const { return record_.exerciseVideo; }
    QStringList cues() const;

    const api::PrescribedExercise &record() const { return record_; }

    bool operator==(const PrescribedExerciseRecord &) const = default;

private:
    api::PrescribedExercise record_;
    bool valid_ = false;
};

} // namespace zuno

Q_DECLARE_METATYPE(zuno::PrescribedExerciseRecord)
