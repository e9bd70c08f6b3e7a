// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LookupFixture.h"

#include "common/SqliteFile.h"
#include "lookup/RowSearch.h"

#include <QSignalSpy>
#include <QSqlError>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <optional>

using namespace lookupfixture;

namespace {

// The number of rows in each test file; the block sizes below are checked against it.
constexpr int kRows = 100;

// Keyed by rowid, so the keys run from 1 to 100 in file order.
const QString kInOrder = QStringLiteral("SELECT rowid AS RowKey, Cesky, Anglicky FROM Anglictina ORDER BY rowid");
// Finds its first row at once, then looks for a second one for ever, reading the file as it goes.
const QString kEndless = QStringLiteral(
    "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n) "
    "SELECT x AS RowKey, 'prvý' AS Cesky, 'first' AS Anglicky FROM n "
    "WHERE x = 1 OR x < (SELECT min(rowid) - 1 FROM Anglictina)");
// Finds its only row after a long while.
const QString kLongScan = QStringLiteral(
    "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 200000) "
    "SELECT x AS RowKey, 'posledný' AS Cesky, 'last' AS Anglicky FROM n WHERE x = 200000");

QString Town(int number)
{
    // Pads the number to three digits, so Town(7) is "mesto 007" and Town(100) is "mesto 100".
    return QStringLiteral("mesto %1").arg(number, 3, 10, QLatin1Char('0'));
}

}  // namespace

class TestRowSearch : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // folder_ lives for the whole test object, so each test, and each data row, gets a new
        // file name.
        path_ = folder_.filePath(QStringLiteral("rsp%1.dat").arg(++fileNumber_));
        QList<Pair> towns;
        for (int i = 1; i <= kRows; ++i)
            towns << Pair{Town(i), QString::number(i)};
        MakeFile(path_, files::FileKind::Postcodes, towns);
        // Each test gets a fresh search, and cleanup destroys it, which ends any statement still
        // running.
        search_ = std::make_unique<lookup::RowSearch>();
    }

    void cleanup() { search_.reset(); }

    void rowsComeAsFarAsAskedFor()
    {
        QSignalSpy found(search_.get(), &lookup::RowSearch::Found);
        // Asks for 30 rows; later loop passes ask for 40 more and then 1000 more.
        const quint64 id = search_->Start(path_, kInOrder, {}, 30);
        QStringList towns;
        for (const int count : {30, 40, 1000}) {
            if (count != 30)
                search_->More(id, count);
            QVERIFY(found.wait());
            QCOMPARE(found.last().at(0).toULongLong(), id);
            const auto block = found.last().at(1).value<lookup::FoundRows>();
            QVERIFY(block.keyed);
            // Only the last block reaches the end. The blocks hold 30, then 40, then min(1000, 100
            // − 70) = 30 rows.
            QCOMPARE(block.atEnd, count == 1000);
            QCOMPARE(block.rows.size(), std::min(count, kRows - static_cast<int>(towns.size())));
            for (const lookup::FoundRow& row : block.rows) {
                // Keys continue where the previous block stopped, running from 1 through 100 with
                // no gap or repeat.
                QCOMPARE(row.key, static_cast<qint64>(towns.size()) + 1);
                towns << row.values[0].toString();
            }
        }
        QCOMPARE(towns.first(), Town(1));
        QCOMPARE(towns.last(), Town(kRows));
    }

    void rowsWithoutKeys()
    {
        QSignalSpy found(search_.get(), &lookup::RowSearch::Found);
        // Without a RowKey column, the rows are unkeyed.
        search_->Start(path_, QStringLiteral("SELECT Anglicky, Cesky FROM Anglictina WHERE rowid <= 3"), {}, 10);
        QVERIFY(found.wait());
        const auto block = found.last().at(1).value<lookup::FoundRows>();
        // The three rows fit within the ten asked for, so this block is also the end.
        QVERIFY(!block.keyed && block.atEnd);
        QCOMPARE(block.rows.size(), 3);
        QCOMPARE(block.rows[2].key, qint64{-1});
        QCOMPARE(block.rows[2].values[0].toString(), Town(3));
        QCOMPARE(block.rows[2].values[1].toString(), QStringLiteral("3"));
    }

    // A search still looking is interrupted by a newer one and never delivers again.
    void newerSearchWins()
    {
        QSignalSpy found(search_.get(), &lookup::RowSearch::Found);
        // One row is asked for and found at once. The More below sets the search looking for a
        // second row that never comes.
        const quint64 endless = search_->Start(path_, kEndless, {}, 1);
        QVERIFY(found.wait());
        search_->More(endless, 1);  // looks for ever
        const quint64 latest = search_->Start(path_, kInOrder + QStringLiteral(" LIMIT 2"), {}, 10);
        QVERIFY(latest != endless);
        QVERIFY(found.wait());
        // Only two blocks have arrived: the endless search's first block and the newer search's
        // block.
        QCOMPARE(found.size(), 2);
        QCOMPARE(found.last().at(0).toULongLong(), latest);
        QVERIFY(found.last().at(1).value<lookup::FoundRows>().atEnd);
        // More with a superseded id delivers nothing. The next Start is the only thing that adds a
        // block, making three.
        search_->More(endless, 10);  // an old search asks in vain
        search_->Start(path_, kInOrder + QStringLiteral(" LIMIT 1"), {}, 10);
        QVERIFY(found.wait());
        QCOMPARE(found.size(), 3);
    }

    // While paused the search holds nothing of the file, which another connection can then write;
    // after it the search reads on, the changed rows as they are now and no row twice.
    void pauseLetsTheFileBeWritten_data()
    {
        QTest::addColumn<bool>("endless");  // paused while looking, or between two blocks
        QTest::newRow("between blocks") << false;
        QTest::newRow("while looking") << true;
    }

    void pauseLetsTheFileBeWritten()
    {
        QFETCH(bool, endless);
        QSignalSpy found(search_.get(), &lookup::RowSearch::Found);
        // The endless search is paused while it looks for its second row. The ordered search is
        // paused after its first block of ten.
        const quint64 id = search_->Start(path_, endless ? kEndless : kInOrder, {}, endless ? 1 : 10);
        QVERIFY(found.wait());
        if (endless)
            search_->More(id, 1);
        {
            // While the Pause object lives, a write connection can change rows 5 and 50.
            const lookup::RowSearch::Pause pause(*search_);
            common::SqliteFile file(path_, common::FileAccess::Write, QStringLiteral("writer"),
                                    &common::SlovakFileWording);
            QSqlQuery update(file.Db());
            QVERIFY2(
                update.exec(QStringLiteral("UPDATE Anglictina SET Cesky = 'zmenené ' || rowid WHERE rowid IN (5, 50)")),
                qPrintable(update.lastError().text()));
        }
        if (endless)
            return;  // the endless search goes on looking until the search is destroyed
        // Rowid 5 was delivered before the pause and is not sent again; rowid 50 is still ahead.
        search_->More(id, 1000);
        QVERIFY(found.wait());
        const auto rest = found.last().at(1).value<lookup::FoundRows>();
        QVERIFY(rest.atEnd);
        QCOMPARE(rest.rows.size(), kRows - 10);
        // Rows 11 to 100 follow, so rowid 50 sits at index 50 − 11 = 39, carrying its new text.
        QCOMPARE(rest.rows.first().key, qint64{11});
        QCOMPARE(rest.rows[50 - 11].values[0].toString(), QStringLiteral("zmenené 50"));
    }

    // Rows that can be read at once come back from Start itself, and the thread reads on after them; a
    // scan, or a file another program holds, is left to the thread, which waits for the file and
    // reads the rows by itself once it is free.
    void firstRowsAtOnce_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<bool>("held");
        QTest::addColumn<bool>("atOnce");
        QTest::newRow("indexed") << kInOrder << false << true;
        QTest::newRow("scan") << kLongScan << false << false;
        QTest::newRow("file held") << kInOrder << true << false;
    }

    void firstRowsAtOnce()
    {
        QFETCH(QString, sql);
        QFETCH(bool, held);
        QFETCH(bool, atOnce);
        QSignalSpy found(search_.get(), &lookup::RowSearch::Found);
        QSignalSpy waiting(search_.get(), &lookup::RowSearch::Waiting);
        std::optional<testsupport::LockedFile> lock;
        // The LockedFile keeps the file held until lock is reset.
        if (held)
            lock.emplace(path_);
        std::optional<lookup::FoundRows> first;
        // first is filled only when Start could read rows at once.
        const quint64 id = search_->Start(path_, sql, {}, 30, &first);
        QCOMPARE(first.has_value(), atOnce);
        if (held) {
            // While the file is held, the thread reports Waiting for this id and delivers nothing
            // until the lock is released.
            QVERIFY(waiting.wait());
            QCOMPARE(waiting.last().at(0).toULongLong(), id);
            QVERIFY(found.isEmpty());
            lock.reset();
        }
        if (!atOnce) {
            // Otherwise the first block comes by signal and is checked just like one returned by
            // Start.
            QVERIFY(found.wait());
            first = found.takeFirst().at(1).value<lookup::FoundRows>();
        }
        if (sql == kLongScan) {
            QVERIFY(first->atEnd);
            QCOMPARE(first->rows.size(), 1);
            QCOMPARE(first->rows.first().values[0].toString(), QStringLiteral("posledný"));
            return;
        }
        QCOMPARE(first->rows.first().values[0].toString(), Town(1));
        QCOMPARE(first->rows.size(), 30);
        search_->More(id, 1000);
        QVERIFY(found.wait());
        const auto rest = found.last().at(1).value<lookup::FoundRows>();
        QVERIFY(rest.atEnd);
        // The thread reads on after the first 30 rows, so the rest is rows 31 to 100.
        QCOMPARE(rest.rows.size(), kRows - 30);
        QCOMPARE(rest.rows.first().key, qint64{31});
    }

    void failureIsReported_data()
    {
        QTest::addColumn<bool>("missingFile");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("reason");
        // clang-format off
        QTest::newRow("missing file") << true << kInOrder << QStringLiteral("neexistuje");
        QTest::newRow("unknown table") << false << QStringLiteral("SELECT * FROM Nikde") << QStringLiteral("no such table");
        // clang-format on
    }

    void failureIsReported()
    {
        QFETCH(bool, missingFile);
        QFETCH(QString, sql);
        QFETCH(QString, reason);
        // A name in the temporary folder that no file has.
        const QString path = missingFile ? folder_.filePath(QStringLiteral("nie je.dat")) : path_;
        QSignalSpy failed(search_.get(), &lookup::RowSearch::Failed);
        QSignalSpy found(search_.get(), &lookup::RowSearch::Found);
        const quint64 id = search_->Start(path, sql, {}, 10);
        QVERIFY(failed.wait());
        QCOMPARE(failed.last().at(0).toULongLong(), id);
        const QString message = failed.last().at(1).toString();
        // The message must name both the file and the reason.
        QVERIFY2(message.contains(path) && message.contains(reason), qPrintable(message));
        QVERIFY(found.isEmpty());
    }

    // Destroyed while its statement looks for ever, the search ends at once and leaves the file free.
    void destroyedWhileLooking()
    {
        QSignalSpy found(search_.get(), &lookup::RowSearch::Found);
        const quint64 id = search_->Start(path_, kEndless, {}, 1);
        QVERIFY(found.wait());
        search_->More(id, 1);
        // Destroying the search while its statement runs must end the statement and free the file.
        search_.reset();
        common::SqliteFile file(path_, common::FileAccess::Write, QStringLiteral("writer"), &common::SlovakFileWording);
        QSqlQuery remove(file.Db());
        // The delete succeeds only if the destroyed search no longer holds the file.
        QVERIFY2(remove.exec(QStringLiteral("DELETE FROM Anglictina")), qPrintable(remove.lastError().text()));
    }

private:
    // One folder serves the whole test object; the files in it are numbered by fileNumber_.
    QTemporaryDir folder_;
    // The current test's file, made in init with 100 towns.
    QString path_;
    int fileNumber_ = 0;
    std::unique_ptr<lookup::RowSearch> search_;
};

QTEST_MAIN(TestRowSearch)
#include "test_rowsearch.moc"
