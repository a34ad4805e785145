/*
 * Offers the available values of one assessment to QML as a list model, and picks the name for its
 * slider. The model holds a whole AssessmentRecord and reads the rows from it on demand. Both data
 * and the row getters go through one bounds check, so a row outside the list gives an empty
 * result. Rows change only in setAssessment, as a full reset.
 */
#include "features/assessment/view/assessment_record.h"

namespace zuno {

QString AssessmentRecord::sliderName() const
{
    if (!record_.assessmentQuestion.isEmpty())
        return record_.assessmentQuestion;
    return record_.label;
}

AssessmentValues::AssessmentValues(QObject *parent) : QAbstractListModel(parent) {}

void AssessmentValues::setAssessment(const AssessmentRecord &assessment)
{
    if (assessment == assessment_)
        return;
    beginResetModel();
    // The swap must lie between the begin and end calls, so that attached views drop their old
    // rows and read the new count.
    assessment_ = assessment;
    endResetModel();
    Q_EMIT assessmentChanged();
}

QStringList AssessmentValues::values() const
{
    QStringList out;
    for (const auto &value : assessment_.record().availableAssessmentValues)
        out.append(value.value);
    return out;
}

const api::AvailableAssessmentValue *AssessmentValues::at(int row) const
{
    const auto &values = assessment_.record().availableAssessmentValues;
    // With three values, rows 0 to 2 are found, while -1 and 3 give null. The pointer leads into
    // the held record, so it must not be kept across setAssessment.
    return row >= 0 && row < values.size() ? &values[row] : nullptr;
}

QString AssessmentValues::valueAt(int row) const
{
    const auto *value = at(row);
    return value ? value->value : QString();
}

QString AssessmentValues::descriptionAt(int row) const
{
    const auto *value = at(row);
    return value ? value->description : QString();
}

QString AssessmentValues::imageAt(int row) const
{
    const auto *value = at(row);
    return value ? value->assessmentValueImage : QString();
}

double AssessmentValues::valueIdAt(int row) const
{
    const auto *value = at(row);
    return value ? static_cast<double>(value->id) : 0;
}

int AssessmentValues::rowCount(const QModelIndex &parent) const
{
    // A valid parent is itself a row, and the rows of a flat list have no children.
    return parent.isValid() ? 0 : assessment_.valueCount();
}

QVariant AssessmentValues::data(const QModelIndex &index, int role) const
{
    // An invalid index becomes row -1, which the bounds check rejects.
    const auto *value = at(index.isValid() ? index.row() : -1);
    if (!value)
        return {};
    switch (role) {
    case ValueIdRole:
        return static_cast<double>(value->id);
    case DescriptionRole:
        return value->description;
    case ValueRole:
        return value->value;
    case ImageRole:
        return value->assessmentValueImage;
    }
    return {};
}

QHash<int, QByteArray> AssessmentValues::roleNames() const
{
    return {{ValueIdRole, "valueId"}, {DescriptionRole, "description"}, {ValueRole, "value"}, {ImageRole, "image"}};
}

} // namespace zuno
