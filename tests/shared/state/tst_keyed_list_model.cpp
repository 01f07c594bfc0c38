// The keyed list that feeds the views' lists: a new list is told as the rows
// that went, came, moved or changed, key by key, never as a reset, so that a
// view keeps the delegates of the rows that stayed.
#include "shared/state/keyed_list_model.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

namespace {

// "a1 b2 c1": rows a, b, c whose one field is 1, 2, 1.
QList<KeyedListModel::Row> rowsOf(const QString &spec)
{
    QList<KeyedListModel::Row> rows;
    for (const QString &item : spec.split(u' ', Qt::SkipEmptyParts))
        rows.append({item.left(1), QVariantMap{{QStringLiteral("value"), item.mid(1)}}});
    return rows;
}

QString specOf(const KeyedListModel &model)
{
    QStringList items;
    for (int i = 0; i < model.rowCount(); ++i) {
        const QModelIndex at = model.index(i);
        const QString whole = model.data(at, Qt::UserRole + 1).toMap().value(QStringLiteral("value")).toString();
        items << model.rows().at(i).key.left(1) + model.data(at, Qt::UserRole + 2).toString();
        if (whole != model.data(at, Qt::UserRole + 2).toString())
            return QStringLiteral("the whole map and its field disagree");
    }
    return items.join(u' ');
}

// Rows of the given keys, each with a field unique to its place.
QList<KeyedListModel::Row> rowsKeyed(const QStringList &keys)
{
    QList<KeyedListModel::Row> rows;
    for (qsizetype i = 0; i < keys.size(); ++i)
        rows.append({keys.at(i), QVariantMap{{QStringLiteral("value"), keys.at(i) + u'#' + QString::number(i)}}});
    return rows;
}

// Empty when the model holds exactly these rows, in order; else what differs.
QString mismatch(const KeyedListModel &model, const QStringList &keys)
{
    if (model.rowCount() != keys.size())
        return QStringLiteral("%1 rows, not %2").arg(model.rowCount()).arg(keys.size());
    for (int i = 0; i < model.rowCount(); ++i) {
        const QString value = keys.at(i) + u'#' + QString::number(i);
        if (model.rows().at(i).key != keys.at(i) || model.data(model.index(i), Qt::UserRole + 2) != value)
            return QStringLiteral("row %1 is not %2").arg(i).arg(value);
    }
    return {};
}

} // namespace

class TestKeyedListModel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aNewListIsToldRowByRow_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("changed");
        QTest::addColumn<int>("inserted");
        QTest::addColumn<int>("removed");
        QTest::addColumn<int>("moved");
        QTest::newRow("the same list") << "a1 b1 c1"
                                       << "a1 b1 c1" << 0 << 0 << 0 << 0;
        QTest::newRow("one row changed") << "a1 b1 c1 d1"
                                         << "a1 b1 c2 d1" << 1 << 0 << 0 << 0;
        QTest::newRow("two rows apart changed") << "a1 b1 c1 d1"
                                                << "a2 b1 c1 d2" << 2 << 0 << 0 << 0;
        QTest::newRow("a row at the top") << "a1 b1"
                                          << "n1 a1 b1" << 0 << 1 << 0 << 0;
        QTest::newRow("rows in the middle, one run") << "a1 b1"
                                                     << "a1 n1 m1 b1" << 0 << 1 << 0 << 0;
        QTest::newRow("a page more at the end") << "a1 b1"
                                                << "a1 b1 c1 d1 e1" << 0 << 1 << 0 << 0;
        QTest::newRow("a row gone") << "a1 b1 c1"
                                    << "a1 c1" << 0 << 0 << 1 << 0;
        QTest::newRow("two runs gone") << "a1 b1 c1 d1 e1"
                                       << "a1 c1 e1" << 0 << 0 << 2 << 0;
        QTest::newRow("a row moved to the top, changed") << "a1 b1 c1"
                                                         << "c2 a1 b1" << 1 << 0 << 0 << 1;
        QTest::newRow("reversed") << "a1 b1 c1"
                                  << "c1 b1 a1" << 0 << 0 << 0 << 2;
        QTest::newRow("everything new") << "a1 b1"
                                        << "x1 y1" << 0 << 1 << 1 << 0;
        QTest::newRow("from empty") << ""
                                    << "a1 b1" << 0 << 1 << 0 << 0;
        QTest::newRow("to empty") << "a1 b1"
                                  << "" << 0 << 0 << 1 << 0;
        QTest::newRow("a repeated key is a row of its own") << "a1 b1"
                                                            << "a1 a2 b1" << 0 << 1 << 0 << 0;
        QTest::newRow("the second of a repeated key changed") << "a1 a2 b1"
                                                              << "a1 a3 b1" << 1 << 0 << 0 << 0;
    }
    void aNewListIsToldRowByRow()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(int, changed);
        QFETCH(int, inserted);
        QFETCH(int, removed);
        QFETCH(int, moved);
        KeyedListModel model("item", {"value"});
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setRows(rowsOf(before));
        QCOMPARE(specOf(model), rowsOf(before).isEmpty() ? QString() : before);

        QSignalSpy dataChanged(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy rowsInserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy rowsRemoved(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy rowsMoved(&model, &QAbstractItemModel::rowsMoved);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        QSignalSpy layout(&model, &QAbstractItemModel::layoutChanged);
        QSignalSpy count(&model, &KeyedListModel::countChanged);
        model.setRows(rowsOf(after));
        QCOMPARE(specOf(model), after);
        QCOMPARE(dataChanged.size(), changed);
        QCOMPARE(rowsInserted.size(), inserted);
        QCOMPARE(rowsRemoved.size(), removed);
        QCOMPARE(rowsMoved.size(), moved);
        QCOMPARE(reset.size(), 0);
        QCOMPARE(layout.size(), 0);
        QCOMPARE(count.size(), rowsOf(before).size() == rowsOf(after).size() ? 0 : 1);
        QCOMPARE(model.property("count").toInt(), int(rowsOf(after).size()));
    }

    // Keys come from the backend and from free text: a key that looks like a
    // repeated key's second row, control characters and empty keys are keys.
    void oddKeysKeepEveryRow_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        const QString unit(QChar(0x1f));
        QTest::newRow("a key like a repeat's, then the repeat")
            << QStringList{"a" + unit + "1", "b"} << QStringList{"a" + unit + "1", "a", "a"};
        QTest::newRow("the repeat first, then a key like it")
            << QStringList{"a", "a"} << QStringList{"a" + unit + "1", "a", "a"};
        QTest::newRow("three of one key, reordered among others")
            << QStringList{"x", "a", "a", "y", "a"} << QStringList{"a", "y", "a", "x", "a"};
        QTest::newRow("empty and control keys") << QStringList{"", unit, "\n", QString(QChar(0))}
                                                << QStringList{QString(QChar(0)), "", "", unit, unit + unit};
    }
    void oddKeysKeepEveryRow()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        KeyedListModel model("item", {"value"});
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setRows(rowsKeyed(before));
        QCOMPARE(mismatch(model, before), QString());
        model.setRows(rowsKeyed(after));
        QCOMPARE(mismatch(model, after), QString());
    }

    // Every change between every two lists of up to three rows over keys that
    // repeat and look like one another.
    void everyChangeBetweenShortListsHolds()
    {
        const QStringList alphabet{"a", QStringLiteral("a\x1f") + u'1', "b", QString(QChar(0x1f))};
        QList<QStringList> lists{{}};
        for (qsizetype from = 0; from < lists.size() && lists.at(from).size() < 3; ++from)
            for (const QString &key : alphabet)
                lists.append(lists.at(from) + QStringList{key});
        for (const QStringList &before : std::as_const(lists)) {
            for (const QStringList &after : std::as_const(lists)) {
                KeyedListModel model("item", {"value"});
                model.setRows(rowsKeyed(before));
                model.setRows(rowsKeyed(after));
                const QString wrong = mismatch(model, after);
                if (!wrong.isEmpty())
                    QFAIL(qPrintable(before.join(u',') + QStringLiteral(" -> ") + after.join(u',')
                                     + QStringLiteral(": ") + wrong));
            }
        }
    }

    // A data change names the whole map's role and the fields that changed.
    void aChangeNamesTheRolesThatChanged()
    {
        KeyedListModel model("item", {"title", "body"});
        model.setRows({{QStringLiteral("a"), {{QStringLiteral("title"), 1}, {QStringLiteral("body"), 1}}}});
        QSignalSpy dataChanged(&model, &QAbstractItemModel::dataChanged);
        model.setRows({{QStringLiteral("a"), {{QStringLiteral("title"), 2}, {QStringLiteral("body"), 1}}}});
        QCOMPARE(dataChanged.size(), 1);
        const auto roles = dataChanged.first().at(2).value<QList<int>>();
        const QHash<int, QByteArray> names = model.roleNames();
        QStringList changed;
        for (int role : roles)
            changed << QString::fromUtf8(names.value(role));
        changed.sort();
        QCOMPARE(changed, (QStringList{"item", "title"}));
        QCOMPARE(model.get(0).value(QStringLiteral("title")).toInt(), 2);
        QVERIFY(model.get(1).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestKeyedListModel)
#include "tst_keyed_list_model.moc"
