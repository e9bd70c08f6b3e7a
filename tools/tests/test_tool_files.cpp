// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The database tool where files fight back: full disks, a full standard output, and file names that
// are not UTF-8. A failure is exit status 1 with the system's reason, and the files stay as they were.
#include "files/WordFiles.h"
#include "tests/support/DbTool.h"
#include "tests/support/FullDisk.h"
#include "tests/support/NativeFiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <cerrno>

using common::schema::FileKind;
using Result = testsupport::ToolBytes;

namespace {

// Enough rows that their text fills more than any buffer on the way.
QList<QVariantList> ManyWords(int count)
{
    // Rows like "word 7", "slovo 7"; 20000 of them give an output of several hundred KiB.
    QList<QVariantList> rows;
    for (int i = 0; i < count; ++i)
        rows << QVariantList{QStringLiteral("word %1").arg(i), QStringLiteral("slovo %1").arg(i)};
    return rows;
}

}  // namespace

class ToolFilesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init();

    void exportOnAFullDisk_data();
    void exportOnAFullDisk();
    void exportOnARealFullDisk();
    void fullStandardOutput_data();
    void fullStandardOutput();
    void namesThatAreNotUtf8();

private:
    // Names are raw bytes turned into native paths, so a name that is not UTF-8 reaches the file
    // system unchanged.
    QByteArray Bytes(const QByteArray& name) const { return testsupport::ReadNative(dir_->Native(name)); }
    void Write(const QByteArray& name, const QByteArray& content)
    {
        QVERIFY(testsupport::WriteNative(dir_->Native(name), content));
    }
    // Lists a folder as raw byte names, to compare a whole folder before and after a run.
    QList<QByteArray> Entries(const QByteArray& folder = ".") const
    {
        return testsupport::NativeEntries(dir_->Native(folder));
    }

    std::unique_ptr<testsupport::TemporaryFolder> dir_;
};

void ToolFilesTest::init()
{
    dir_ = std::make_unique<testsupport::TemporaryFolder>();
    QVERIFY(dir_->isValid());
}

void ToolFilesTest::exportOnAFullDisk_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("replacing");
    QTest::newRow("a few rows, a new output") << 2 << false;
    QTest::newRow("a few rows over an old output") << 2 << true;
    // 20000 rows, so the export is written through several buffer fills before failing.
    QTest::newRow("many rows over an old output") << 20000 << true;
}

void ToolFilesTest::exportOnAFullDisk()
{
    QFETCH(int, rows);
    QFETCH(bool, replacing);
    files::CreateFile(dir_->filePath(QStringLiteral("lesson.ang")), FileKind::Vocabulary, ManyWords(rows));
    if (replacing)
        Write("lesson.csv", "old,export\n");
    // Taken after any old output is written, so an equal listing afterwards means no work file was
    // left behind.
    const QList<QByteArray> before = Entries();

    const Result result =
        testsupport::RunToolOnBytes({"export", "lesson.ang", "lesson.csv", "--force"}, dir_->path(), {},
                                    [](QProcess& process) { testsupport::LimitFileSize(process, 0); });
    QCOMPARE(result.exitCode, 1);
    // The reason comes from qt_error_string, so it matches the system's wording for EFBIG.
    QCOMPARE(result.err, "dbtool: lesson.csv: cannot be written: " + qt_error_string(EFBIG).toUtf8() + '\n');
    QCOMPARE(Entries(), before);
    if (replacing)
        QCOMPARE(Bytes("lesson.csv"), QByteArray("old,export\n"));
}

void ToolFilesTest::exportOnARealFullDisk()
{
    QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("small")));
    // 64 << 10 is 65536 bytes. 5000 rows of about 20 bytes each, roughly 100 KB, cannot fit. The
    // test is skipped where such a file system cannot be mounted.
    const testsupport::SmallFileSystem disk(dir_->filePath(QStringLiteral("small")), 64 << 10);
    if (!disk.IsMounted())
        QSKIP(qPrintable(disk.Problem()));
    files::CreateFile(dir_->filePath(QStringLiteral("lesson.ang")), FileKind::Vocabulary, ManyWords(5000));
    Write("small/lesson.csv", "old,export\n");

    const Result result =
        testsupport::RunToolOnBytes({"export", "lesson.ang", "small/lesson.csv", "--force"}, dir_->path());
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(result.err, QByteArray("dbtool: small/lesson.csv: cannot be written: No space left on device\n"));
    QCOMPARE(Bytes("small/lesson.csv"), QByteArray("old,export\n"));
    // Nothing but the old export is left in the small file system.
    QCOMPARE(Entries("small"), QList<QByteArray>{"lesson.csv"});
}

void ToolFilesTest::fullStandardOutput_data()
{
    QTest::addColumn<QList<QByteArray>>("arguments");
    QTest::newRow("export of a few rows") << QList<QByteArray>{"export", "few.ang"};
    // "-" names standard output explicitly; the few-row case relies on it being the default.
    QTest::newRow("export of many rows to -") << QList<QByteArray>{"export", "many.ang", "-"};
    QTest::newRow("info") << QList<QByteArray>{"info", "few.ang"};
    QTest::newRow("help") << QList<QByteArray>{"--help"};
}

void ToolFilesTest::fullStandardOutput()
{
    QFETCH(QList<QByteArray>, arguments);
    files::CreateFile(dir_->filePath(QStringLiteral("few.ang")), FileKind::Vocabulary, ManyWords(2));
    files::CreateFile(dir_->filePath(QStringLiteral("many.ang")), FileKind::Vocabulary, ManyWords(20000));
    const Result result = testsupport::RunToolOnBytes(arguments, dir_->path(), {}, [](QProcess& process) {
        // Every write to /dev/full fails with ENOSPC.
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
    });
    QCOMPARE(result.exitCode, 1);
    // With no file to name, the message names "standard output".
    QCOMPARE(result.err, "dbtool: standard output: cannot be written: " + qt_error_string(ENOSPC).toUtf8() + '\n');
}

void ToolFilesTest::namesThatAreNotUtf8()
{
    // Names as an old Windows archive leaves them: Windows-1250 bytes.
    Write("slov\xe1.csv", "Anglicky,Cesky\ndog,pes\n");
    // The byte values are not valid UTF-8 on their own, so the names cannot be read as text.
    Result result = testsupport::RunToolOnBytes({"create", "vocabulary", "star\xfd.ang", "slov\xe1.csv"}, dir_->path());
    QCOMPARE(result.exitCode, 0);
    // The first CSV row names the columns and is skipped, which leaves 1 row.
    QCOMPARE(result.out,
             QByteArray("star\xfd.ang: vocabulary file made with 1 rows\n"
                        "the first row names the columns and is not a word pair\n"));
    QCOMPARE(Entries(), (QList<QByteArray>{"slov\xe1.csv", "star\xfd.ang"}));

    // The third argument is the standard input read for "-"; the word itself is UTF-8.
    result = testsupport::RunToolOnBytes({"import", "star\xfd.ang", "-"}, dir_->path(), "cat,ma\xc4\x8dka\n");
    QCOMPARE(result.exitCode, 0);
    // "--" ends the options, so the next argument is read as a file name.
    result = testsupport::RunToolOnBytes({"info", "--", "star\xfd.ang"}, dir_->path());
    QCOMPARE(result.exitCode, 0);
    // 2 rows: the row from the CSV file and the one imported.
    QVERIFY2(result.out.contains("table Anglictina: 2 rows"), result.out.constData());

    result = testsupport::RunToolOnBytes({"export", "star\xfd.ang", "v\xfdpis.csv"}, dir_->path());
    QCOMPARE(result.exitCode, 0);
    // The export starts with the column names, then the rows in the order they were added.
    QCOMPARE(Bytes("v\xfdpis.csv"), QByteArray("Anglicky,Cesky\ndog,pes\ncat,ma\xc4\x8dka\n"));

    // A message names the file as it was given.
    result = testsupport::RunToolOnBytes({"info", "chyba\xfd.ang"}, dir_->path());
    QCOMPARE(result.exitCode, 1);
    // The name is given back byte for byte.
    QCOMPARE(result.err, QByteArray("dbtool: chyba\xfd.ang: no such file\n"));

    // A dictation names its sound files in the database, as text that Lexora must find again.
    Write("vety.txt", "Hello.\n");
    result = testsupport::RunToolOnBytes({"dictation", "dikt\xe1t.dat", "vety.txt"}, dir_->path());
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(result.err,
             QByteArray("dbtool: dikt\xe1t.dat: the database names its sound files as text, so this "
                        "name must be UTF-8; choose another\n"));
    // The refusal comes before any work, so no sound folder named after the database is made.
    QVERIFY(!Entries().contains("dikt\xe1t"));
}

QTEST_GUILESS_MAIN(ToolFilesTest)
#include "test_tool_files.moc"
