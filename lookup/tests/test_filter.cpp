// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LookupFixture.h"

#include "common/Collation.h"
#include "common/LikePattern.h"
#include "common/Schema.h"
#include "common/SqlFunctions.h"
#include "lookup/Filter.h"

#include <QAbstractItemModelTester>
#include <QSqlError>
#include <QTemporaryDir>
#include <QtTest>

using namespace lookupfixture;
using Order = common::TableKeys::Order;

namespace {

// Folded keys without sort-key order, as ReadTableKeys reports for a file of the former layout.
// kAllKeys is what it reports for today's layout.
const common::TableKeys kFoldedKeysOnly{true, Order::None};
const common::TableKeys kAllKeys{true, Order::Current};

// Runs EXPLAIN QUERY PLAN over the filter's statement with its values bound in order, and joins
// the detail column of each step with newlines. On a failed prepare or exec it returns the error
// text, so a check on the steps fails and shows why.
QString Plan(const QSqlDatabase& db, const lookup::FilterQuery& filter)
{
    QSqlQuery plan(db);
    if (!plan.prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + filter.sql))
        return plan.lastError().text();
    for (const QVariant& value : filter.values)
        plan.addBindValue(value);
    if (!plan.exec())
        return plan.lastError().text();
    QStringList steps;
    while (plan.next())
        steps << plan.value(3).toString();
    return steps.join(u'\n');
}

// Towns first, postcodes second. The mix of Ž, Z and a lower-case ž exercises case folding with
// accents kept: a filter of ž matches Žilina, Žiar nad Hronom and žarnovica, but never Zvolen.
QList<Pair> Towns()
{
    return {
        {QStringLiteral("Žilina"), QStringLiteral("010 01")},
        {QStringLiteral("Žiar nad Hronom"), QStringLiteral("965 01")},
        {QStringLiteral("Zvolen"), QStringLiteral("960 01")},
        {QStringLiteral("žarnovica"), QStringLiteral("966 81")},
        {QStringLiteral("Bratislava"), QStringLiteral("811 01")},
    };
}

}  // namespace

// The statements the lookup window runs for a filter, the index behind them, and the grid's model.
class TestFilter : public QObject {
    Q_OBJECT

private slots:
    // Each test gets a fresh numbered file (rsp-1.dat, rsp-2.dat and so on), so rows one test
    // edits never reach the next.
    void init()
    {
        QVERIFY(folder_.isValid());
        path_ = folder_.filePath(QStringLiteral("rsp-%1.dat").arg(++fileNumber_));
        MakeFile(path_, files::FileKind::Postcodes, Towns());
        data_ = new common::DataControl(QStringLiteral("Data1"), nullptr);
        data_->SetDatabaseName(path_);
        data_->SetRecordSource(QStringLiteral("Datum"));
        data_->SetBaseTable(QStringLiteral("Anglictina"));
        model_ = new lookup::GridModel(data_, data_);
    }

    void cleanup() { delete data_; }

    // `changed` is the box last edited. Only that box's text counts: in "first box" the x in the
    // other box is ignored. `values` holds the folded prefix, its upper bound and the pattern, for
    // example ži, žj and Ži*. Text of plain spaces gives no WHERE, while a tab or a no-break space
    // is searched for. A leading wildcard leaves no prefix, so only the pattern is bound.
    void filterText_data()
    {
        QTest::addColumn<int>("changed");
        QTest::addColumn<QString>("text0");
        QTest::addColumn<QString>("text1");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QVariantList>("values");

        // clang-format off
        QTest::newRow("both empty") << 0 << "" << "" << "SELECT * FROM Anglictina" << QVariantList{};
        QTest::newRow("both spaces") << 1 << "  " << " " << "SELECT * FROM Anglictina" << QVariantList{};
        QTest::newRow("a tab is searched for") << 1 << " " << "\t" << "SELECT * FROM Anglictina WHERE Anglicky Like '\t*'"
                                               << QVariantList{"\t", "\n", "\t*"};
        QTest::newRow("a no-break space is searched for")
            << 0 << "\u00a0" << "" << "SELECT * FROM Anglictina WHERE Cesky Like '\u00a0*'"
            << QVariantList{"\u00a0", "\u00a1", "\u00a0*"};
        QTest::newRow("first box") << 0 << "Ži" << "x" << "SELECT * FROM Anglictina WHERE Cesky Like 'Ži*'"
                                   << QVariantList{"ži", "žj", "Ži*"};
        QTest::newRow("second box") << 1 << "" << "96" << "SELECT * FROM Anglictina WHERE Anglicky Like '96*'"
                                    << QVariantList{"96", "97", "96*"};
        QTest::newRow("apostrophe stays a value") << 0 << "O'B" << "" << "SELECT * FROM Anglictina WHERE Cesky Like 'O'B*'"
                                                  << QVariantList{"o'b", "o'c", "O'B*"};
        QTest::newRow("wildcard first reads every row") << 0 << "?i" << "" << "SELECT * FROM Anglictina WHERE Cesky Like '?i*'"
                                                        << QVariantList{"?i*"};
        QTest::newRow("empty box of two") << 1 << "Ž" << "" << "SELECT * FROM Anglictina WHERE Anglicky Like '*'"
                                          << QVariantList{};
        // clang-format on
    }

    // Both key layouts must show the same statement. The former layout's statement must also carry
    // no ORDER BY, since its rows come in index order.
    void filterText()
    {
        QFETCH(int, changed);
        QFETCH(QString, text0);
        QFETCH(QString, text1);
        QFETCH(QString, shown);
        QFETCH(QVariantList, values);
        // A file made before the sort keys is searched through its folded keys, as it always was.
        const lookup::FilterQuery filter = lookup::MakeFilter(changed, text0, text1, kFoldedKeysOnly);
        QCOMPARE(filter.shown, shown);
        QCOMPARE(filter.values, values);
        QVERIFY(!filter.sql.contains(QStringLiteral("ORDER BY")));
        const lookup::FilterQuery sorted = lookup::MakeFilter(changed, text0, text1, kAllKeys);
        QCOMPARE(sorted.shown, shown);
        // What the user typed reaches the statements only as a bound value.
        const QString typed = changed == 0 ? text0 : text1;
        for (const lookup::FilterQuery& query : {filter, sorted}) {
            // Text of only whitespace is skipped, since a space appears in every statement anyway.
            if (!typed.trimmed().isEmpty())
                QVERIFY2(!query.sql.contains(typed), qPrintable(query.sql));
            // Every value is bound through a placeholder. This count holds only while the
            // statement has no other question mark.
            QCOMPARE(query.sql.count(u'?'), query.values.size());
        }
    }

    // The bound is the smallest string above every string that starts with the prefix: the last
    // code point is raised by one, so ab gives ac. U+D7FF steps to U+E000, past the surrogates.
    // U+10FFFF cannot be raised, so it is dropped and the code point before it is raised instead.
    // A prefix of that code point alone leaves nothing above it, hence the empty bound.
    void upperBound_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("upper");
        // clang-format off
        QTest::newRow("ascii") << "ab" << "ac";
        QTest::newRow("Slovak") << "ži" << "žj";
        QTest::newRow("last of the basic plane") << QString(QChar(0xD7FF)) << QString(QChar(0xE000));
        QTest::newRow("last code point dropped") << QStringLiteral("a") + QString::fromUcs4(U"\U0010FFFF", 1) << "b";
        QTest::newRow("nothing above") << QString::fromUcs4(U"\U0010FFFF", 1) << "";
        // clang-format on
    }

    void upperBound()
    {
        QFETCH(QString, prefix);
        QFETCH(QString, upper);
        QCOMPARE(lookup::PrefixUpperBound(prefix), upper);
    }

    // `steps` is one step the plan must contain. A literal prefix searches a range of the searched
    // column's index. A prefix of c is expected to be read as a merged union of searches rather
    // than one range. No prefix, or empty boxes, scan the whole index. Files of the former layout
    // use the folded-key indexes.
    void queriesReadAnIndexInOrder_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("changed");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("steps");
        const int current = static_cast<int>(Layout::Current);
        const int former = static_cast<int>(Layout::BeforeSortKeys);
        // clang-format off
        QTest::newRow("prefix") << current << 0 << "Ž" << "SEARCH Anglictina USING INDEX AnglictinaCeskySortKey";
        QTest::newRow("prefix joining a letter") << current << 0 << "c" << "MERGE (UNION ALL)";
        QTest::newRow("English prefix") << current << 1 << "9" << "SEARCH Anglictina USING INDEX AnglictinaAnglickySortKey";
        QTest::newRow("no literal beginning") << current << 0 << "*i" << "SCAN Anglictina USING INDEX AnglictinaCeskySortKey";
        QTest::newRow("empty boxes") << current << 1 << "" << "SCAN Anglictina USING INDEX AnglictinaAnglickySortKey";
        QTest::newRow("former prefix") << former << 0 << "Ž" << "SEARCH Anglictina USING INDEX AnglictinaCeskyKey";
        QTest::newRow("former English prefix") << former << 1 << "9" << "SEARCH Anglictina USING INDEX AnglictinaAnglickyKey";
        // clang-format on
    }

    void queriesReadAnIndexInOrder()
    {
        QFETCH(int, layout);
        QFETCH(int, changed);
        QFETCH(QString, typed);
        QFETCH(QString, steps);
        // The file is remade in the layout under test and the connection refreshed, so
        // ReadTableKeys sees which layout it has.
        MakeFile(path_, files::FileKind::Postcodes, Towns(), static_cast<Layout>(layout));
        data_->Refresh();
        const common::TableKeys keys = common::ReadTableKeys(data_->Connection());
        QCOMPARE(keys.order, layout == static_cast<int>(Layout::Current) ? Order::Current : Order::None);
        const lookup::FilterQuery filter =
            lookup::MakeFilter(changed, changed == 0 ? typed : QString(), changed == 1 ? typed : QString(), keys);
        const QString plan = Plan(data_->Connection(), filter);
        QVERIFY2(plan.contains(steps), qPrintable(plan));
        // The rows come as the index holds them. Its rows alike in the searched column are in the other
        // column's order already; a file of the former layout has no such order to keep.
        QVERIFY2(!plan.contains(QStringLiteral("TEMP B-TREE FOR ORDER BY")), qPrintable(plan));
        // Only today's layout must need no temporary tree at all.
        if (layout == static_cast<int>(Layout::Current))
            QVERIFY2(!plan.contains(QStringLiteral("TEMP B-TREE")), qPrintable(plan));

        // The heading's saved query reads the table in its index's order too.
        const QString view = QLatin1String(changed == 0 ? "Cesky" : "Anglicky");
        // Only the statement is filled in. The saved query is named after the column, for example
        // Cesky, which must read AnglictinaCeskySortKey in today's layout.
        const QString viewPlan = Plan(data_->Connection(), {{}, QStringLiteral("SELECT * FROM ") + view, {}});
        const QString index = QStringLiteral("USING INDEX Anglictina%1%2")
                                  .arg(view, layout == static_cast<int>(Layout::Current) ? "SortKey" : "Key");
        QVERIFY2(viewPlan.contains(index) && !viewPlan.contains(QStringLiteral("TEMP B-TREE")), qPrintable(viewPlan));
    }

    // Every way of writing is used: a field write, an insert, a delete and an import. Then each
    // row's folded key and sort key must match its value and be null exactly when the value is.
    // Rows end at 5 + 1 − 1 + 2 = 7.
    void keysFollowEveryWriter()
    {
        data_->Refresh();
        QCOMPARE(data_->WriteField(1, QStringLiteral("Cesky"), QStringLiteral("ŽELIEZOVCE")),
                 common::FieldWrite::Written);
        QVERIFY(data_->InsertRow({{QStringLiteral("Cesky"), QStringLiteral("Šaľa")},
                                  {QStringLiteral("Anglicky"), QStringLiteral("927 01")}})
                > 0);
        QVERIFY(data_->DeleteRow(2));
        // The second imported row has no town, so null keys are checked as well.
        files::ImportRows(
            path_,
            {{QStringLiteral("024 01"), QStringLiteral("Kysucké Nové Mesto")}, {QStringLiteral("000 00"), QVariant()}});

        QSqlQuery query(data_->Connection());
        QVERIFY(query.exec(QStringLiteral(
            "SELECT Cesky, CeskyKey, CeskySortKey, Anglicky, AnglickyKey, AnglickySortKey FROM Anglictina")));
        int rows = 0;
        while (query.next()) {
            ++rows;
            // The keys follow their value in the SELECT: column 0 is Cesky under the Slovak
            // alphabet, column 3 is Anglicky under the English one.
            for (const auto& [column, alphabet] :
                 {std::pair(0, common::Alphabet::Slovak), std::pair(3, common::Alphabet::English)}) {
                const QVariant value = query.value(column);
                const QVariant key = query.value(column + 1);
                const QVariant sortKey = query.value(column + 2);
                QCOMPARE(key.isNull(), value.isNull());
                QCOMPARE(sortKey.isNull(), value.isNull());
                if (!value.isNull()) {
                    QCOMPARE(key.toString(), common::FoldCase(value.toString()));
                    QCOMPARE(sortKey.toByteArray(), common::Collation::Of(alphabet)->SortKey(value.toString()));
                }
            }
        }
        QCOMPARE(rows, Towns().size() + 2);

        // A connection without the suite's functions cannot leave a key stale: it cannot write at all.
        QSqlDatabase bare = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bare"));
        bare.setDatabaseName(path_);
        QVERIFY(bare.open());
        QVERIFY(!QSqlQuery(bare).exec(QStringLiteral("UPDATE Anglictina SET Cesky = 'x'")));
        // The handle is closed and released before removeDatabase, so no object still uses the
        // "bare" connection when it is removed.
        bare.close();
        bare = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("bare"));
    }

    // The tester checks the model's invariants on each change. Traced: 5 rows plus the new-row
    // line; Nitra is added; rows 2 and 3 (Zvolen, žarnovica) are removed. That leaves 4 rows in
    // the file, and the ž filter shows Žiar nad Hronom and Žilina plus the new-row line, 3 in all.
    void modelOverTheRecordSource()
    {
        QAbstractItemModelTester tester(model_, QAbstractItemModelTester::FailureReportingMode::QtTest);
        data_->Refresh();
        WaitForRows(model_);
        QCOMPARE(model_->rowCount(), Towns().size() + 1);  // with the new-row line
        QVERIFY(model_->IsNewRowLine(Towns().size()));
        QCOMPARE(model_->index(0, lookup::GridModel::TownColumn).data().toString(), QStringLiteral("Žilina"));
        QCOMPARE(model_->index(0, lookup::GridModel::PostcodeColumn).data().toString(), QStringLiteral("010 01"));

        // Writing into the new-row line starts a row. A fresh new-row line appears below it, and
        // the row stays pending until submit.
        QVERIFY(model_->setData(model_->index(Towns().size(), 0), QStringLiteral("Nitra")));
        QCOMPARE(model_->rowCount(), Towns().size() + 2);
        QVERIFY(model_->HasPendingEdits());
        QVERIFY(model_->submit());
        QVERIFY(!model_->HasPendingEdits());
        QVERIFY(model_->setData(model_->index(1, 1), QStringLiteral("965 02")));
        QVERIFY(model_->removeRows(2, 2));
        QVERIFY(model_->submit());

        const lookup::FilterQuery filter =
            lookup::MakeFilter(0, QStringLiteral("ž"), QString(), common::ReadTableKeys(data_->Connection()));
        data_->SetQuery(filter.shown, filter.sql, filter.values);
        data_->Refresh();
        WaitForRows(model_);
        QCOMPARE(model_->index(0, 0).data().toString(), QStringLiteral("Žiar nad Hronom"));
        QCOMPARE(model_->index(1, 0).data().toString(), QStringLiteral("Žilina"));
        QCOMPARE(model_->rowCount(), 3);
        QCOMPARE(FileRows(path_).size(), Towns().size() - 1);
        QVERIFY(FileRows(path_).contains(QStringList{"Žiar nad Hronom", "965 02"}));
        // Only the town was typed, so the added row keeps a null postcode and stays last in stored
        // order.
        QCOMPARE(FileRows(path_).last(), (QStringList{"Nitra", "<Null>"}));
    }

    // The names are zero-padded so that text order is number order, mesto 0000 to mesto 0999.
    // Sorted by town, the first block stops well short of 1000 rows.
    void rowsAreReadInBlocksAndShownOnce()
    {
        QList<Pair> many;
        for (int i = 0; i < 1000; ++i)
            many << Pair{QStringLiteral("mesto %1").arg(i, 4, 10, QLatin1Char('0')), QString::number(i)};
        QFile::remove(path_);
        MakeFile(path_, files::FileKind::Postcodes, many);
        QAbstractItemModelTester tester(model_, QAbstractItemModelTester::FailureReportingMode::QtTest);
        data_->SetRecordSource(QStringLiteral("Cesky"));
        data_->Refresh();
        WaitForRows(model_);
        QVERIFY(model_->canFetchMore(QModelIndex()));
        QVERIFY(model_->rowCount() < many.size());

        // A row renamed past the rows not read yet is met again by the running query, but shown once.
        QVERIFY(model_->setData(model_->index(0, 0), QStringLiteral("zzz")));
        QVERIFY(model_->submit());
        QVERIFY(model_->setData(model_->index(model_->rowCount() - 1, 0), QStringLiteral("mesto 9999")));
        QVERIFY(model_->submit());
        // The model tester asks for rows too.
        for (WaitForRows(model_); model_->canFetchMore(QModelIndex()); WaitForRows(model_))
            model_->fetchMore(QModelIndex());
        QStringList towns;
        for (int row = 0; row < model_->rowCount(); ++row) {
            if (!model_->IsNewRowLine(row))
                towns << model_->index(row, 0).data().toString();
        }
        QCOMPARE(towns.size(), many.size() + 1);
        QCOMPARE(towns.count(QStringLiteral("zzz")), 1);
        QCOMPARE(towns.count(QStringLiteral("mesto 9999")), 1);
        QCOMPARE(towns.last(), QStringLiteral("mesto 9999"));  // rows added in the grid stay last
        // Row 1 is still mesto 0001, so the renamed row keeps its place and the rows after it do
        // not shift.
        QCOMPARE(towns.at(1), QStringLiteral("mesto 0001"));
    }

private:
    // Holds every file of the run; fileNumber_ numbers them.
    QTemporaryDir folder_;
    QString path_;
    int fileNumber_ = 0;
    common::DataControl* data_ = nullptr;
    lookup::GridModel* model_ = nullptr;
};

QTEST_MAIN(TestFilter)
#include "test_filter.moc"
