/*
 * Checks how a list model turns a new set of rows into row signals. Short texts such as "1:a"
 * become field maps and keys, both go to apply(), and the model is read back into the same texts
 * for comparison. A first apply() fills the model before the signal spies are attached, so that
 * they count just what the second one causes. The last test looks at the roles and at which of
 * them a data change names.
 */
#include "qml/list_value_model.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using namespace zuno;

namespace {

// Rows as "key:title" texts; the key is the row key, the title its one other field.
QVariantList rowsOf(const QStringList &rows)
{
    QVariantList out;
    for (const QString &row : rows) {
        const QStringList parts = row.split(QLatin1Char(':'));
        // value() gives an empty string where a part is missing, so a text without a colon becomes
        // a row with an empty title instead of an out-of-range access.
        out.push_back(QVariantMap{{QStringLiteral("id"), parts.value(0)}, {QStringLiteral("title"), parts.value(1)}});
    }
    return out;
}

QStringList keysOf(const QStringList &rows)
{
    QStringList out;
    for (const QString &row : rows)
        out.push_back(row.section(QLatin1Char(':'), 0, 0));
    return out;
}

QStringList shown(const ListValueModel &model)
{
    QStringList out;
    for (int i = 0; i < model.count(); ++i) {
        const QVariantMap row = model.get(i);
        out.push_back(row.value(QStringLiteral("id")).toString() + QLatin1Char(':') +
                      row.value(QStringLiteral("title")).toString());
    }
    return out;
}

struct ListChange
{
    const char *what;
    QStringList before;
    QStringList after;
    int inserted; // rows
    int removed;  // rows
    int moves;
    int changed; // rows with a data change
    bool reset = false;
};

} // namespace

TEST(ListValueModelTest, AppliesAChangeAsTheRowsThatChangedByKey)
{
    for (const ListChange &c : {
             // The four numbers are inserted, removed, moved and changed. "replaced, same size"
             // shares no key between its lists, so it counts 2 removed and 2 inserted although the
             // model has two rows before and after. Equal keys are matched in order: the third "1"
             // is one insert and the first two rows stay untouched.
             ListChange{"nothing changes", {"1:a", "2:b", "3:c"}, {"1:a", "2:b", "3:c"}, 0, 0, 0, 0},
             ListChange{"one row's field", {"1:a", "2:b", "3:c"}, {"1:a", "2:B", "3:c"}, 0, 0, 0, 1},
             ListChange{"a row in the middle", {"1:a", "3:c"}, {"1:a", "2:b", "3:c"}, 1, 0, 0, 0},
             ListChange{"rows at both ends", {"2:b"}, {"1:a", "2:b", "3:c", "4:d"}, 3, 0, 0, 0},
             ListChange{"two rows apart", {"1:a", "2:b", "3:c", "4:d"}, {"1:a", "3:c"}, 0, 2, 0, 0},
             ListChange{"the last row to the top", {"1:a", "2:b", "3:c"}, {"3:c", "1:a", "2:b"}, 0, 0, 1, 0},
             ListChange{"moved and changed", {"1:a", "2:b"}, {"2:B", "1:a"}, 0, 0, 1, 1},
             ListChange{"replaced, same size", {"1:a", "2:b"}, {"3:c", "4:d"}, 2, 2, 0, 0},
             ListChange{"emptied", {"1:a", "2:b"}, {}, 0, 2, 0, 0},
             ListChange{"equal keys keep their order", {"1:a", "1:b"}, {"1:a", "1:b", "1:c"}, 1, 0, 0, 0},
         }) {
        SCOPED_TRACE(c.what);
        ListValueModel model({"id", "title"});
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        model.apply(rowsOf(c.before), keysOf(c.before));
        ASSERT_EQ(shown(model), c.before);

        QSignalSpy inserts(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removes(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy moves(&model, &QAbstractItemModel::rowsMoved);
        QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        model.apply(rowsOf(c.after), keysOf(c.after));

        EXPECT_EQ(shown(model), c.after);
        // Arguments 1 and 2 of a row signal are its first and last row, both included. They are
        // summed because one signal may cover several rows: rows 2 to 3 count as 3 - 2 + 1 = 2,
        // and with the single row at 0 "rows at both ends" reaches 3.
        auto rows = [](const QSignalSpy &spy) {
            int n = 0;
            for (const auto &args : spy)
                n += args.at(2).toInt() - args.at(1).toInt() + 1;
            return n;
        };
        EXPECT_EQ(rows(inserts), c.inserted);
        EXPECT_EQ(rows(removes), c.removed);
        EXPECT_EQ(moves.count(), c.moves);
        EXPECT_EQ(changes.count(), c.changed);
        EXPECT_EQ(resets.count(), 0);
    }
}

TEST(ListValueModelTest, RolesAreTheFieldsAndADataChangeNamesOnlyTheFieldsThatChanged)
{
    ListValueModel model({"id", "title"});
    const QHash<int, QByteArray> roles = model.roleNames();
    EXPECT_EQ(QSet<QByteArray>(roles.cbegin(), roles.cend()), (QSet<QByteArray>{"id", "title", "record"}));

    model.apply(rowsOf({"1:a", "2:b"}), {"1", "2"});
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    model.apply(rowsOf({"1:a", "2:c"}), {"1", "2"});
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes[0].at(0).toModelIndex().row(), 1);
    QStringList named;
    for (int role : changes[0].at(2).value<QList<int>>())
        named.push_back(QString::fromUtf8(roles.value(role)));
    named.sort();
    // The id is still 2, so it is not named; record holds the whole row and therefore changes
    // along with the title.
    EXPECT_EQ(named, (QStringList{"record", "title"}));
    EXPECT_EQ(model.data(model.index(1), roles.key("title")), QStringLiteral("c"));
    EXPECT_EQ(model.data(model.index(1), roles.key("record")).toMap().value(QStringLiteral("id")), QStringLiteral("2"));
    EXPECT_FALSE(model.data(model.index(5), roles.key("title")).isValid()) << "outside the rows";
}
