// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/Commands.h"

#include "files/WordFiles.h"
#include "tests/support/DbTool.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using common::schema::FileKind;

// The database tool as teachers and scripts run it: arguments in, text and an exit status out.
class CliTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void helpExplainsEveryCommand();
    void createExportImport();
    void badLineWritesNothing_data();
    void badLineWritesNothing();
    void wrongCommandLines_data();
    void wrongCommandLines();
    void infoTellsForeignFilesApart();
    void kvtmlMakesAHangmanFile();
    void kvtmlPairsTwoWordLists();
    void exportKeepsAnExistingOutput();

private:
    using Result = testsupport::ToolResult;
    // Runs the tool with the test's temporary folder as the working folder, so relative names such
    // as "lesson.ang" land there; input becomes standard input.
    Result Tool(const QStringList& arguments, const QByteArray& input = {})
    {
        return testsupport::RunTool(arguments, dir_->path(), input);
    }
    QString Path(const QString& name) const { return dir_->filePath(name); }
    void Write(const QString& name, const QByteArray& bytes);
    QByteArray Bytes(const QString& name) const;

    // Made anew by init before each test, so every test starts in an empty folder;
    // wrongCommandLines relies on that.
    std::unique_ptr<QTemporaryDir> dir_;
};

void CliTest::Write(const QString& name, const QByteArray& bytes)
{
    QFile file(Path(name));
    // A failing QVERIFY returns only from this helper; the test goes on but is marked failed.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray CliTest::Bytes(const QString& name) const
{
    QFile file(Path(name));
    // A missing file reads as empty bytes, so a comparison fails cleanly instead of stopping the
    // run.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void CliTest::initTestCase()
{
    // Test mode sends QStandardPaths locations, such as the trainer's settings folder, to test
    // paths instead of the user's own.
    QStandardPaths::setTestModeEnabled(true);
}

void CliTest::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

void CliTest::helpExplainsEveryCommand()
{
    // Three checks for each registered command: the overall help shows its usage line, its help
    // text has an example indented two spaces, and "help NAME" and "NAME --help" both begin with
    // the usage line.
    const Result all = Tool({QStringLiteral("--help")});
    QCOMPARE(all.exitCode, 0);
    for (const tools::Command* command : tools::Commands()) {
        const QString name = QLatin1String(command->name);
        const QString usage = QStringLiteral("dbtool %1 %2").arg(name, QLatin1String(command->usage));
        QVERIFY2(all.out.contains(usage), qPrintable(name));
        // Every command shows at least one example of its use.
        QVERIFY2(QString::fromUtf8(command->help).contains(QStringLiteral("\n  dbtool %1").arg(name)),
                 qPrintable(name));

        for (const QStringList& asked : {QStringList{"help", name}, QStringList{name, "--help"}}) {
            const Result one = Tool(asked);
            QCOMPARE(one.exitCode, 0);
            QVERIFY2(one.out.startsWith(usage), qPrintable(one.out));
        }
    }
}

void CliTest::createExportImport()
{
    // A dictation keeps Null and empty text apart; a vocabulary word list leaves such rows out.
    const QByteArray csv = "Anglicky,Cesky\ndog,pes\n\"a, b\",\"\"\nnull,\n";
    Write(QStringLiteral("words.csv"), csv);
    Result result = Tool({"create", "dictation", "lesson.ang", "words.csv"});
    QCOMPARE(result.exitCode, 0);

    result = Tool({"export", "lesson.ang"});
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.out.toUtf8(), csv);
    // "-" is standard output, as it is standard input for the commands that read.
    result = Tool({"export", "lesson.ang", "-"});
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.out.toUtf8(), csv);
    // "-" must not turn into a file of that name in the folder.
    QVERIFY(!QFileInfo::exists(Path(QStringLiteral("-"))));

    QCOMPARE(Tool({"import", "lesson.ang", "-", "--separator", "tab"}, "cat\tmačka\n").exitCode, 0);
    QCOMPARE(Tool({"export", "lesson.ang", "lesson.tsv"}).exitCode, 0);
    // With tabs the comma needs no quotes, while empty text still shows as "" and Null as nothing;
    // the row added by import comes last.
    QCOMPARE(Bytes(QStringLiteral("lesson.tsv")),
             QByteArray("Anglicky\tCesky\ndog\tpes\na, b\t\"\"\nnull\t\ncat\tmačka\n"));

    result = Tool({"info", "lesson.ang"});
    QCOMPARE(result.exitCode, 0);
    // The table name shows the program's own spelling, and the count is the four rows above.
    QCOMPARE(result.out, QStringLiteral("kind: dictation\nours: yes\ntable Anglictina: 4 rows\n"));
}

void CliTest::badLineWritesNothing_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("line");

    // clang-format off
    QTest::newRow("import, a field too many") << QStringList{"import", "lesson.ang", "bad.csv"}
                                              << QByteArray("cat,mačka\ncow,krava\nox,vol,extra\n") << "line 3:";
    QTest::newRow("import, quote not closed")
        << QStringList{"import", "lesson.ang", "bad.csv"} << QByteArray("Anglicky,Cesky\ncat,\"mačka\n") << "line 2:";
    QTest::newRow("create, word too long") << QStringList{"create", "hangman", "new.man", "bad.csv"}
                                           << QByteArray("pes,zviera\nkangaroo,skáče\n") << "line 2:";
    QTest::newRow("create, word never guessed") << QStringList{"create", "hangman", "new.man", "bad.csv"}
                                                << QByteArray("pes,zviera\nkon,zviera\nmačka,zviera\n") << "line 3:";
    QTest::newRow("import, word never guessed") << QStringList{"import", "lesson.man", "bad.csv"}
                                                << QByteArray("word,clue\nMouse,myš\n") << "line 2:";
    // clang-format on
}

void CliTest::badLineWritesNothing()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(QString, line);

    // Both targets are made fresh with one row and their bytes kept, so the test can prove a
    // failed command changed nothing byte for byte; new.man must not appear, since create renames
    // only a finished file.
    files::CreateFile(Path(QStringLiteral("lesson.ang")), FileKind::Vocabulary, {{"dog", "pes"}});
    files::CreateFile(Path(QStringLiteral("lesson.man")), FileKind::Hangman, {{"pes", "zviera"}});
    const QByteArray vocabulary = Bytes(QStringLiteral("lesson.ang"));
    const QByteArray hangman = Bytes(QStringLiteral("lesson.man"));
    Write(QStringLiteral("bad.csv"), input);

    const Result result = Tool(arguments);
    QCOMPARE(result.exitCode, tools::kExitFailure);
    // The message begins with the input file's name, then the line number.
    QVERIFY2(result.err.contains(QStringLiteral("bad.csv: %1").arg(line)), qPrintable(result.err));
    QCOMPARE(Bytes(QStringLiteral("lesson.ang")), vocabulary);
    QCOMPARE(Bytes(QStringLiteral("lesson.man")), hangman);
    QVERIFY(!QFile::exists(Path(QStringLiteral("new.man"))));
}

void CliTest::wrongCommandLines_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    // clang-format off
    QTest::newRow("nothing") << QStringList{} << "no command";
    QTest::newRow("unknown command") << QStringList{"frob"} << "unknown command";
    QTest::newRow("unknown kind") << QStringList{"create", "lexicon", "x.ang"} << "unknown kind";
    QTest::newRow("too few") << QStringList{"import", "x.ang"} << "usage: dbtool import";
    QTest::newRow("too many") << QStringList{"info", "a", "b"} << "too many";
    QTest::newRow("unknown option") << QStringList{"export", "x.ang", "--sepparator", ";"} << "sepparator";
    // A separator must be a single character; "::" is refused and the message names the option.
    QTest::newRow("two-character separator") << QStringList{"create", "vocabulary", "x.ang", "-", "--separator", "::"}
                                             << "--separator";
    QTest::newRow("kvtml of postcodes") << QStringList{"kvtml", "postcodes", "rsp.dat", "a.kvtml"} << "KIND";
    QTest::newRow("kvtml pair of three") << QStringList{"kvtml", "vocabulary", "x.ang", "--pair", "a", "b", "c"} << "--pair";
    QTest::newRow("kvtml pair for hangman") << QStringList{"kvtml", "hangman", "x.man", "--pair", "a", "b"} << "--pair";
    // clang-format on
}

void CliTest::wrongCommandLines()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);

    const Result result = Tool(arguments);
    // Every case is a usage error, exit kExitUsage; the folder staying empty proves not even a
    // temporary file was left behind.
    QCOMPARE(result.exitCode, tools::kExitUsage);
    QVERIFY2(result.err.contains(message), qPrintable(result.err));
    QVERIFY(QDir(dir_->path()).isEmpty());
}

void CliTest::infoTellsForeignFilesApart()
{
    {
        // Made directly with Qt's SQL driver, so it has no application id and a lower-case table
        // name, as a file from an older program would.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("foreign"));
        db.setDatabaseName(Path(QStringLiteral("old.ang")));
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY(query.exec(QStringLiteral("CREATE TABLE anglictina (anglicky TEXT, cesky TEXT)")));
        QVERIFY(query.exec(QStringLiteral("INSERT INTO anglictina VALUES ('dog', 'pes')")));
        db.close();
    }
    // Removed only after the block, once no QSqlDatabase object still uses the connection.
    QSqlDatabase::removeDatabase(QStringLiteral("foreign"));

    const Result result = Tool({"info", "old.ang"});
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.out, QStringLiteral("kind: foreign (read as vocabulary)\nours: no\ntable anglictina: 1 rows\n"));

    // A text file is refused by the SQLite header check, with kExitFailure rather than a usage
    // error.
    Write(QStringLiteral("notes.ang"), "dog,pes\n");
    const Result text = Tool({"info", "notes.ang"});
    QCOMPARE(text.exitCode, tools::kExitFailure);
    QVERIFY2(text.err.contains(QStringLiteral("not an SQLite database")), qPrintable(text.err));
}

void CliTest::kvtmlMakesAHangmanFile()
{
    Write(QStringLiteral("animals.kvtml"), R"(<?xml version="1.0" encoding="UTF-8"?>
<kvtml version="2.0">
  <identifiers><identifier id="0"><locale>en</locale></identifier></identifiers>
  <entries>
    <entry id="0"><translation id="0"><text>bear</text><comment>Large heavy animal</comment></translation></entry>
    <entry id="1"><translation id="0"><text>kangaroo</text><comment>Jumps</comment></translation></entry>
  </entries>
</kvtml>
)");
    const Result result = Tool({"kvtml", "hangman", "animals.man", "animals.kvtml"});
    QCOMPARE(result.exitCode, 0);
    // Of the two entries only "bear" is stored and "kangaroo" is skipped; the stored row holds one
    // letter per field, then Null, the comment, and Null.
    QVERIFY2(result.out.contains(QStringLiteral("1 rows from 1 files (1 skipped")), qPrintable(result.out));
    const QList<QVariantList> rows = files::ReadRows(Path(QStringLiteral("animals.man")));
    QCOMPARE(rows.size(), 1);
    QStringList fields;
    for (const QVariant& field : rows.at(0))
        fields << (field.isNull() ? QStringLiteral("<null>") : field.toString());
    QCOMPARE(fields, (QStringList{"b", "e", "a", "r", "<null>", "Large heavy animal", "<null>"}));

    // The same command again fails, since kvtml never replaces an existing output file.
    const Result again = Tool({"kvtml", "hangman", "animals.man", "animals.kvtml"});
    QCOMPARE(again.exitCode, tools::kExitFailure);
    QVERIFY2(again.err.contains(QStringLiteral("already exists")), qPrintable(again.err));
}

void CliTest::kvtmlPairsTwoWordLists()
{
    // Builds a minimal kvtml document: one identifier with the given locale and one entry per
    // word, numbered from 0.
    const auto list = [](const char* locale, const QStringList& words) {
        QByteArray xml = "<kvtml version=\"2.0\"><identifiers><identifier id=\"0\"><locale>" + QByteArray(locale)
            + "</locale></identifier></identifiers><entries>";
        for (qsizetype id = 0; id < words.size(); ++id)
            xml += "<entry id=\"" + QByteArray::number(id) + "\"><translation id=\"0\"><text>" + words.at(id).toUtf8()
                + "</text></translation></entry>";
        return xml + "</entries></kvtml>";
    };
    Write(QStringLiteral("sk.kvtml"), list("sk", {"voda", "rieka", "les"}));
    Write(QStringLiteral("en.kvtml"), list("en", {"water", "river"}));
    // Entries are paired by their ids: "les" has no English partner and is skipped, and each row
    // is English first even though the Slovak list comes first.
    const Result result = Tool({"kvtml", "vocabulary", "lesson.ang", "--pair", "sk.kvtml", "en.kvtml"});
    QCOMPARE(result.exitCode, 0);
    QVERIFY2(result.out.contains(QStringLiteral("2 rows from 2 files (1 skipped")), qPrintable(result.out));
    QCOMPARE(files::ReadRows(Path(QStringLiteral("lesson.ang"))),
             (QList<QVariantList>{{"water", "voda"}, {"river", "rieka"}}));
}

void CliTest::exportKeepsAnExistingOutput()
{
    files::CreateFile(Path(QStringLiteral("lesson.ang")), FileKind::Vocabulary, {{"dog", "pes"}});
    files::CreateFile(Path(QStringLiteral("other.ang")), FileKind::Vocabulary);
    const QByteArray other = Bytes(QStringLiteral("other.ang"));

    // Without --force an existing output is refused and left byte for byte as it was; with --force
    // it is replaced by the exported text.
    const Result refused = Tool({"export", "lesson.ang", "other.ang"});
    QCOMPARE(refused.exitCode, tools::kExitFailure);
    QCOMPARE(Bytes(QStringLiteral("other.ang")), other);

    QCOMPARE(Tool({"export", "lesson.ang", "other.ang", "--force"}).exitCode, 0);
    QCOMPARE(Bytes(QStringLiteral("other.ang")), QByteArray("Anglicky,Cesky\ndog,pes\n"));
}

// A test main without a GUI application, which the SQL driver and the tool's code need no more
// than.
QTEST_GUILESS_MAIN(CliTest)
#include "test_cli.moc"
