#pragma once

// The rows of a holder whose value is a list of records, as a list model for views: a new value
// arrives as removes, moves, inserts and data changes of the rows whose key changed, so a view
// keeps its delegates and its scroll position when one row changes. Roles are the record's field
// names, plus `record` (the whole row as a map) unless a field is called so.
//
//   ListView {
//       model: assessments.model        // Holder { id: assessments; name: "assessmentsProvider" }
//       delegate: AssessmentRow {
//           required property string title
//           required property var record
//       }
//   }

#include <QAbstractListModel>
#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace zuno {

class ListValueModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    explicit ListValueModel(QList<QByteArray> roles, QObject *parent = nullptr);

    const QList<QByteArray> &roles() const { return roles_; }

    // Makes `rows` (maps of the role names) the model's rows; `keys` has one key per row.
    void apply(const QVariantList &rows, const QStringList &keys);

    int count() const { return int(rows_.size()); }
    // The row as a map of its fields; empty outside the rows.
    Q_INVOKABLE QVariantMap get(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

private:
    void removeMissing(const QStringList &keys);
    void moveAndInsert(const QVariantList &rows, const QStringList &keys);
    void updateData(const QVariantList &rows);

    QList<QByteArray> roles_;
    int recordRole_ = -1;
    QList<QVariantMap> rows_;
    QStringList keys_;
};

} // namespace zuno
