// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The database tool over odd files and names: a pipe, names near the system's limit or SQLite's own
// words, a change cut off by a crash, a damaged file, a file's own triggers, a file-size limit, the
// leftovers of a killed export, a write-ahead file on a read-only medium. Each is answered at once,
// and no file is changed but the one the command writes.
#include "tools/Commands.h"

#include "files/WordFiles.h"
#include "tests/support/DbTool.h"
#include "tests/support/FullDisk.h"
#include "tests/support/NativeFiles.h"
#include "tests/support/SqlFixtures.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <algorithm>
#include <climits>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using common::schema::FileKind;

namespace {

// Rows in the word table. The crash and trigger tests count them after the tool has run.
constexpr auto kCountWords = "SELECT count(*) FROM Anglictina";

// count distinct pairs numbered from 0; Words(2) gives "word 0"/"slovo 0" and "word 1"/"slovo 1".
QList<QVariantList> Words(int count)
{
    QList<QVariantList> rows;
    for (int i = 0; i < count; ++i)
        rows << QVariantList{QStringLiteral("word %1").arg(i), QStringLiteral("slovo %1").arg(i)};
    return rows;
}

}  // namespace

// init gives each test function and data row a fresh folder. Entries() then lists every name in
// it, so a test sees any file a command left beyond the one it writes.
class ToolOddFilesTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void aPipeIsRefusedAtOnce_data();
    void aPipeIsRefusedAtOnce();
    void namesAreFilesByteForByte_data();
    void namesAreFilesByteForByte();
    void anInterruptedImportIsUndoneAndAnswered_data();
    void anInterruptedImportIsUndoneAndAnswered();
    void writesIntoADamagedFileAreRefused_data();
    void writesIntoADamagedFileAreRefused();
    void importRunsNoTriggerOfTheFile();
    void aFileSizeLimitIsAFailedWrite_data();
    void aFileSizeLimitIsAFailedWrite();
    void exportClearsTheLeftoversOfAKilledExport();
    void aReadOnlyMedium_data();
    void aReadOnlyMedium();

private:
    QString Path(const QString& name) const { return dir_->filePath(name); }
    // Reads through the encoded file name, so names that are not valid text can be read as well.
    QByteArray Bytes(const QString& name) const { return testsupport::ReadNative(QFile::encodeName(Path(name))); }
    // The expected lists are given in sorted order, and namesAreFilesByteForByte sorts its list
    // before comparing.
    QList<QByteArray> Entries() const { return testsupport::NativeEntries(QFile::encodeName(dir_->path())); }

    std::unique_ptr<testsupport::TemporaryFolder> dir_;
};

void ToolOddFilesTest::init()
{
    dir_ = std::make_unique<testsupport::TemporaryFolder>();
    QVERIFY(dir_->isValid());
}

void ToolOddFilesTest::aPipeIsRefusedAtOnce_data()
{
    QTest::addColumn<QStringList>("arguments");
    // Reading, exporting, importing into and upgrading the pipe must each be refused with the same
    // message.
    QTest::newRow("info") << QStringList{"info", "pipe.ang"};
    QTest::newRow("export") << QStringList{"export", "pipe.ang", "out.csv"};
    QTest::newRow("import") << QStringList{"import", "pipe.ang", "more.csv"};
    QTest::newRow("upgrade") << QStringList{"upgrade", "pipe.ang"};
}

void ToolOddFilesTest::aPipeIsRefusedAtOnce()
{
    QFETCH(QStringList, arguments);
    // A named pipe with a lesson's name, readable and writable by the owner only.
    QVERIFY(::mkfifo(QFile::encodeName(Path(QStringLiteral("pipe.ang"))).constData(), 0600) == 0);
    // more.csv exists, so the import row can only fail because of the pipe.
    testsupport::WriteFile(Path(QStringLiteral("more.csv")), "cat,mačka\n");
    // Waiting on the pipe, the tool would never end; RunTool gives up on it long before a user would.
    const testsupport::ToolResult result = testsupport::RunTool(arguments, dir_->path());
    QCOMPARE(result.exitCode, tools::kExitFailure);
    QCOMPARE(result.err,
             QStringLiteral("dbtool: pipe.ang: is not a regular file (a pipe or a device), so no database file\n"));
    // Nothing new appears: no output file and no journal beside the pipe.
    QCOMPARE(Entries(), (QList<QByteArray>{"more.csv", "pipe.ang"}));
}

void ToolOddFilesTest::namesAreFilesByteForByte_data()
{
    QTest::addColumn<QByteArray>("name");
    // If this name reached SQLite as given, it would open a database in memory. Here a file of
    // that name must be created, read and exported.
    QTest::newRow("SQLite's in-memory name") << QByteArray(":memory:");
    QTest::newRow("a byte-order mark first") << QByteArray("\xef\xbb\xbf\xdf\xbb.ang");
    // 246 + 4 = 250 bytes. The output name with ".csv" is 254 bytes and still fits.
    QTest::newRow("250 bytes") << QByteArray(246, 'a') + ".ang";
    // 251 + 4 = 255 bytes, NAME_MAX on Linux.
    QTest::newRow("255 bytes, the longest") << QByteArray(251, 'b') + ".ang";
    // A two-byte UTF-8 sequence 123 times is 246 bytes, plus ".ang" makes 250.
    QTest::newRow("250 bytes of Slovak") << QByteArray("\xc4\x8d").repeated(123) + ".ang";
}

void ToolOddFilesTest::namesAreFilesByteForByte()
{
    QFETCH(QByteArray, name);
    testsupport::WriteFile(Path(QStringLiteral("words.csv")), "cat,mačka\ndog,pes\n");
    const QByteArray csv = name + ".csv";
    // The same name for the export's output, cut to the system's limit.
    const QByteArray output = csv.size() > NAME_MAX ? name.left(NAME_MAX - 4) + ".csv" : csv;

    const testsupport::ToolBytes created =
        testsupport::RunToolOnBytes({"create", "vocabulary", name, "words.csv"}, dir_->path());
    QVERIFY2(created.exitCode == tools::kExitSuccess, created.err.constData());
    // The tool created exactly the named file next to words.csv, with no journal left.
    QList<QByteArray> entries{name, "words.csv"};
    std::sort(entries.begin(), entries.end());
    QCOMPARE(Entries(), entries);
    const testsupport::ToolBytes info = testsupport::RunToolOnBytes({"info", name}, dir_->path());
    QVERIFY2(info.exitCode == tools::kExitSuccess, info.err.constData());
    QVERIFY2(info.out.contains("table Anglictina: 2 rows"), info.out.constData());
    const testsupport::ToolBytes exported = testsupport::RunToolOnBytes({"export", name, output}, dir_->path());
    QVERIFY2(exported.exitCode == tools::kExitSuccess, exported.err.constData());
    QCOMPARE(testsupport::ReadNative(dir_->Native(output)), QByteArray("Anglicky,Cesky\ncat,mačka\ndog,pes\n"));
    // Database, words.csv and the output: no temporary file of the export remains.
    QCOMPARE(Entries().size(), 3);
}

void ToolOddFilesTest::anInterruptedImportIsUndoneAndAnswered_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("out");
    // The file was made with plain SQL, not files::CreateFile, so info reports it as foreign. The
    // two rows show the cut-off insert is gone.
    QTest::newRow("info") << QStringList{"info", "cut.ang"}
                          << QStringLiteral("kind: foreign (read as vocabulary)\nours: no\ntable Anglictina: 2 rows\n");
    QTest::newRow("export") << QStringList{"export", "cut.ang"}
                            << QStringLiteral("Anglicky,Cesky\ncat,mačka\ndog,pes\n");
}

void ToolOddFilesTest::anInterruptedImportIsUndoneAndAnswered()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, out);
    const QString path = Path(QStringLiteral("lesson.ang"));
    // Two committed rows. This is the state the rollback below must bring back.
    testsupport::ExecSql(path,
                         {QStringLiteral("CREATE TABLE Anglictina (Anglicky, Cesky)"),
                          QStringLiteral("INSERT INTO Anglictina VALUES ('cat', 'mačka'), ('dog', 'pes')")});
    // What a crash in the middle of an import leaves: the file half written, its journal beside it.
    {
        // While importing is alive, an insert of 3000 rows is under way. cache_size 1 makes SQLite
        // write changed pages into the file before commit, so the copy taken here is half written.
        // Its journal holds the original pages.
        const testsupport::LockedFile importing(
            path,
            {QStringLiteral("PRAGMA cache_size = 1"),
             QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                            "INSERT INTO Anglictina SELECT 'w' || i, 's' || i FROM n")});
        QVERIFY(QFile::copy(path, Path(QStringLiteral("cut.ang"))));
        QVERIFY(QFile::copy(path + QStringLiteral("-journal"), Path(QStringLiteral("cut.ang-journal"))));
    }
    // Confirms the copy really differs from the committed file before the tool opens it.
    QVERIFY(Bytes(QStringLiteral("cut.ang")) != Bytes(QStringLiteral("lesson.ang")));

    const testsupport::ToolResult result = testsupport::RunTool(arguments, dir_->path());
    QCOMPARE(result.err, QString());
    QCOMPARE(result.exitCode, tools::kExitSuccess);
    QCOMPARE(result.out, out);
    // The file is as it was before the import, and whole.
    QCOMPARE(testsupport::ColumnValues(Path(QStringLiteral("cut.ang")), QLatin1String(kCountWords)), QVariantList{2});
    QCOMPARE(testsupport::ColumnValues(Path(QStringLiteral("cut.ang")), QStringLiteral("PRAGMA integrity_check")),
             QVariantList{QStringLiteral("ok")});
    // Undoing the change through the journal also removes it, so no journal stays beside the file.
    QVERIFY(!QFile::exists(Path(QStringLiteral("cut.ang-journal"))));
}

void ToolOddFilesTest::writesIntoADamagedFileAreRefused_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<FileKind>("kind");
    // The file kind varies across the import rows, and upgrade is tried on a dictionary.
    QTest::newRow("import") << QStringList{"import", "file", "more.csv"} << FileKind::Vocabulary;
    QTest::newRow("import into a dictionary") << QStringList{"import", "file", "more.csv"} << FileKind::Dictionary;
    QTest::newRow("upgrade") << QStringList{"upgrade", "file"} << FileKind::Dictionary;
}

void ToolOddFilesTest::writesIntoADamagedFileAreRefused()
{
    QFETCH(QStringList, arguments);
    QFETCH(FileKind, kind);
    const QString path = Path(QStringLiteral("file"));
    // 3000 rows spread the table over many pages, so damage to one of them leaves the file still
    // openable.
    files::CreateFile(path, kind, Words(3000));
    testsupport::DamageTablePage(path, QStringLiteral("Anglictina"));
    testsupport::WriteFile(Path(QStringLiteral("more.csv")), "cat,mačka\n");
    const QByteArray damaged = Bytes(QStringLiteral("file"));

    const testsupport::ToolResult result = testsupport::RunTool(arguments, dir_->path());
    QCOMPARE(result.exitCode, tools::kExitFailure);
    // Only the prefix is fixed; what follows it is the detail of the damage found.
    QVERIFY2(result.err.startsWith(QStringLiteral("dbtool: file: is damaged: ")), qPrintable(result.err));
    QCOMPARE(result.out, QString());
    QCOMPARE(Bytes(QStringLiteral("file")), damaged);
    // No journal or other file is left by the refused write.
    QCOMPARE(Entries(), (QList<QByteArray>{"file", "more.csv"}));
}

void ToolOddFilesTest::importRunsNoTriggerOfTheFile()
{
    const QString path = Path(QStringLiteral("lesson.ang"));
    files::CreateFile(path, FileKind::Vocabulary, Words(3));
    // If run, "wipe" would delete every other row after each insert and log it. "refuse" would
    // abort the insert of "dog".
    testsupport::ExecSql(
        path,
        {QStringLiteral("CREATE TABLE log (x)"),
         QStringLiteral("CREATE TRIGGER wipe AFTER INSERT ON Anglictina BEGIN "
                        "DELETE FROM Anglictina WHERE rowid <> new.rowid; INSERT INTO log VALUES (1); END"),
         QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON Anglictina WHEN new.Anglicky = 'dog' BEGIN "
                        "SELECT RAISE(ABORT, 'the file says no'); END")});
    testsupport::WriteFile(Path(QStringLiteral("more.csv")), "cat,mačka\ndog,pes\n");

    const testsupport::ToolResult result = testsupport::RunTool({"import", "lesson.ang", "more.csv"}, dir_->path());
    QCOMPARE(result.err, QString());
    QCOMPARE(result.exitCode, tools::kExitSuccess);
    // 3 + 2 = 5 rows: neither trigger deleted anything or blocked "dog".
    QCOMPARE(testsupport::ColumnValues(path, QLatin1String(kCountWords)), QVariantList{5});
    // An empty log shows "wipe" never ran.
    QCOMPARE(testsupport::ColumnValues(path, QStringLiteral("SELECT count(*) FROM log")), QVariantList{0});
}

void ToolOddFilesTest::aFileSizeLimitIsAFailedWrite_data()
{
    QTest::addColumn<QList<QByteArray>>("arguments");
    QTest::addColumn<QByteArray>("error");
    QTest::addColumn<QList<QByteArray>>("entries");
    // The failed create leaves no new.ang behind.
    QTest::newRow("create") << QList<QByteArray>{"create", "vocabulary", "new.ang", "words.csv"}
                            << QByteArray("dbtool: new.ang: cannot be written: ")
                            << QList<QByteArray>{"lesson.ang", "words.csv"};
    QTest::newRow("import") << QList<QByteArray>{"import", "lesson.ang", "words.csv"}
                            << QByteArray("dbtool: lesson.ang: row ") << QList<QByteArray>{"lesson.ang", "words.csv"};
    QTest::newRow("export") << QList<QByteArray>{"export", "lesson.ang", "out.csv"}
                            << QByteArray("dbtool: out.csv: cannot be written: File too large\n")
                            << QList<QByteArray>{"lesson.ang", "words.csv"};
}

void ToolOddFilesTest::aFileSizeLimitIsAFailedWrite()
{
    QFETCH(QList<QByteArray>, arguments);
    QFETCH(QByteArray, error);
    QFETCH(QList<QByteArray>, entries);
    // 1500 pairs put lesson.ang above the 8 KiB limit.
    files::CreateFile(Path(QStringLiteral("lesson.ang")), FileKind::Vocabulary, Words(1500));
    QByteArray csv;
    for (int i = 0; i < 1500; ++i)
        csv += QStringLiteral("more %1,viac %1\n").arg(i).toUtf8();
    testsupport::WriteFile(Path(QStringLiteral("words.csv")), csv);
    const QByteArray before = Bytes(QStringLiteral("lesson.ang"));
    // The limit lies below the size of every file the command would write, and the signal the system
    // sends past it is left to end the tool unless the tool ignores it.
    constexpr qint64 limit = 8 * 1024;
    // Checks that the limit truly lies below both the lesson and the words file.
    QVERIFY(before.size() > limit && csv.size() > limit);

    const testsupport::ToolBytes result = testsupport::RunToolOnBytes(
        arguments, dir_->path(), {}, [](QProcess& process) { testsupport::LimitFileSizeOnly(process, limit); });
    // Matched as a prefix, so the create and import rows leave the system's wording after it open.
    QVERIFY2(result.err.startsWith(error), result.err.constData());
    QCOMPARE(result.exitCode, tools::kExitFailure);
    QCOMPARE(Entries(), entries);
    // Even the import row leaves the lesson byte for byte as it was, so no part of the import was
    // kept.
    QCOMPARE(Bytes(QStringLiteral("lesson.ang")), before);
}

void ToolOddFilesTest::exportClearsTheLeftoversOfAKilledExport()
{
    files::CreateFile(Path(QStringLiteral("lesson.ang")), FileKind::Vocabulary, Words(2));
    // Left by an export that was killed; another export of the same output is writing the locked one;
    // a file of the user's own and another output's leftover are not this export's to remove.
    testsupport::WriteFile(Path(QStringLiteral(".out.csv.Ab12Cd.part")), "Anglicky,Cesky\nhalf a ro");
    testsupport::WriteFile(Path(QStringLiteral(".out.csv.Hh22hh.part")), "Anglicky,Cesky\n");
    testsupport::WriteFile(Path(QStringLiteral(".out.csv.backup")), "mine");
    testsupport::WriteFile(Path(QStringLiteral(".other.csv.Xx11xx.part")), "other");
    // O_CLOEXEC keeps the descriptor out of the tool's process, so only this test holds the lock.
    const int running =
        ::open(QFile::encodeName(Path(QStringLiteral(".out.csv.Hh22hh.part"))).constData(), O_RDONLY | O_CLOEXEC);
    QVERIFY(running >= 0);
    // LOCK_NB makes the test fail at once instead of waiting if the file is already locked.
    QVERIFY(::flock(running, LOCK_EX | LOCK_NB) == 0);

    const testsupport::ToolResult result = testsupport::RunTool({"export", "lesson.ang", "out.csv"}, dir_->path());
    ::close(running);
    QCOMPARE(result.err, QString());
    QCOMPARE(result.exitCode, tools::kExitSuccess);
    // Only ".out.csv.Ab12Cd.part" is gone. The locked part file, the user's backup and the other
    // output's leftover stay, and this export leaves no part file of its own.
    QCOMPARE(Entries(),
             (QList<QByteArray>{".other.csv.Xx11xx.part", ".out.csv.Hh22hh.part", ".out.csv.backup", "lesson.ang",
                                "out.csv"}));
}

void ToolOddFilesTest::aReadOnlyMedium_data()
{
    QTest::addColumn<bool>("writeAhead");  // else a change cut off by a crash, with its journal
    QTest::addColumn<QString>("error");
    QTest::newRow("a write-ahead file")
        << true
        << QStringLiteral(
               "dbtool: wal.ang: is a database in write-ahead (WAL) mode, which cannot be read where it "
               "cannot be written; open it once where it can be written\n");
    QTest::newRow("a change cut off")
        << false
        << QStringLiteral(
               "dbtool: wal.ang: holds a change that was cut off (by a crash or a power cut); the file is "
               "not lost: the change is undone when it is opened once where it can be written\n");
}

void ToolOddFilesTest::aReadOnlyMedium()
{
    QFETCH(bool, writeAhead);
    QFETCH(QString, error);
    // A folder of its own, so only it is mounted read only and whole.ang stays outside.
    QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("medium")));
    const QString path = Path(QStringLiteral("medium/wal.ang"));
    if (writeAhead) {
        // The database is switched to WAL mode.
        testsupport::ExecSql(
            path,
            {QStringLiteral("PRAGMA journal_mode = WAL"), QStringLiteral("CREATE TABLE Anglictina (Anglicky, Cesky)"),
             QStringLiteral("INSERT INTO Anglictina VALUES ('cat', 'mačka')")});
        // After ExecSql has finished, no -wal or -shm file remains. The mode is recorded only in
        // the database file itself.
        QCOMPARE(QDir(Path(QStringLiteral("medium"))).entryList(QDir::Files), QStringList{"wal.ang"});
    } else {
        // As in anInterruptedImportIsUndoneAndAnswered, a half-written copy is taken while the
        // insert is still open, together with its journal.
        const QString whole = Path(QStringLiteral("whole.ang"));
        testsupport::ExecSql(whole,
                             {QStringLiteral("CREATE TABLE Anglictina (Anglicky, Cesky)"),
                              QStringLiteral("INSERT INTO Anglictina VALUES ('cat', 'mačka')")});
        const testsupport::LockedFile importing(
            whole,
            {QStringLiteral("PRAGMA cache_size = 1"),
             QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                            "INSERT INTO Anglictina SELECT 'w' || i, 's' || i FROM n")});
        QVERIFY(QFile::copy(whole, path));
        QVERIFY(QFile::copy(whole + QStringLiteral("-journal"), path + QStringLiteral("-journal")));
    }
    const QByteArray before = Bytes(QStringLiteral("medium/wal.ang"));

    // The folder mounted read only in a namespace of the tool's own, as a CD or a locked USB stick is.
    QProcess process;
    process.setWorkingDirectory(Path(QStringLiteral("medium")));
    // "-rm" gives the shell a user namespace in which it acts as root and a mount namespace of its
    // own. The bind mount makes the folder read only there, and a failed mount exits with 77. "cd
    // $PWD" re-enters the folder so the tool sees the read-only mount. "$0" is the tool path
    // passed after the script.
    process.start(
        QStringLiteral("unshare"),
        {QStringLiteral("-rm"), QStringLiteral("sh"), QStringLiteral("-c"),
         QStringLiteral("mount --bind -o ro . . 2>/dev/null || exit 77; cd \"$PWD\" && exec \"$0\" info wal.ang"),
         testsupport::ToolPath()});
    if (!process.waitForStarted())
        QSKIP("unshare cannot be run here");
    QVERIFY(process.waitForFinished(60000));
    const QString err = QString::fromUtf8(process.readAllStandardError());
    // Exit 77 means the mount failed; an error starting with "unshare" means the namespaces could
    // not be made. Either way the read-only case cannot be tested here.
    if (process.exitCode() == 77 || err.startsWith(u"unshare"))
        QSKIP("a read-only folder cannot be mounted here (no user namespaces)");
    QCOMPARE(err, error);
    QCOMPARE(process.exitCode(), tools::kExitFailure);
    // Read only or not, the tool must leave the file byte for byte as it was.
    QCOMPARE(Bytes(QStringLiteral("medium/wal.ang")), before);
}

QTEST_GUILESS_MAIN(ToolOddFilesTest)
#include "test_tool_oddfiles.moc"
