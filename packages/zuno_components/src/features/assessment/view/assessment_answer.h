#pragma once

#include "records/json_value.h"

#include <QMetaType>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace zuno {

// A confirmed answer that a caller with an action of its own takes instead of its submission
// (QML value type assessmentAnswer): the values object as the submission would send it
// ({"<assessment id>": value}). QML only hands it on; C++ reads it back as it was made, never
// from a map that QML rebuilt. A default one (`valid` false) is no answer.
class AssessmentAnswer
{
    Q_GADGET
    QML_VALUE_TYPE(assessmentAnswer)
    Q_PROPERTY(bool valid READ valid CONSTANT FINAL)

public:
    AssessmentAnswer() = default;
    explicit AssessmentAnswer(rec::JsonValue values) : values_(std::move(values)), valid_(true) {}

    bool valid() const { return valid_; }
    const rec::JsonValue &values() const { return values_; }

    bool operator==(const AssessmentAnswer &) const = default;

private:
    rec::JsonValue values_;
    bool valid_ = false;
};

} // namespace zuno

Q_DECLARE_METATYPE(zuno::AssessmentAnswer)
