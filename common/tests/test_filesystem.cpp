// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// File names as the system's bytes, and files written whole or not at all, on full disks too.
#include "common/FileSystem.h"
#include "tests/support/FullDisk.h"
#include "tests/support/NativeFiles.h"
#include "tests/support/OrdinaryUser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

using common::DecodeFileName;
using common::EncodeFileName;
using common::Readers;
using common::WriteWholeFile;
using testsupport::OrdinaryUser;
using testsupport::ReadNative;
using testsupport::TemporaryFolder;
using testsupport::WriteNative;

namespace {

// Keeps the permission bits together with setuid, setgid and sticky; a path that cannot be stat'ed
// gives 0.
mode_t Mode(const QByteArray& path)
{
    struct stat status {};
    return ::stat(path.constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

// Lists the folder's entries as the system's raw bytes, so names that are not valid UTF-8 compare
// exactly.
QList<QByteArray> Entries(const TemporaryFolder& dir)
{
    return testsupport::NativeEntries(QFile::encodeName(dir.path()));
}

}  // namespace

class FileSystemTest : public QObject {
    Q_OBJECT

private slots:
    void namesKeepEveryByte_data();
    void namesKeepEveryByte();
    void textIsEncodedAsUtf8();
    void filesWithNonUtf8NamesAreReachable();
    void sqliteOpensTheNameGiven_data();
    void sqliteOpensTheNameGiven();

    void writesAndReplaces();
    void fileBesideTakesTheTargetsName();
    void keepsOrNarrowsWhoMayRead();
    void writesThroughASymbolicLink();
    void refusals_data();
    void refusals();
    void fullDiskKeepsTheOldFile_data();
    void fullDiskKeepsTheOldFile();
    void realFullDiskGivesTheSystemsReason();
};

// Each row gives raw name bytes and whether they are valid UTF-8; the invalid rows cover stray,
// cut, overlong, surrogate, too large and never-valid bytes.
void FileSystemTest::namesKeepEveryByte_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("utf8");
    QTest::newRow("ascii") << QByteArray("lekcia1.ang") << true;
    QTest::newRow("Slovak in UTF-8") << QByteArray("sl\xc3\xb4vka \xc4\x8d.ang") << true;
    QTest::newRow("four-byte character") << QByteArray("\xf0\x9f\x98\x80.txt") << true;
    QTest::newRow("byte-order mark first") << QByteArray("\xef\xbb\xbf\xdf\xbb.ang") << true;
    QTest::newRow("byte-order mark alone") << QByteArray("\xef\xbb\xbf") << true;
    QTest::newRow("byte-order mark before Windows-1250") << QByteArray("\xef\xbb\xbfstar\xfd") << false;
    QTest::newRow("Windows-1250") << QByteArray("star\xfd.ang") << false;
    QTest::newRow("Windows-1250 before UTF-8") << QByteArray("\x9a\xc3\xa1l") << false;
    QTest::newRow("lone continuation byte") << QByteArray("a\x80z") << false;
    QTest::newRow("cut short at the end") << QByteArray("ab\xc4") << false;
    QTest::newRow("cut short by ascii") << QByteArray("\xe2\x82z") << false;
    QTest::newRow("overlong slash") << QByteArray("\xc0\xaf") << false;
    QTest::newRow("encoded surrogate") << QByteArray("\xed\xa0\x80") << false;
    QTest::newRow("past U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << false;
    QTest::newRow("bytes that start nothing") << QByteArray("\xf8\xfe\xff") << false;
}

void FileSystemTest::namesKeepEveryByte()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, utf8);
    const QString name = DecodeFileName(bytes);
    // Every row, valid or not, must come back byte for byte; star\xfd.ang, for example, is not
    // UTF-8, yet encoding its decoded name gives the same nine bytes.
    QCOMPARE(EncodeFileName(name), bytes);
    // UTF-8 names are their text, even one that starts with a byte-order mark.
    QCOMPARE(name.toUtf8() == bytes, utf8);
    // No byte may turn into U+FFFD, since that character could not be turned back into the byte it
    // replaced.
    QVERIFY(!name.contains(QChar::ReplacementCharacter));
}

void FileSystemTest::textIsEncodedAsUtf8()
{
    // U+10080 is written with the same low surrogate as the byte 0x80; paired, it stays a character.
    const QString text = QStringLiteral("Čaj ") + QString::fromUcs4(U"\U00010080");
    // Text from the user must go both ways as plain UTF-8, so a real surrogate pair is never read
    // as a kept raw byte.
    QCOMPARE(EncodeFileName(text), text.toUtf8());
    QCOMPARE(DecodeFileName(text.toUtf8()), text);
}

void FileSystemTest::filesWithNonUtf8NamesAreReachable()
{
    TemporaryFolder dir;
    // The file is made with a native call, so only the decoded name links it to the common
    // functions.
    const QByteArray old = dir.Native("star\xfd.ang");
    QVERIFY(WriteNative(old, "old words"));
    QVERIFY(common::PathExists(DecodeFileName(old)));
    // A name that differs by one undecodable byte must not reach the same file.
    QVERIFY(!common::PathExists(DecodeFileName(dir.Native("star\xfe.ang"))));
    QCOMPARE(ReadNative(old), QByteArray("old words"));

    const QByteArray made = dir.Native("nov\xe1.csv");
    QString reason;
    QVERIFY2(WriteWholeFile(DecodeFileName(made), "new words", &reason), qPrintable(reason));
    QCOMPARE(ReadNative(made), QByteArray("new words"));
    // Both files exist under exactly the bytes given, with nothing else in the folder.
    QCOMPARE(Entries(dir), (QList<QByteArray>{"nov\xe1.csv", "star\xfd.ang"}));

    QFile missing;
    QVERIFY(!common::OpenForReading(missing, DecodeFileName(dir.Native("star\xfe.ang")), &reason));
    // The reason given is the system's own text for ENOENT.
    QCOMPARE(reason, qt_error_string(ENOENT));
}

void FileSystemTest::sqliteOpensTheNameGiven_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("relative");
    QTest::newRow("Windows-1250") << QByteArray("star\xfd.ang") << false;
    QTest::newRow("Windows-1250, relative") << QByteArray("star\xfd.ang") << true;
    // The URI characters must be escaped by SqliteUri so that they stay part of the file name, not
    // a query, fragment or percent escape.
    QTest::newRow("URI characters") << QByteArray("a?b#c%41 d.ang") << false;
    QTest::newRow("UTF-8, relative") << QByteArray("sl\xc3\xb4vka.ang") << true;
    // Passed as a path, :memory: must make a file of that name, not a database held in memory.
    QTest::newRow("in-memory name, relative") << QByteArray(":memory:") << true;
    QTest::newRow("byte-order mark, relative") << QByteArray("\xef\xbb\xbf\xdf\xbb.ang") << true;
}

void FileSystemTest::sqliteOpensTheNameGiven()
{
    QFETCH(QByteArray, name);
    QFETCH(bool, relative);
    TemporaryFolder dir;
    const QString previous = QDir::currentPath();
    // Relative names resolve against the current folder, so it is moved into the temporary folder
    // and restored before the checks.
    QVERIFY(QDir::setCurrent(dir.path()));
    const QString path = DecodeFileName(relative ? name : dir.Native(name));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("uri"));
        db.setDatabaseName(common::SqliteUri(path, QStringLiteral("mode=rwc")));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI"));
        QVERIFY2(db.open(), qPrintable(db.lastError().text()));
        QSqlQuery query(db);
        QVERIFY2(query.exec(QStringLiteral("CREATE TABLE t (x)")), qPrintable(query.lastError().text()));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("uri"));
    QVERIFY(QDir::setCurrent(previous));
    // Exactly one entry with the given bytes, so no escaped or altered name was created beside it.
    QCOMPARE(Entries(dir), QList<QByteArray>{name});
    // The header bytes show that SQLite wrote a real database file there.
    QVERIFY(ReadNative(dir.Native(name)).startsWith("SQLite format 3"));
}

void FileSystemTest::writesAndReplaces()
{
    TemporaryFolder dir;
    const QString path = dir.filePath(QStringLiteral("setup.dll"));
    QString reason;
    // The line ends are stored as they are, with nothing converted.
    QVERIFY2(WriteWholeFile(path, "1\r\n3\r\n\r\n", &reason), qPrintable(reason));
    QCOMPARE(ReadNative(QFile::encodeName(path)), QByteArray("1\r\n3\r\n\r\n"));
    // 3 << 20 is 3,145,728 bytes.
    const QByteArray large(3 << 20, 'x');  // larger than any buffer on the way
    QVERIFY2(WriteWholeFile(path, large, &reason), qPrintable(reason));
    QCOMPARE(ReadNative(QFile::encodeName(path)), large);
    // Empty content truncates the existing file to zero bytes.
    QVERIFY2(WriteWholeFile(path, QByteArray(), &reason), qPrintable(reason));
    QCOMPARE(QFileInfo(path).size(), 0);
    // No temporary file is left beside the target after the three writes.
    QCOMPARE(Entries(dir), QList<QByteArray>{"setup.dll"});
}

// A file made beside a target takes its name without replacing the file there, or replacing it when told.
void FileSystemTest::fileBesideTakesTheTargetsName()
{
    TemporaryFolder dir;
    const QString path = dir.filePath(QStringLiteral("lekcia.ang"));
    QString reason;
    {
        // The file made beside the target lives only inside this block.
        common::FileBeside first(path);
        QVERIFY2(first.Create(&reason), qPrintable(reason));
        QVERIFY(WriteNative(QFile::encodeName(first.Name()), "first"));
        QVERIFY2(first.MoveToTarget(&reason), qPrintable(reason));
    }
    QCOMPARE(ReadNative(QFile::encodeName(path)), QByteArray("first"));
    {
        common::FileBeside second(path);
        QVERIFY2(second.Create(&reason), qPrintable(reason));
        QVERIFY(WriteNative(QFile::encodeName(second.Name()), "second"));
        // MoveToTarget fails when the target already exists and leaves the existing target's
        // content as it was.
        QVERIFY(!second.MoveToTarget(&reason));
        QCOMPARE(ReadNative(QFile::encodeName(path)), QByteArray("first"));
    }
    QCOMPARE(Entries(dir), QList<QByteArray>{"lekcia.ang"});  // the one not moved is gone
    {
        common::FileBeside third(path);
        QVERIFY2(third.Create(&reason), qPrintable(reason));
        QVERIFY(WriteNative(QFile::encodeName(third.Name()), "third"));
        // ReplaceTarget overwrites the existing target.
        QVERIFY2(third.ReplaceTarget(&reason), qPrintable(reason));
    }
    QCOMPARE(ReadNative(QFile::encodeName(path)), QByteArray("third"));
    QCOMPARE(Entries(dir), QList<QByteArray>{"lekcia.ang"});
}

void FileSystemTest::keepsOrNarrowsWhoMayRead()
{
    TemporaryFolder dir;
    const QByteArray shared = dir.Native("shared.csv");
    QVERIFY(WriteNative(shared, "old", 0640));
    // The explicit chmod sets the mode the umask may have narrowed when the file was made.
    QVERIFY(::chmod(shared.constData(), 0640) == 0);
    QString reason;
    QVERIFY2(WriteWholeFile(DecodeFileName(shared), "new", &reason), qPrintable(reason));
    // Rewriting keeps the group's read permission of the old file.
    QCOMPARE(Mode(shared), mode_t(0640));

    const QByteArray secret = dir.Native("trainer.conf");
    QVERIFY(WriteNative(secret, "old", 0644));
    QVERIFY(::chmod(secret.constData(), 0644) == 0);
    QVERIFY2(WriteWholeFile(DecodeFileName(secret), "new", &reason, Readers::OwnerOnly), qPrintable(reason));
    // OwnerOnly narrows an existing 0644 file to 0600.
    QCOMPARE(Mode(secret), mode_t(0600));
    const QByteArray newSecret = dir.Native("new.conf");
    QVERIFY2(WriteWholeFile(DecodeFileName(newSecret), "new", &reason, Readers::OwnerOnly), qPrintable(reason));
    // OwnerOnly also gives a newly made file 0600.
    QCOMPARE(Mode(newSecret), mode_t(0600));

    // With umask 022 a new file without OwnerOnly gets 0644, and the old umask is restored
    // straight after the write.
    const mode_t mask = ::umask(022);
    QVERIFY2(WriteWholeFile(dir.filePath(QStringLiteral("fresh.csv")), "new", &reason), qPrintable(reason));
    ::umask(mask);
    QCOMPARE(Mode(dir.Native("fresh.csv")), mode_t(0644));
}

void FileSystemTest::writesThroughASymbolicLink()
{
    TemporaryFolder dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("real")));
    QVERIFY(WriteNative(dir.Native("real/setup.dll"), "old"));
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("real/setup.dll")), dir.filePath(QStringLiteral("setup.dll"))));
    QString reason;
    QVERIFY2(WriteWholeFile(dir.filePath(QStringLiteral("setup.dll")), "new", &reason), qPrintable(reason));
    // The link stays a link, and the new content lands in the file it points to.
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("setup.dll"))).isSymLink());
    QCOMPARE(ReadNative(dir.Native("real/setup.dll")), QByteArray("new"));
    // Hidden files are listed too, so a leftover temporary there would show.
    QCOMPARE(QDir(dir.filePath(QStringLiteral("real"))).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("setup.dll")});
}

void FileSystemTest::refusals_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    // Each expected reason is the system's text for the errno.
    QTest::newRow("a folder in its place") << "folder" << qt_error_string(EISDIR);
    QTest::newRow("no such folder") << "missing/setup.dll" << qt_error_string(ENOENT);
    QTest::newRow("a read-only file") << "read-only.csv" << qt_error_string(EACCES);
}

void FileSystemTest::refusals()
{
    QFETCH(QString, name);
    QFETCH(QString, reason);
    TemporaryFolder dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    QVERIFY(WriteNative(dir.Native("read-only.csv"), "old", 0444));
    const QList<QByteArray> before = Entries(dir);
    QString given;
    {
        // Writing runs as an ordinary user only inside this block, and an empty Problem shows that
        // the switch worked.
        const OrdinaryUser user(dir.path());  // root may write a read-only file
        QVERIFY2(user.Problem().isEmpty(), qPrintable(user.Problem()));
        QVERIFY(!WriteWholeFile(dir.filePath(name), "new", &given));
    }
    QCOMPARE(given, reason);
    // A refused write creates and removes nothing in the folder.
    QCOMPARE(Entries(dir), before);
    QCOMPARE(ReadNative(dir.Native("read-only.csv")), QByteArray("old"));
}

void FileSystemTest::fullDiskKeepsTheOldFile_data()
{
    QTest::addColumn<qint64>("room");
    QTest::addColumn<qint64>("size");
    QTest::newRow("nothing fits") << qint64(0) << qint64(9);
    // 64 << 10 is 65,536 bytes of room for a 1 << 20 write of 1,048,576 bytes, so the write stops
    // partway.
    QTest::newRow("part fits") << qint64(64 << 10) << qint64(1 << 20);
}

void FileSystemTest::fullDiskKeepsTheOldFile()
{
    QFETCH(qint64, room);
    QFETCH(qint64, size);
    TemporaryFolder dir;
    const QString path = dir.filePath(QStringLiteral("setup.dll"));
    QVERIFY(WriteNative(QFile::encodeName(path), "0\r\n4\r\n\r\n"));
    QString reason;
    bool written = true;
    {
        // The size limit holds only inside this block, so the checks after it run without it.
        const testsupport::FileSizeLimit full(room);
        written = WriteWholeFile(path, QByteArray(size, 'x'), &reason);
    }
    QVERIFY(!written);
    // Going over the limit gives the system's text for EFBIG.
    QCOMPARE(reason, qt_error_string(EFBIG));
    // The old content survives a write that failed partway, and no partial file stays beside it.
    QCOMPARE(ReadNative(QFile::encodeName(path)), QByteArray("0\r\n4\r\n\r\n"));
    QCOMPARE(Entries(dir), QList<QByteArray>{"setup.dll"});
}

void FileSystemTest::realFullDiskGivesTheSystemsReason()
{
    TemporaryFolder dir;
    // Mounts a 64 KiB file system on the temporary folder, and the test is skipped with its reason
    // when mounting fails.
    const testsupport::SmallFileSystem disk(dir.path(), 64 << 10);
    if (!disk.IsMounted())
        QSKIP(qPrintable(disk.Problem()));
    const QString path = dir.filePath(QStringLiteral("words.csv"));
    QVERIFY(WriteNative(QFile::encodeName(path), "old"));
    QString reason;
    // A 1 MiB write cannot fit into 64 KiB.
    QVERIFY(!WriteWholeFile(path, QByteArray(1 << 20, 'x'), &reason));
    // The reason is the system's ENOSPC message, passed on unchanged.
    QCOMPARE(reason, QStringLiteral("No space left on device"));
    QCOMPARE(ReadNative(QFile::encodeName(path)), QByteArray("old"));
    QCOMPARE(Entries(dir), QList<QByteArray>{"words.csv"});
}

// No widget is made in this file, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(FileSystemTest)
#include "test_filesystem.moc"
