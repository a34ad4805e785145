/*
 * Turns each new list of row maps into the smallest run of model signals it can find by key, so
 * views keep the delegates of rows that stay. A new list passes through three steps that depend on
 * their order: rows whose key is gone are removed, the rest are moved and new ones inserted until
 * the order matches, and then changed fields are announced row by row. rows_ and keys_ run in
 * parallel and must change together. RowList feeds the same path from QML, learning its roles and
 * keys from the rows themselves.
 */
#include "qml/list_value_model.h"

#include "qml/qml_value.h"

#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

namespace zuno {

namespace {
// Equal keys are told apart by their order: the second "a" is "a" + 1.
QStringList uniqueKeys(const QStringList &keys)
{
    // The keys "a", "b", "a" come out as "a", "b" and "a" + 0x1f + "1". The result has the same
    // length as the input, which apply() relies on.
    QHash<QString, int> seen;
    QStringList out;
    out.reserve(keys.size());
    for (const QString &key : keys) {
        const int n = seen[key]++;
        out.push_back(n == 0 ? key : key + QChar(0x1f) + QString::number(n));
    }
    return out;
}
} // namespace

ListValueModel::ListValueModel(QList<QByteArray> roles, QObject *parent)
    : QAbstractListModel(parent), roles_(std::move(roles))
{
    // `record` takes the number after the last field: with three fields they are UserRole to
    // UserRole + 2 and `record` is UserRole + 3. If a field has that name, recordRole_ stays -1
    // and the field is served like the others.
    if (!roles_.contains(QByteArrayLiteral("record")))
        recordRole_ = Qt::UserRole + int(roles_.size());
}

void ListValueModel::resetRoles(QList<QByteArray> roles)
{
    beginResetModel();
    roles_ = std::move(roles);
    recordRole_ = roles_.contains(QByteArrayLiteral("record")) ? -1 : Qt::UserRole + int(roles_.size());
    endResetModel();
}

QHash<int, QByteArray> ListValueModel::roleNames() const
{
    QHash<int, QByteArray> names;
    for (int i = 0; i < roles_.size(); ++i)
        names.insert(Qt::UserRole + i, roles_[i]);
    if (recordRole_ >= 0)
        names.insert(recordRole_, QByteArrayLiteral("record"));
    return names;
}

int ListValueModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(rows_.size());
}

QVariant ListValueModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rows_.size())
        return {};
    const QVariantMap &row = rows_[index.row()];
    if (role == recordRole_)
        return row;
    // Role numbers are positions in roles_, so the order of roles_ must not change outside a model
    // reset.
    const int field = role - Qt::UserRole;
    if (field < 0 || field >= roles_.size())
        return {};
    return row.value(QString::fromUtf8(roles_[field]));
}

QVariantMap ListValueModel::get(int row) const
{
    return row >= 0 && row < rows_.size() ? rows_[row] : QVariantMap();
}

void ListValueModel::apply(const QVariantList &rows, const QStringList &keys)
{
    const int before = count();
    // A wrong number of keys gives an empty list here, which sends non-empty rows to the reset
    // below. Empty rows still match it in size and go through removeMissing(), which removes
    // everything.
    const QStringList unique = uniqueKeys(keys.size() == rows.size() ? keys : QStringList());
    if (unique.size() != rows.size()) {
        // Rows without keys: nothing to match them by.
        beginResetModel();
        rows_.clear();
        keys_.clear();
        for (qsizetype i = 0; i < rows.size(); ++i) {
            rows_.push_back(rows[i].toMap());
            keys_.push_back(QString::number(i));
        }
        endResetModel();
    } else {
        removeMissing(unique);
        moveAndInsert(rows, unique);
        updateData(rows);
    }
    if (count() != before)
        Q_EMIT countChanged();
}

void ListValueModel::removeMissing(const QStringList &keys)
{
    const QSet<QString> kept(keys.cbegin(), keys.cend());
    // Going from the end keeps the lower indexes valid, and each run of neighbours goes in one
    // signal. With a, b, c, d and only a and d kept, rows 1 to 2 are removed together.
    for (int last = int(keys_.size()) - 1; last >= 0; --last) {
        if (kept.contains(keys_[last]))
            continue;
        int first = last;
        while (first > 0 && !kept.contains(keys_[first - 1]))
            --first;
        beginRemoveRows({}, first, last);
        rows_.remove(first, last - first + 1);
        keys_.remove(first, last - first + 1);
        endRemoveRows();
        last = first;
    }
}

void ListValueModel::moveAndInsert(const QVariantList &rows, const QStringList &keys)
{
    // At the start of each pass the rows before i already match `keys`. What is left in the model
    // is also in `keys`, because removeMissing() ran first.
    QSet<QString> present(keys_.cbegin(), keys_.cend());
    for (int i = 0; i < keys.size(); ++i) {
        if (i < keys_.size() && keys_[i] == keys[i])
            continue;
        if (present.contains(keys[i])) {
            // Keys are unique and those before i are settled, so a key that is present but not at
            // i must be further down. For a, b, c becoming c, a, b this moves row 2 to 0, and the
            // others then match.
            const int from = int(keys_.indexOf(keys[i], i + 1));
            beginMoveRows({}, from, from, {}, i);
            keys_.move(from, i);
            rows_.move(from, i);
            endMoveRows();
            continue;
        }
        // New neighbours go in as one insert, up to the next key the model already has: a, d
        // becoming a, b, c, d inserts rows 1 to 2.
        int end = i + 1;
        while (end < keys.size() && !present.contains(keys[end]))
            ++end;
        beginInsertRows({}, i, end - 1);
        for (int j = i; j < end; ++j) {
            keys_.insert(j, keys[j]);
            rows_.insert(j, rows[j].toMap());
            present.insert(keys[j]);
        }
        endInsertRows();
        i = end - 1;
    }
}

void ListValueModel::updateData(const QVariantList &rows)
{
    // Both lists now have the same length and order, so the index alone pairs them. Rows just
    // inserted already hold the new map and are skipped.
    for (int i = 0; i < rows_.size(); ++i) {
        const QVariantMap next = rows[i].toMap();
        if (next == rows_[i])
            continue;
        QList<int> changed;
        for (int r = 0; r < roles_.size(); ++r) {
            const QString name = QString::fromUtf8(roles_[r]);
            if (next.value(name) != rows_[i].value(name))
                changed.push_back(Qt::UserRole + r);
        }
        // The whole map differs if any field does, even one that is not a role.
        if (recordRole_ >= 0)
            changed.push_back(recordRole_);
        rows_[i] = next;
        const QModelIndex at = index(i);
        Q_EMIT dataChanged(at, at, changed);
    }
}

// ---- RowList ------------------------------------------------------------------------------

RowList::RowList(QObject *parent) : ListValueModel({}, parent) {}

void RowList::setRows(const QVariantList &rows)
{
    // Compared after conversion, so assigning equal rows again from QML touches nothing.
    const QVariantList plain = detail::plainQml(QVariant(rows)).toList();
    if (plain == rows_)
        return;
    rows_ = plain;
    update();
    Q_EMIT rowsChanged();
}

void RowList::setKeyField(const QString &keyField)
{
    if (keyField == keyField_)
        return;
    keyField_ = keyField;
    update();
    Q_EMIT keyFieldChanged();
}

void RowList::update()
{
    // Roles are learnt once, before the rows go in, so that views know them when the first
    // delegates are made. Map keys are sorted: a first row with title and id gives the roles id,
    // title. Fields that only later rows have are reachable through `record` alone.
    if (roles().isEmpty() && !rows_.isEmpty()) {
        QList<QByteArray> names;
        for (const QString &field : rows_.first().toMap().keys())
            names.push_back(field.toUtf8());
        resetRoles(std::move(names));
    }
    QStringList keys;
    keys.reserve(rows_.size());
    for (const QVariant &row : rows_) {
        const QVariantMap map = row.toMap();
        const QVariant key = keyField_.isEmpty() ? QVariant() : map.value(keyField_);
        // A row without a usable key is keyed by its whole content as JSON. Any change to it then
        // makes a new key, so it is removed and inserted instead of updated.
        keys.push_back(
            key.isValid() && !key.isNull()
                ? key.toString()
                : QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(map)).toJson(QJsonDocument::Compact)));
    }
    apply(rows_, keys);
}

} // namespace zuno
