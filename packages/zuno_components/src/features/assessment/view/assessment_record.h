#pragma once

#include "models/assessments/assessment.h"

#include <QAbstractListModel>
#include <QMetaType>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace zuno {

// An assessment as its views read it (QML value type assessmentRecord): typed fields over the
// record, so the input controls and the dialogs bind to properties the QML compiler knows. A
// default one (`valid` false) stands for "no assessment".
class AssessmentRecord
{
    Q_GADGET
    QML_VALUE_TYPE(assessmentRecord)
    Q_PROPERTY(bool valid READ valid CONSTANT FINAL)
    // A double: the id is 64-bit.
    Q_PROPERTY(double id READ id CONSTANT FINAL)
    Q_PROPERTY(QString label READ label CONSTANT FINAL)
    Q_PROPERTY(QString assessmentVideo READ assessmentVideo CONSTANT FINAL)
    Q_PROPERTY(QStringList cues READ cues CONSTANT FINAL)
    // What the discrete slider is called: the question, else the label (empty when neither).
    Q_PROPERTY(QString sliderName READ sliderName CONSTANT FINAL)
    Q_PROPERTY(int valueCount READ valueCount CONSTANT FINAL)

public:
    AssessmentRecord() = default;
    explicit AssessmentRecord(api::Assessment record) : record_(std::move(record)), valid_(true) {}

    bool valid() const { return valid_; }
    double id() const { return static_cast<double>(record_.id); }
    QString label() const { return record_.label; }
    QString assessmentVideo() const { return record_.assessmentVideo; }
    QStringList cues() const { return record_.cues; }
    QString sliderName() const;
    int valueCount() const { return int(record_.availableAssessmentValues.size()); }

    const api::Assessment &record() const { return record_; }

    bool operator==(const AssessmentRecord &) const = default;

private:
    api::Assessment record_;
    bool valid_ = false;
};

// The available values of an assessment, as rows with the roles valueId (a double), description,
// value and image (QML type AssessmentValues). The values of an assessment never change while a
// control shows them (another assessment or side gets a fresh control), so a new assessment
// resets the rows.
//
//   AssessmentValues { id: values; assessment: control.assessment }
//   Repeater { model: values; delegate: Cell { required property string description } }
class AssessmentValues : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zuno::AssessmentRecord assessment READ assessment WRITE setAssessment NOTIFY assessmentChanged FINAL)
    Q_PROPERTY(int count READ count NOTIFY assessmentChanged FINAL)
    // Each row's value, in order (for StoredAnswer).
    Q_PROPERTY(QStringList values READ values NOTIFY assessmentChanged FINAL)

public:
    enum Role { ValueIdRole = Qt::UserRole + 1, DescriptionRole, ValueRole, ImageRole };

    explicit AssessmentValues(QObject *parent = nullptr);

    AssessmentRecord assessment() const { return assessment_; }
    void setAssessment(const AssessmentRecord &assessment);
    int count() const { return rowCount(); }
    QStringList values() const;

    // The row's fields; empty (0) outside the rows.
    Q_INVOKABLE QString valueAt(int row) const;
    Q_INVOKABLE QString descriptionAt(int row) const;
    Q_INVOKABLE QString imageAt(int row) const;
    Q_INVOKABLE double valueIdAt(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void assessmentChanged();

private:
    const api::AvailableAssessmentValue *at(int row) const;

    AssessmentRecord assessment_;
};

} // namespace zuno

Q_DECLARE_METATYPE(zuno::AssessmentRecord)
