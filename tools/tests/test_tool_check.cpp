// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "dbtool check": likely misspellings of a lesson, as hints that never fail the command.

#include "tools/Commands.h"

#include "files/WordFiles.h"
#include "tests/support/DbTool.h"

#include <QTemporaryDir>
#include <QTest>

using common::schema::FileKind;

class ToolCheckTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void flagsEachSideInItsLanguage();
    void saysWhenADictionaryIsMissing();
    void refusesWhatIsNoLesson_data();
    void refusesWhatIsNoLesson();

private:
    // Defaults to English() so that messages and language names match the expected text.
    testsupport::ToolResult Tool(const QStringList& arguments, QProcessEnvironment environment = English())
    {
        return testsupport::RunTool(arguments, dir_->path(), {}, environment);
    }
    // LC_ALL and LC_MESSAGES take precedence over LANG, so both are removed. With LANG=C.UTF-8 the
    // messages stay untranslated and the text stays UTF-8.
    static QProcessEnvironment English()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("LC_ALL"));
        environment.remove(QStringLiteral("LC_MESSAGES"));
        environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        return environment;
    }
    QString Path(const QString& name) const { return dir_->filePath(name); }

    std::unique_ptr<QTemporaryDir> dir_;
};

void ToolCheckTest::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    // Rows 2 and 4 are the misspellings: "hause" on the English side and "dakujem", missing its
    // accents, on the Slovak side. The hyphen, the "3D" and the comma in row 5 must not be
    // flagged.
    files::CreateFile(Path(QStringLiteral("lesson.ang")), FileKind::Vocabulary,
                      {{"house", "dom"},
                       {"hause", "kôň"},
                       {"thank you", "ďakujem"},
                       {"cat", "dakujem"},
                       {"well-known 3D", "známy, dobrý"}});
}

void ToolCheckTest::flagsEachSideInItsLanguage()
{
    const testsupport::ToolResult result = Tool({"check", "lesson.ang"});
    // Success even with two hits: a misspelling is only a hint.
    QCOMPARE(result.exitCode, tools::kExitSuccess);
    QCOMPARE(result.err, QString());
    // Lines are counted from 1 over the word pairs, and each hit names the side it was found on.
    QCOMPARE(result.out,
             QStringLiteral("line 2, English: hause\n"
                            "line 4, Slovak: dakujem\n"
                            "Word pairs checked: 5, likely misspellings: 2\n"));
}

void ToolCheckTest::saysWhenADictionaryIsMissing()
{
    QProcessEnvironment environment = English();
    // Both XDG folders point at a path that does not exist, so no dictionary is found for either
    // language.
    environment.insert(QStringLiteral("XDG_DATA_DIRS"), Path(QStringLiteral("no-dictionaries")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), Path(QStringLiteral("no-dictionaries")));
    const testsupport::ToolResult result = Tool({"check", "lesson.ang"}, environment);
    QCOMPARE(result.exitCode, tools::kExitSuccess);
    QVERIFY2(result.out.contains(QStringLiteral("No English dictionary is installed")), qPrintable(result.out));
    QVERIFY2(result.out.contains(QStringLiteral("No Slovak dictionary is installed")), qPrintable(result.out));
    // With no dictionaries nothing is flagged, yet all 5 pairs are still counted.
    QVERIFY(result.out.endsWith(QStringLiteral("Word pairs checked: 5, likely misspellings: 0\n")));
}

void ToolCheckTest::refusesWhatIsNoLesson_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    // The hangman file exists but holds no word pairs; for the other two rows only the name has to
    // appear in the error.
    QTest::newRow("hangman") << "game.man"
                             << "game.man: holds no word pairs";
    QTest::newRow("missing") << "missing.ang"
                             << "missing.ang";
    QTest::newRow("text") << "notes.txt"
                          << "notes.txt";
}

void ToolCheckTest::refusesWhatIsNoLesson()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    // Both files are made in every row, so the rows differ only in the name given.
    files::CreateFile(Path(QStringLiteral("game.man")), FileKind::Hangman, {{"pes", "zviera"}});
    QFile notes(Path(QStringLiteral("notes.txt")));
    QVERIFY(notes.open(QIODevice::WriteOnly) && notes.write("house") == 5 && notes.flush());
    const testsupport::ToolResult result = Tool({"check", name});
    QCOMPARE(result.exitCode, tools::kExitFailure);
    QVERIFY2(result.err.contains(message), qPrintable(result.err));
    // On failure nothing at all goes to standard output.
    QCOMPARE(result.out, QString());
}

QTEST_GUILESS_MAIN(ToolCheckTest)
#include "test_tool_check.moc"
