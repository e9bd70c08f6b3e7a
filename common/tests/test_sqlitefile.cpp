// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The one connection to a file: the SQL a file carries never runs on our writes, and odd files (a pipe,
// a change cut off by a crash) are answered instead of waited on or called no database.
#include "common/DataControl.h"
#include "common/DataError.h"
#include "common/SqliteFile.h"
#include "files/WordFiles.h"
#include "tests/support/SqlFixtures.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using common::FileAccess;
using common::SqliteFile;
using common::schema::FileKind;

class SqliteFileTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void triggersNeverFire_data();
    void triggersNeverFire();
    void aPipeIsNoDatabase();
    void anInterruptedChangeIsUndoneOnReading();

private:
    QString Path(const QString& name) const { return dir_->filePath(name); }

    std::unique_ptr<QTemporaryDir> dir_;
};

void SqliteFileTest::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

void SqliteFileTest::triggersNeverFire_data()
{
    QTest::addColumn<FileKind>("kind");
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<QString>("write");  // changes the first row, or adds one
    QTest::addColumn<QString>("count");  // the rows the write leaves
    QTest::addColumn<qlonglong>("rows");
    // clang-format off
    QTest::newRow("lesson: an edit deletes the others")
        << FileKind::Vocabulary
        << "CREATE TRIGGER t AFTER UPDATE ON Anglictina BEGIN DELETE FROM Anglictina WHERE rowid <> new.rowid; END"
        << "UPDATE Anglictina SET Cesky = 'dom' WHERE rowid = 1" << "SELECT count(*) FROM Anglictina" << 3LL;
    QTest::newRow("lesson: an edit is refused with the file's words")
        << FileKind::Vocabulary
        << "CREATE TRIGGER t BEFORE UPDATE ON Anglictina BEGIN SELECT RAISE(ABORT, 'zapisal som niečo'); END"
        << "UPDATE Anglictina SET Cesky = 'dom' WHERE rowid = 1" << "SELECT count(*) FROM Anglictina" << 3LL;
    QTest::newRow("hangman: an edit empties the table")
        << FileKind::Hangman
        << "CREATE TRIGGER t AFTER UPDATE ON zamestnanci BEGIN DELETE FROM zamestnanci; END"
        << "UPDATE zamestnanci SET \"6\" = 'zviera' WHERE rowid = 1" << "SELECT count(*) FROM zamestnanci" << 3LL;
    QTest::newRow("dictionary: a new row writes elsewhere")
        << FileKind::Dictionary
        << "CREATE TRIGGER t AFTER INSERT ON Anglictina BEGIN INSERT INTO Anglictina (Anglicky, Cesky) "
           "SELECT Anglicky, Cesky FROM Anglictina; END"
        << "INSERT INTO Anglictina (Anglicky, Cesky) VALUES ('house', 'dom')" << "SELECT count(*) FROM Anglictina"
        << 4LL;
    // clang-format on
}

void SqliteFileTest::triggersNeverFire()
{
    QFETCH(FileKind, kind);
    QFETCH(QString, trigger);
    QFETCH(QString, write);
    QFETCH(QString, count);
    QFETCH(qlonglong, rows);
    const QString path = Path(QStringLiteral("file"));
    QList<QVariantList> pairs;
    for (const char* word : {"cat", "dog", "cow"})
        pairs << QVariantList{QString::fromLatin1(word), QStringLiteral("zviera")};
    files::CreateFile(path, kind, pairs);
    testsupport::ExecSql(path, {trigger});

    SqliteFile file(path, FileAccess::Write, QStringLiteral("test"), &common::SlovakFileWording);
    QSqlQuery query(file.Db());
    QVERIFY2(query.exec(write), qPrintable(query.lastError().text()));
    QCOMPARE(query.numRowsAffected(), 1);
    QVERIFY(query.exec(count) && query.next());
    QCOMPARE(query.value(0).toLongLong(), rows);
    // The trigger is still in the file: nothing of the file was changed besides the write.
    QVERIFY(query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'trigger'")) && query.next());
    QCOMPARE(query.value(0).toInt(), 1);
}

void SqliteFileTest::aPipeIsNoDatabase()
{
    const QString path = Path(QStringLiteral("pipe.ang"));
    QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    // Opening a pipe for reading would wait for a writer; the answer must come at once.
    for (const FileAccess access : {FileAccess::Read, FileAccess::Write, FileAccess::AsAllowed}) {
        try {
            SqliteFile file(path, access, QStringLiteral("test"), &common::SlovakFileWording);
            QFAIL("a pipe was opened as a database");
        } catch (const common::DataError& error) {
            QCOMPARE(error.message(),
                     QStringLiteral("„%1“ nie je obyčajný súbor (je to rúra alebo zariadenie), nie "
                                    "je to databáza.")
                         .arg(path));
        }
    }
}

void SqliteFileTest::anInterruptedChangeIsUndoneOnReading()
{
    const QString path = Path(QStringLiteral("lesson.ang"));
    files::CreateFile(path, FileKind::Vocabulary, {{QStringLiteral("cat"), QStringLiteral("mačka")}});
    QFile original(path);
    QVERIFY(original.open(QIODevice::ReadOnly));
    const QByteArray before = original.readAll();
    original.close();
    // A change cut off in the middle: its journal holds the file as it was, the file half of the change.
    // Copies of both, taken while a writer holds them, are what a power cut leaves.
    {
        SqliteFile writer(path, FileAccess::Write, QStringLiteral("writer"), &common::SlovakFileWording);
        QSqlQuery query(writer.Db());
        QVERIFY(query.exec(QStringLiteral("PRAGMA cache_size = 1")));
        QVERIFY(writer.Db().transaction());
        QVERIFY(
            query.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                                      "INSERT INTO Anglictina (Anglicky, Cesky) SELECT 'w' || i, 's' || i FROM n")));
        QVERIFY(QFile::exists(path + QStringLiteral("-journal")));
        QVERIFY(QFile::copy(path, Path(QStringLiteral("cut.ang"))));
        QVERIFY(QFile::copy(path + QStringLiteral("-journal"), Path(QStringLiteral("cut.ang-journal"))));
        QVERIFY(writer.Db().rollback());
    }
    const QString cut = Path(QStringLiteral("cut.ang"));
    QFile damaged(cut);
    QVERIFY(damaged.open(QIODevice::ReadOnly));
    QVERIFY(damaged.readAll() != before);
    damaged.close();

    SqliteFile reader(cut, FileAccess::Read, QStringLiteral("reader"), &common::SlovakFileWording);
    QCOMPARE(reader.CountRows(QStringLiteral("Anglictina")), 1);
    QVERIFY(!QFile::exists(cut + QStringLiteral("-journal")));
}

QTEST_GUILESS_MAIN(SqliteFileTest)
#include "test_sqlitefile.moc"
