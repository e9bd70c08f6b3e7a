// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/Collation.h"
#include "common/Schema.h"
#include "files/WordFiles.h"
#include "tests/support/DbTool.h"
#include "tests/support/FullDisk.h"
#include "tests/support/SqlFixtures.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using common::schema::FileKind;
using Order = common::TableKeys::Order;

namespace {

constexpr int kPostcodesKind = static_cast<int>(FileKind::Postcodes);

using Result = testsupport::ToolResult;

Result Tool(const QStringList& arguments)
{
    return testsupport::RunTool(arguments);
}

// A missing or unreadable file reads as empty, so comparing it with a snapshot of a non-empty file
// then fails.
QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every row with its rowid, in stored order.
QVariantList StoredRows(const QString& path)
{
    // The rowid is read too, so an upgrade that kept every value but renumbered rows would still
    // differ from the snapshot.
    return testsupport::ColumnValues(path,
                                     QStringLiteral("SELECT rowid, Anglicky, Cesky FROM Anglictina ORDER BY rowid"));
}

// A postal-code file as an earlier dbtool made it, with the rows [code, town].
void MakeFormerFile(const QString& path, const QList<QVariantList>& rows)
{
    // FormerLookupSchema gives the tables without sort keys, which files::Inspect reports as
    // Order::None.
    testsupport::ExecSql(path, testsupport::FormerLookupSchema(kPostcodesKind));
    files::ImportRows(path, rows);
}

QList<QVariantList> Towns()
{
    // Towns with Á, Č and the letter ch exercise Slovak order; one row has no code and one has no
    // town.
    return {{"985 13", "Ábelová"},
            {"010 01", "Žilina"},
            {"960 01", "Zvolen"},
            {QVariant(), "Chtelnica"},
            {"900 21", "Cífer"},
            {"022 01", "Čadca"},
            {"957 01", "Bánovce nad Bebravou"},
            {"000 00", QVariant()}};
}

}  // namespace

// dbtool upgrade: files made before the sort keys, or with keys of another ICU, brought up to date.
class UpgradeTest : public QObject {
    Q_OBJECT

private slots:
    // Test mode points QStandardPaths at test locations in this process, so nothing of the user's
    // own is touched.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        // Each test works on its own file in a fresh directory.
        path_ = dir_->filePath(QStringLiteral("rsp.dat"));
    }

    void upgradeKeepsEveryRowAndSorts()
    {
        MakeFormerFile(path_, Towns());
        // Deleting rowid 2 (Žilina) leaves a gap, so keeping the rowids is tested rather than
        // numbering from 1; the sorted list below therefore has 7 towns.
        testsupport::ExecSql(path_, {QStringLiteral("DELETE FROM Anglictina WHERE rowid = 2")});
        const QVariantList before = StoredRows(path_);
        QCOMPARE(files::Inspect(path_).keys.order, Order::None);
        QVERIFY(Tool({"info", path_}).out.contains(QStringLiteral("alphabetical order: no")));

        const Result result = Tool({"upgrade", path_});
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.out, path_ + QStringLiteral(": upgraded\n"));
        QCOMPARE(StoredRows(path_), before);
        // The null town sorts first; Chtelnica follows Čadca and precedes Zvolen, as in the Slovak
        // alphabet, where ch comes after h.
        QCOMPARE(testsupport::ColumnValues(path_, QStringLiteral("SELECT ifnull(Cesky, '<Null>') FROM Cesky")),
                 (QVariantList{"<Null>", "Ábelová", "Bánovce nad Bebravou", "Cífer", "Čadca", "Chtelnica", "Zvolen"}));
        QCOMPARE(testsupport::ColumnValues(path_, QStringLiteral("PRAGMA integrity_check")), QVariantList{"ok"});
        const files::FileSummary summary = files::Inspect(path_);
        QCOMPARE(summary.kind, FileKind::Postcodes);
        QCOMPARE(summary.keys.order, Order::Current);
        QVERIFY(summary.keys.folded);

        // A second run finds nothing to do and says so.
        const Result again = Tool({"upgrade", path_});
        QCOMPARE(again.exitCode, 0);
        QCOMPARE(again.out, path_ + QStringLiteral(": already up to date\n"));
    }

    void formerSortKeyIndexesAreMadeAnew()
    {
        // A file whose sort-key indexes were made before they held the other column's key.
        files::CreateFile(path_, FileKind::Postcodes, Towns());
        // The current file's two sort-key indexes are swapped for the former ones.
        QStringList former{QStringLiteral("DROP INDEX AnglictinaCeskySortKey"),
                           QStringLiteral("DROP INDEX AnglictinaAnglickySortKey")};
        former << common::schema::FormerSortKeyIndexStatements();
        testsupport::ExecSql(path_, former);
        // Every index whose name ends in SortKey, ordered by its SQL so that it compares with a
        // sorted statement list.
        const auto sortKeyIndexes = [this] {
            QStringList made;
            for (const QVariant& sql : testsupport::ColumnValues(
                     path_, QStringLiteral("SELECT sql FROM sqlite_master WHERE name LIKE '%SortKey' ORDER BY sql")))
                made << sql.toString();
            return made;
        };
        QStringList formerIndexes = common::schema::FormerSortKeyIndexStatements();
        formerIndexes.sort();
        QCOMPARE(sortKeyIndexes(), formerIndexes);
        const QVariantList before = StoredRows(path_);

        const Result result = Tool({"upgrade", path_});
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.out, path_ + QStringLiteral(": upgraded\n"));
        QCOMPARE(StoredRows(path_), before);
        // The current sort-key indexes are the lookup index statements that contain "SortKey ON".
        QStringList current = common::schema::LookupIndexStatements().filter(QStringLiteral("SortKey ON"));
        current.sort();
        QCOMPARE(sortKeyIndexes(), current);
        QCOMPARE(Tool({"upgrade", path_}).out, path_ + QStringLiteral(": already up to date\n"));
    }

    // The hand-made keys x'00' and x'01' are not what the Slovak collation makes, so
    // files::Inspect reports Order::Stale and info mentions another ICU version.
    void keysOfAnotherIcuAreMadeAnew()
    {
        // Sort keys stored as plain values stand in for keys that another ICU version made.
        testsupport::ExecSql(
            path_,
            {
                QStringLiteral(
                    "CREATE TABLE Anglictina (Anglicky TEXT, Cesky TEXT, AnglickySortKey BLOB, CeskySortKey BLOB)"),
                QStringLiteral("INSERT INTO Anglictina VALUES ('010 01', 'Žilina', x'00', x'00'), ('811 01', "
                               "'Bratislava', x'01', x'01')"),
                QStringLiteral("PRAGMA application_id = 1280856641"),
                QStringLiteral("PRAGMA user_version = %1").arg(kPostcodesKind),
            });
        const QVariantList before = StoredRows(path_);
        QCOMPARE(files::Inspect(path_).keys.order, Order::Stale);
        QVERIFY(Tool({"info", path_}).out.contains(QStringLiteral("another ICU version")));

        QCOMPARE(Tool({"upgrade", path_}).exitCode, 0);
        QCOMPARE(StoredRows(path_), before);
        QCOMPARE(files::Inspect(path_).keys.order, Order::Current);
        const QVariantList keys =
            testsupport::ColumnValues(path_, QStringLiteral("SELECT Cesky, CeskySortKey FROM Anglictina"));
        // The first row's stored Slovak key must now be exactly what the Slovak collation makes
        // for its town.
        QCOMPARE(keys.at(1).toByteArray(),
                 common::Collation::Of(common::Alphabet::Slovak)->SortKey(keys.at(0).toString()));
    }

    void aFailureInTheMiddleChangesNothing()
    {
        // More rows than SQLite keeps in memory, so that the new table is written while it is made.
        QList<QVariantList> rows;
        // Codes are padded to five digits, 00000 to 39999.
        for (int i = 0; i < 40000; ++i)
            rows << QVariantList{QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0')),
                                 QStringLiteral("Mesto číslo %1").arg(i)};
        MakeFormerFile(path_, rows);
        const QByteArray before = Bytes(path_);

        // The file may not grow: the disk is full as soon as the upgrade needs more room.
        const qint64 limit = (before.size() / 1024 + 1) * 1024;
        // The limit is set on the tool's own process, so any write past it fails inside the
        // upgrade.
        const testsupport::ToolBytes full =
            testsupport::RunToolOnBytes({"upgrade", QFile::encodeName(path_)}, {}, {},
                                        [limit](QProcess& process) { testsupport::LimitFileSize(process, limit); });
        QCOMPARE(full.exitCode, 1);
        QVERIFY2(full.err.contains("cannot be upgraded"), full.err.constData());
        // Nothing is left for the next reader to undo.
        QVERIFY(!QFileInfo::exists(path_ + QStringLiteral("-journal")));
        QVERIFY(Bytes(path_) == before);
        QCOMPARE(files::Inspect(path_).keys.order, Order::None);

        // Without the limit the same file upgrades, and all 40,000 rows read back unchanged and in
        // order.
        QCOMPARE(Tool({"upgrade", path_}).exitCode, 0);
        QCOMPARE(files::ReadRows(path_), rows);
    }

    // Each change gives the former file something the upgrade would drop or, for user_version 1,
    // makes it no lookup file at all; the message must name what was found.
    void refusesWhatItWouldLose_data()
    {
        QTest::addColumn<QStringList>("change");
        QTest::addColumn<QString>("message");
        // clang-format off
        QTest::newRow("column") << QStringList{"ALTER TABLE Anglictina ADD COLUMN Poznamka TEXT"} << "column of its own, \"Poznamka\"";
        QTest::newRow("index") << QStringList{"CREATE INDEX Moje ON Anglictina (Cesky)"} << "index of its own, \"Moje\"";
        QTest::newRow("trigger") << QStringList{"CREATE TRIGGER Pocitaj AFTER INSERT ON Anglictina BEGIN SELECT 1; END"}
                                 << "trigger of its own, \"Pocitaj\"";
        QTest::newRow("not a lookup file") << QStringList{"PRAGMA user_version = 1"} << "no dictionary or postal-code file";
        // clang-format on
    }

    void refusesWhatItWouldLose()
    {
        QFETCH(QStringList, change);
        QFETCH(QString, message);
        MakeFormerFile(path_, Towns());
        testsupport::ExecSql(path_, change);
        const QByteArray before = Bytes(path_);
        const Result result = Tool({"upgrade", path_});
        QCOMPARE(result.exitCode, 1);
        QVERIFY2(result.err.contains(message), qPrintable(result.err));
        // A refusal leaves the file byte for byte as it was.
        QVERIFY(Bytes(path_) == before);
    }

private:
    std::unique_ptr<QTemporaryDir> dir_;
    QString path_;
};

QTEST_GUILESS_MAIN(UpgradeTest)
#include "test_upgrade.moc"
