// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A file given on the command line, as the file manager gives it: "lexora FILE".
#include "TrainerFixture.h"

#include "common/FileSystem.h"
#include "common/desktop/CommandLine.h"
#include "files/WordFiles.h"
#include "tests/support/NativeFiles.h"

#include <QFile>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace trainertest;

// Each slot builds its own Fixture; nothing is shared between slots and no init or cleanup runs.
class TrainerStartTest : public QObject {
    Q_OBJECT

private slots:
    void vocabularyFileFromTheCommandLine_data();
    void vocabularyFileFromTheCommandLine();
    void hangmanFileFromTheCommandLine_data();
    void hangmanFileFromTheCommandLine();
    void fileThatWillNotOpenIsReported();
    void namesThatAreNotUtf8();
};

void TrainerStartTest::vocabularyFileFromTheCommandLine_data()
{
    QTest::addColumn<QString>("name");
    // The same name goes both to Vocabulary and to the command line, so the row without an
    // extension checks that such a name still opens as a vocabulary.
    QTest::newRow("vocabulary file") << "lekcia.ang";
    QTest::newRow("without its extension") << "lekcia";
}

void TrainerStartTest::vocabularyFileFromTheCommandLine()
{
    QFETCH(QString, name);
    Fixture fixture;
    fixture.WriteSetup("0\r\n3\r\n\r\n");
    fixture.Vocabulary(name, EightWords());
    // The command line is read before the window starts, and the window receives only the
    // resulting file through OpenFile.
    const desktop::CommandLine commandLine =
        desktop::ReadCommandLine({QStringLiteral("lexora"), name}, QStringLiteral("súbor"));
    fixture.Start();
    fixture.window()->OpenFile(commandLine.file);

    // Opened as "Otvoriť Lexora" opens it: nothing said, the word count shown, the quiz at the first word.
    QCOMPARE(fixture.answerer.Messages(), QStringList());
    // "Text6" shows the count of EightWords, and the hangman window "Form1" is either absent or
    // hidden.
    QCOMPARE(fixture.Text("Text6"), QStringLiteral("8"));
    QVERIFY(!fixture.ExerciseWindow("Form1") || !fixture.ExerciseWindow("Form1")->isVisible());
    fixture.Click("Command7");
    // The first question is the first column of the first row; answering with its second column
    // gives exactly the one praise message.
    QCOMPARE(fixture.Text("otazka"), EightWords()[0][0].toString());
    fixture.Answer(EightWords()[0][1].toString());
    QCOMPARE(fixture.answerer.Messages(), QStringList{"Dobre ide sa dalej"});
}

void TrainerStartTest::hangmanFileFromTheCommandLine_data()
{
    QTest::addColumn<QString>("name");
    // "slova" has no extension, so only the header that CreateFile writes for FileKind::Hangman
    // can mark it as a hangman file.
    QTest::newRow("hangman file") << "slova.man";
    QTest::newRow("known by its header alone") << "slova";
}

void TrainerStartTest::hangmanFileFromTheCommandLine()
{
    QFETCH(QString, name);
    Fixture fixture;
    const QString path = fixture.Path(name);
    files::CreateFile(path, files::FileKind::Hangman,
                      {{QStringLiteral("cat"), QStringLiteral("It says miaow.")},
                       {QStringLiteral("dog"), QStringLiteral("It barks.")}});
    fixture.Start();
    fixture.window()->OpenFile(
        desktop::ReadCommandLine({QStringLiteral("lexora"), name}, QStringLiteral("súbor")).file);

    QCOMPARE(fixture.answerer.Messages(), QStringList());
    QWidget* hangman = fixture.ExerciseWindow("Form1");
    QVERIFY(hangman);
    QVERIFY(hangman->isVisible());
    auto* clue = hangman->findChild<QLineEdit*>(QStringLiteral("Text29"));
    QVERIFY(clue);
    QCOMPARE(clue->text(), QStringLiteral("It says miaow."));
    QCOMPARE(fixture.Text("Text6"), QString());  // the quiz has no file
}

void TrainerStartTest::fileThatWillNotOpenIsReported()
{
    Fixture fixture;
    const QString path = fixture.Path(QStringLiteral("list.ang"));
    // A plain text file with the vocabulary extension must produce exactly one message that names
    // the file, and the word count stays empty.
    QFile text(path);
    QVERIFY(text.open(QIODevice::WriteOnly));
    QVERIFY(text.write("not a database\n") > 0);
    text.close();
    fixture.Start();
    fixture.window()->OpenFile(path);
    const QStringList messages = fixture.answerer.Messages();
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].contains(QStringLiteral("list.ang")), qPrintable(messages[0]));
    QCOMPARE(fixture.Text("Text6"), QString());
}

void TrainerStartTest::namesThatAreNotUtf8()
{
    Fixture fixture;
    // As an old Windows archive unpacks them: the folder's and the file's names in Windows-1250 bytes.
    testsupport::TemporaryFolder archive;
    // The folder is made and entered with raw bytes through mkdir and chdir, so its name reaches
    // the disk unconverted; chdir changes the working directory of the whole process, and the
    // relative name below resolves inside this folder.
    const QByteArray folder = archive.Native("lekcie \xe8\xed\x9aten\xe9");
    QCOMPARE(::mkdir(folder.constData(), 0755), 0);
    QCOMPARE(::chdir(folder.constData()), 0);
    // DecodeFileName turns the raw bytes into a QString, and the final check proves that
    // CreateFile wrote the file under those same bytes, not under a re-encoded name.
    const QString name = common::DecodeFileName("slov\xed\xe8ka.ang");
    files::CreateFile(name, files::FileKind::Vocabulary, EightWords());
    const desktop::CommandLine commandLine =
        desktop::ReadCommandLine({QStringLiteral("lexora"), name}, QStringLiteral("súbor"));
    fixture.Start();
    fixture.window()->OpenFile(commandLine.file);
    QCOMPARE(fixture.answerer.Messages(), QStringList());
    QCOMPARE(fixture.Text("Text6"), QStringLiteral("8"));
    QCOMPARE(testsupport::NativeEntries(folder), QList<QByteArray>{"slov\xed\xe8ka.ang"});
}

QTEST_MAIN(TrainerStartTest)
#include "test_trainer_start.moc"
