// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A saved query can make values of any size out of a small file: the grid keeps a bounded part of a
// cell that is only shown, says so, and never cuts a value that is stored and can be edited.
#include "LookupFixture.h"

#include "lookup/CellText.h"
#include "lookup/RowSearch.h"
#include "tests/support/SqlFixtures.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace lookupfixture;

namespace {

const QString kNote = QStringLiteral(" … [skrátené na zobrazenie: hodnota má %1 znakov]");

}  // namespace

class TestViewCells : public QObject {
    Q_OBJECT

private slots:
    void shownCell_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        const QString limit(lookup::kMaxShownCell, u'a');
        const QString pair = QString::fromUcs4(U"\U0001F600");
        // clang-format off
        QTest::newRow("short") << "dom" << "dom";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("at the limit") << limit << limit;
        QTest::newRow("one past it") << limit + u'b' << limit + kNote.arg(lookup::kMaxShownCell + 1);
        QTest::newRow("a character across the limit")
            << limit.left(lookup::kMaxShownCell - 1) + pair + u'c'
            << limit.left(lookup::kMaxShownCell - 1) + kNote.arg(lookup::kMaxShownCell + 2);
        // clang-format on
    }
    void shownCell()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(lookup::ShownCell(text), shown);
    }

    void onlySavedQueriesAreCut_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<bool>("keyed");
        QTest::addColumn<qsizetype>("size");  // of the first row's Cesky
        QTest::addColumn<bool>("cut");
        const qsizetype huge = 20 * 1000 * 1000;
        // clang-format off
        QTest::newRow("a saved query's huge value") << "SELECT Cesky, Anglicky FROM obrovske" << false << huge << true;
        QTest::newRow("a saved query's short value") << "SELECT Cesky, Anglicky FROM kratke" << false << qsizetype{3} << false;
        QTest::newRow("a huge blob of a saved query") << "SELECT zeroblob(3000000) AS Cesky, 'x' AS Anglicky" << false << qsizetype{3000000} << true;
        QTest::newRow("a stored value, keyed") << "SELECT rowid AS RowKey, Cesky, Anglicky FROM Anglictina" << true << qsizetype{10000} << false;
        // clang-format on
    }
    void onlySavedQueriesAreCut()
    {
        QFETCH(QString, sql);
        QFETCH(bool, keyed);
        QFETCH(qsizetype, size);
        QFETCH(bool, cut);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("slovnik.slo"));
        MakeFile(path, files::FileKind::Dictionary, {Pair{QStringLiteral("dom"), QStringLiteral("house")}});
        // A few hundred bytes of file: its saved query yields 20 million characters a row.
        testsupport::ExecSql(path,
                             {QStringLiteral("CREATE VIEW obrovske AS SELECT substr(hex(zeroblob(10000000)), 1, "
                                             "20000000) AS Cesky, Anglicky FROM Anglictina"),
                              QStringLiteral("CREATE VIEW kratke AS SELECT 'dom' AS Cesky, Anglicky FROM Anglictina"),
                              QStringLiteral("UPDATE Anglictina SET Cesky = hex(zeroblob(5000))")});

        lookup::RowSearch search;
        QSignalSpy found(&search, &lookup::RowSearch::Found);
        search.Start(path, sql, {}, 10);
        QVERIFY(found.wait());
        const auto block = found.last().at(1).value<lookup::FoundRows>();
        QCOMPARE(block.keyed, keyed);
        QCOMPARE(block.rows.size(), 1);
        const QString shown = block.rows[0].values[0].toString();
        if (cut) {
            QCOMPARE(shown.size(), lookup::kMaxShownCell + kNote.arg(size).size());
            QVERIFY(shown.endsWith(kNote.arg(size)));
        } else {
            QCOMPARE(shown.size(), size);
        }
    }
};

QTEST_GUILESS_MAIN(TestViewCells)
#include "test_viewcells.moc"
