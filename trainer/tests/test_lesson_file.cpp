// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The lesson file made from a word list: written whole or not at all, replacing a file only when told.
#include "common/DataError.h"
#include "common/FileSystem.h"
#include "files/LessonPassword.h"
#include "files/WordFiles.h"
#include "tests/support/FullDisk.h"
#include "tests/support/NativeFiles.h"
#include "tests/support/OrdinaryUser.h"
#include "trainer/LessonFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

// Exercises trainer::LessonFileFor and trainer::WriteLessonFile from outside. The lesson name is
// the list's path with its last suffix replaced by .ang, and a written lesson is read back through
// files::ReadRows and the password helpers. After each write, the folder is listed with hidden
// files included, so any temporary or leftover file beside the lesson fails the check. In the
// failure cases a file-size limit or a read-only folder makes the write throw common::DataError,
// and the old file's bytes must stay unchanged. The last argument allows replacing: false must
// throw when the file already exists.
const QList<files::LessonPair> kPairs = {{1, QStringLiteral("house"), QStringLiteral("dom")},
                                         {2, QStringLiteral("green"), QStringLiteral("zelený")}};
// The rows files::ReadRows must return for kPairs: only the two words of each pair, in order,
// without the pair's leading number.
const QList<QVariantList> kRows = {{"house", "dom"}, {"green", "zelený"}};
const QList<QVariantList> kOldRows = {{"dog", "pes"}};
// Two thousand pairs of roughly twenty-five characters each give a lesson much larger than
// kFullDiskBytes, so the limited write outgrows the limit.
constexpr int kManyPairs = 2000;
constexpr qint64 kFullDiskBytes = 16 * 1024;  // a few pages of the database, far less than the pairs need

// Whole contents of the file, or an empty array when it cannot be opened, so a missing file never
// equals an earlier non-empty snapshot.
QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class LessonFileTest : public QObject {
    Q_OBJECT

private slots:
    void nameBesideTheList_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("lesson");
        // Only the last suffix is replaced, whatever its case, while the rest of the name keeps
        // its own case and any inner dots, as "trieda 5.b" shows.
        QTest::newRow("csv") << "/skola/lekcia.csv"
                             << "/skola/lekcia.ang";
        QTest::newRow("upper-case suffix") << "/skola/LEKCIA.XLSX"
                                           << "/skola/LEKCIA.ang";
        QTest::newRow("dots in the name") << "/skola/trieda 5.b.ods"
                                          << "/skola/trieda 5.b.ang";
    }
    void nameBesideTheList()
    {
        QFETCH(QString, list);
        QFETCH(QString, lesson);
        QCOMPARE(trainer::LessonFileFor(list), lesson);
    }

    void writesPairsAndPassword_data()
    {
        QTest::addColumn<QString>("password");
        QTest::newRow("without a password") << QString();
        QTest::newRow("with a password") << QStringLiteral("tajné heslo");
    }
    void writesPairsAndPassword()
    {
        QFETCH(QString, password);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("lekcia.ang"));
        // false: the file is new here, so no permission to replace is needed.
        trainer::WriteLessonFile(path, kPairs, password, false);
        QCOMPARE(files::ReadRows(path), kRows);
        QCOMPARE(files::HasLessonPassword(path), !password.isEmpty());
        if (!password.isEmpty())
            QVERIFY(files::LessonPasswordMatches(path, password));
        // Hidden files are listed too, so a temporary file left beside the lesson would show up
        // here.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("lekcia.ang")});
    }

    // A folder copied from an old Windows disk keeps its Windows-1250 name ("Učebnica").
    void folderWhoseNameIsNotUtf8()
    {
        testsupport::TemporaryFolder dir;
        const QByteArray folder = dir.Native(
            "U\xe8"
            "ebnica");
        // The folder is made from its native bytes, because the name is not valid UTF-8 and a
        // QString path could not produce them.
        QCOMPARE(::mkdir(folder.constData(), 0755), 0);
        // WriteLessonFile gets a QString that must map back to the same bytes; if it did not, the
        // write would aim at a different folder.
        const QString path = common::DecodeFileName(folder + "/lekcia.ang");
        trainer::WriteLessonFile(path, kPairs, QStringLiteral("heslo"), false);
        QCOMPARE(files::ReadRows(path), kRows);
        QVERIFY(files::LessonPasswordMatches(path, QStringLiteral("heslo")));
        // The second write, with one pair and no password, replaces the first in the same folder,
        // and the byte listing shows no other file appeared.
        trainer::WriteLessonFile(path, kPairs.mid(0, 1), {}, true);
        QCOMPARE(files::ReadRows(path), kRows.mid(0, 1));
        QCOMPARE(testsupport::NativeEntries(folder), QList<QByteArray>{"lekcia.ang"});
    }

    void existingFileReplacedOnlyWhenTold_data()
    {
        QTest::addColumn<bool>("replace");
        QTest::newRow("kept") << false;
        QTest::newRow("replaced") << true;
    }
    void existingFileReplacedOnlyWhenTold()
    {
        QFETCH(bool, replace);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("lekcia.ang"));
        // An existing vocabulary file with one pair; its exact bytes are kept to compare later.
        files::CreateFile(path, files::FileKind::Vocabulary, kOldRows);
        const QByteArray before = Bytes(path);
        if (replace) {
            trainer::WriteLessonFile(path, kPairs, QStringLiteral("heslo"), true);
            QCOMPARE(files::ReadRows(path), kRows);
            QVERIFY(files::LessonPasswordMatches(path, QStringLiteral("heslo")));
        } else {
            // Without permission to replace, the write must throw and leave the file byte for byte
            // as it was.
            QVERIFY_THROWS_EXCEPTION(common::DataError, trainer::WriteLessonFile(path, kPairs, {}, false));
            QCOMPARE(Bytes(path), before);
        }
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("lekcia.ang")});
    }

    void failureLeavesTheFolderAsItWas_data()
    {
        QTest::addColumn<bool>("fullDisk");
        QTest::newRow("the disk fills up") << true;
        QTest::newRow("the folder takes no new file") << false;
    }
    void failureLeavesTheFolderAsItWas()
    {
        QFETCH(bool, fullDisk);
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("lekcie"));
        QVERIFY(QDir().mkdir(folder));
        const QString path = folder + QStringLiteral("/lekcia.ang");
        files::CreateFile(path, files::FileKind::Vocabulary, kOldRows);
        const QByteArray before = Bytes(path);
        QList<files::LessonPair> many;
        for (int i = 1; i <= kManyPairs; ++i)
            many.append({i, QStringLiteral("word number %1").arg(i), QStringLiteral("slovo číslo %1").arg(i)});
        if (fullDisk) {
            // The limit lasts until this scope ends, so the write of the many pairs fails as on a
            // full disk.
            const testsupport::FileSizeLimit limit(kFullDiskBytes);
            QVERIFY_THROWS_EXCEPTION(common::DataError, trainer::WriteLessonFile(path, many, {}, true));
        } else {
            // Read and search only, so nothing can be created in or renamed into the folder.
            QVERIFY(QFile::setPermissions(
                folder,
                QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther | QFileDevice::ExeOther));
            const testsupport::OrdinaryUser user(dir.path());  // root may write anywhere
            // If switching to an ordinary user fails, its reason becomes the failure message.
            QVERIFY2(user.Problem().isEmpty(), qPrintable(user.Problem()));
            QVERIFY_THROWS_EXCEPTION(common::DataError, trainer::WriteLessonFile(path, many, {}, true));
        }
        // In both cases the old lesson must survive intact, with nothing else left in the folder.
        QCOMPARE(Bytes(path), before);
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("lekcia.ang")});
    }
};

QTEST_MAIN(LessonFileTest)
#include "test_lesson_file.moc"
