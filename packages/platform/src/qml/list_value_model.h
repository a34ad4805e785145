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
    Q_PROPERTY(int count READ count NOTIFY countChanged FINAL)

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

protected:
    // For models whose roles are learnt from their first rows: a reset, views read them again.
    void resetRoles(QList<QByteArray> roles);

private:
    void removeMissing(const QStringList &keys);
    void moveAndInsert(const QVariantList &rows, const QStringList &keys);
    void updateData(const QVariantList &rows);

    QList<QByteArray> roles_;
    int recordRole_ = -1;
    QList<QVariantMap> rows_;
    QStringList keys_;
};

// A list inside a row (a category's assessments, a block's exercises) as a list model with the
// same row-by-row changes, for a nested list's delegates to keep their place as well:
//
//   Repeater {
//       model: RowList { rows: record.assessments }        // keyed by "id"
//       delegate: AssessmentTile { required property var record }
//   }
//
// Rows are maps; `keyField` names the field that keys them ("id" unless set; empty: the whole
// row). The roles are the fields of the first rows that arrive, plus `record`.
class RowList : public ListValueModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList rows READ rows WRITE setRows NOTIFY rowsChanged FINAL)
    Q_PROPERTY(QString keyField READ keyField WRITE setKeyField NOTIFY keyFieldChanged FINAL)

public:
    explicit RowList(QObject *parent = nullptr);

    QVariantList rows() const { return rows_; }
    void setRows(const QVariantList &rows);
    QString keyField() const { return keyField_; }
    void setKeyField(const QString &keyField);

Q_SIGNALS:
    void rowsChanged();
    void keyFieldChanged();

private:
    void update();

    QVariantList rows_;
    QString keyField_ = QStringLiteral("id");
};

} // namespace zuno
