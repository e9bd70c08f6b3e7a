// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/Commands.h"

#include "files/WordFiles.h"
#include "tests/support/DbTool.h"
#include "tests/support/FullDisk.h"
#include "tests/support/SqlFixtures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using common::schema::FileKind;

// The database tool over files that cannot be read whole: a damaged file, one another program holds
// locked, the leftovers of a run that was killed. A failure is said, and no file is changed or left.
class ToolDamageTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void damagedTableIsAnError_data();
    void damagedTableIsAnError();
    void lockedFileIsInUse_data();
    void lockedFileIsInUse();
    void createClearsLeftoversOfAKilledRun();
    void createOnAFullDiskNamesTheTarget();

private:
    QString Path(const QString& name) const { return dir_->filePath(name); }
    QByteArray Bytes(const QString& name) const;
    QStringList Entries() const;
    void MakeLesson(int rows);

    std::unique_ptr<QTemporaryDir> dir_;
};

QByteArray ToolDamageTest::Bytes(const QString& name) const
{
    QFile file(Path(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList ToolDamageTest::Entries() const
{
    return QDir(dir_->path())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

void ToolDamageTest::MakeLesson(int rows)
{
    QList<QVariantList> pairs;
    for (int i = 0; i < rows; ++i)
        pairs << QVariantList{QStringLiteral("word %1").arg(i), QStringLiteral("slovo %1").arg(i)};
    files::CreateFile(Path(QStringLiteral("lesson.ang")), FileKind::Vocabulary, pairs);
}

void ToolDamageTest::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

void ToolDamageTest::damagedTableIsAnError_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("reason");
    // clang-format off
    QTest::newRow("export to a file") << QStringList{"export", "lesson.ang", "lesson.csv"}
                                      << QStringLiteral("cannot read the table Anglictina: database disk image is malformed");
    QTest::newRow("export to standard output") << QStringList{"export", "lesson.ang"}
                                               << QStringLiteral("cannot read the table Anglictina: database disk image is malformed");
    // clang-format on
    // The rows can still be counted through an index: info must not show the full count of a file
    // whose rows cannot be read.
    QTest::newRow("info") << QStringList{"info", "lesson.ang"} << QStringLiteral("is damaged: ");
}

void ToolDamageTest::damagedTableIsAnError()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, reason);
    MakeLesson(3000);
    testsupport::DamageTablePage(Path(QStringLiteral("lesson.ang")), QStringLiteral("Anglictina"));
    const QByteArray damaged = Bytes(QStringLiteral("lesson.ang"));

    const testsupport::ToolResult result = testsupport::RunTool(arguments, dir_->path());
    QCOMPARE(result.exitCode, tools::kExitFailure);
    QVERIFY2(result.err.startsWith(QStringLiteral("dbtool: lesson.ang: ") + reason), qPrintable(result.err));
    QCOMPARE(result.out, QString());
    QCOMPARE(Entries(), QStringList{"lesson.ang"});
    QCOMPARE(Bytes(QStringLiteral("lesson.ang")), damaged);
}

void ToolDamageTest::lockedFileIsInUse_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("info") << QStringList{"info", "lesson.ang"};
    QTest::newRow("export") << QStringList{"export", "lesson.ang", "lesson.csv"};
    QTest::newRow("import") << QStringList{"import", "lesson.ang", "more.csv"};
}

void ToolDamageTest::lockedFileIsInUse()
{
    QFETCH(QStringList, arguments);
    MakeLesson(2);
    testsupport::WriteFile(Path(QStringLiteral("more.csv")), "cat,mačka\n");
    const QByteArray before = Bytes(QStringLiteral("lesson.ang"));

    testsupport::ToolResult result;
    {
        const testsupport::LockedFile lock(Path(QStringLiteral("lesson.ang")));
        result = testsupport::RunTool(arguments, dir_->path());
    }
    QCOMPARE(result.exitCode, tools::kExitFailure);
    QCOMPARE(result.err,
             QStringLiteral("dbtool: lesson.ang: is in use by another program; try again when it has let "
                            "the file go\n"));
    QCOMPARE(result.out, QString());
    QCOMPARE(Entries(), (QStringList{"lesson.ang", "more.csv"}));
    QCOMPARE(Bytes(QStringLiteral("lesson.ang")), before);
}

void ToolDamageTest::createClearsLeftoversOfAKilledRun()
{
    // A killed create leaves its work file with a journal; an earlier one may have left an empty work
    // file, or a journal alone.
    testsupport::ExecSql(Path(QStringLiteral(".lesson.ang.Ab12Cd")),
                         {QStringLiteral("CREATE TABLE Anglictina (Anglicky, Cesky)")});
    testsupport::WriteFile(Path(QStringLiteral(".lesson.ang.Ab12Cd-journal")), QByteArray(512, '\x17'));
    testsupport::WriteFile(Path(QStringLiteral(".lesson.ang.Zz99zz")), {});
    testsupport::WriteFile(Path(QStringLiteral(".lesson.ang.Qq11qq-journal")), "journal");
    // Not leftovers of this target: another create of it still writing, another target's, a file of
    // the user's own that has the name of a work file.
    testsupport::ExecSql(Path(QStringLiteral(".lesson.ang.Hh22hh")), {QStringLiteral("CREATE TABLE t (x)")});
    testsupport::WriteFile(Path(QStringLiteral(".other.ang.Xx11xx")), {});
    testsupport::WriteFile(Path(QStringLiteral(".lesson.ang.backup")), "mine");

    testsupport::ToolResult result;
    {
        const testsupport::LockedFile running(Path(QStringLiteral(".lesson.ang.Hh22hh")),
                                              {QStringLiteral("INSERT INTO t VALUES (1)")});
        QVERIFY(QFile::exists(Path(QStringLiteral(".lesson.ang.Hh22hh-journal"))));
        result = testsupport::RunTool({"create", "vocabulary", "lesson.ang"}, dir_->path());
    }
    QCOMPARE(result.exitCode, tools::kExitSuccess);
    QCOMPARE(result.err, QString());
    QCOMPARE(Entries(), (QStringList{".lesson.ang.Hh22hh", ".lesson.ang.backup", ".other.ang.Xx11xx", "lesson.ang"}));
    QCOMPARE(Bytes(QStringLiteral(".lesson.ang.backup")), QByteArray("mine"));
}

void ToolDamageTest::createOnAFullDiskNamesTheTarget()
{
    QByteArray csv;
    for (int i = 0; i < 2000; ++i)
        csv += QStringLiteral("word %1,slovo %1\n").arg(i).toUtf8();
    testsupport::WriteFile(Path(QStringLiteral("words.csv")), csv);

    // The disk is full once the new file passes 16 KiB.
    const testsupport::ToolBytes result =
        testsupport::RunToolOnBytes({"create", "vocabulary", "lesson.ang", "words.csv"}, dir_->path(), {},
                                    [](QProcess& process) { testsupport::LimitFileSize(process, 16 * 1024); });
    const QString err = QString::fromUtf8(result.err);
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(err.startsWith(QStringLiteral("dbtool: lesson.ang: cannot be written: ")), qPrintable(err));
    QVERIFY2(!err.contains(QStringLiteral(".lesson.ang.")), qPrintable(err));
    QCOMPARE(Entries(), QStringList{QStringLiteral("words.csv")});
}

QTEST_GUILESS_MAIN(ToolDamageTest)
#include "test_tool_damage.moc"
