// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Opening a large vocabulary file and walking it with the record source, as the quiz and the
// dictation do:  bench_records [ROWS]   (default 1,000,000)
#include "common/DataControl.h"
#include "files/WordFiles.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Adds `rows` rows in one statement: the recursive CTE counts i from 1 up to the bound value, and
// each i becomes the English "word i" and the Slovak "slovo číslo i". The CTE starts from SELECT
// 1, so a count below 1 still writes the single row 1.
void Fill(const QString& path, qint64 rows)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
        db.setDatabaseName(path);
        db.open();
        QSqlQuery query(db);
        query.prepare(
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                           "INSERT INTO Anglictina (Anglicky, Cesky) SELECT 'word ' || i, 'slovo číslo ' || i FROM n"));
        query.addBindValue(rows);
        query.exec();
        db.close();
    }
    // Runs after the block, once `db` is destroyed, because Qt warns when a connection is removed
    // while a QSqlDatabase handle to it still exists.
    QSqlDatabase::removeDatabase(QStringLiteral("fill"));
}

// Takes the vector by value and returns the upper middle element, so for the 21 opening timings
// this is the 11th smallest.
double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // A missing argument means one million rows; an argument that is not a number parses as 0.
    const qint64 rows = argc > 1 ? QString::fromLocal8Bit(argv[1]).toLongLong() : 1'000'000;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("large.ang"));
    // Fill writes into the table Anglictina of the file made here, so the file must exist first.
    files::CreateFile(path, files::FileKind::Vocabulary);
    Fill(path, rows);

    QWidget window;
    QLineEdit question(&window);
    QLineEdit answer(&window);
    std::vector<double> opens;
    // Each run builds a fresh control, so every timing covers connecting, both Refresh calls and
    // binding the two fields, and nothing is reused between runs.
    for (int run = 0; run < 21; ++run) {
        common::DataControl data(QStringLiteral("datPublishers"), &window);
        QElapsedTimer timer;
        timer.start();
        data.SetDatabaseName(path);
        data.Refresh();
        data.SetRecordSource(QStringLiteral("Anglictina"));
        data.SetRecordsetType(common::RecordsetType::Table);
        data.Refresh();
        data.SetDataField(&question, QStringLiteral("anglicky"));
        data.SetDataField(&answer, QStringLiteral("cesky"));
        opens.push_back(timer.nsecsElapsed() / 1e6);
    }

    // A separate control, set up outside any timing, so the walk below measures only MoveNext.
    common::DataControl data(QStringLiteral("datPublishers"), &window);
    data.SetDatabaseName(path);
    data.SetRecordSource(QStringLiteral("Anglictina"));
    data.SetRecordsetType(common::RecordsetType::Table);
    data.Refresh();
    data.SetDataField(&question, QStringLiteral("anglicky"));
    data.SetDataField(&answer, QStringLiteral("cesky"));
    QElapsedTimer walk;
    walk.start();
    qint64 moves = 0;
    // Counts moves until no record is current; if the first record is current, a file of N rows
    // gives N moves.
    while (data.HasCurrentRecord()) {
        data.MoveNext();
        ++moves;
    }
    const double walkMs = walk.nsecsElapsed() / 1e6;

    std::printf("rows: %lld\n", static_cast<long long>(rows));
    std::printf("open and show the first record: %.2f ms (median of %zu)\n", Median(opens), opens.size());
    std::printf("walk every record with MoveNext: %.0f ms, %.1f us a move\n", walkMs, walkMs * 1000 / moves);
    // Exits with 1 when the walk did not visit exactly the number of rows written.
    return moves == rows ? 0 : 1;
}
