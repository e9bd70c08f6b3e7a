// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// dbtool speaks the user's language: Slovak under a Slovak locale, English otherwise.

#include "tools/Commands.h"

#include "files/WordFiles.h"
#include "tests/support/DbTool.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using common::schema::FileKind;

// Each data row runs dbtool twice with the same arguments in the same folder, once under an
// English and once under a Slovak environment. Any Slovak output line that also appears word for
// word in the English output counts as untranslated. The exception is a line that reads the same
// in every language. One temporary folder, filled once in initTestCase, serves every row.
class ToolLanguageTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void everyLineIsSlovak_data();
    void everyLineIsSlovak();
    void badRowNamesItsLineInSlovak();

private:
    QString Path(const QString& name) const { return dir_.filePath(name); }

    // Lives for the whole test case, so every data row and badRowNamesItsLineInSlovak read the
    // same lesson.ang and bad.csv.
    QTemporaryDir dir_;
};

namespace {

// Output and errors are joined before splitting, so a message on either stream is checked. Output
// that ends in a newline leaves an empty last element, which SameInEveryLanguage lets through as
// blank.
QStringList Lines(const testsupport::ToolResult& result)
{
    return (result.out + result.err).split(u'\n');
}

// Lines that stay as they are in any language: blank lines, rules, and lines that are only names,
// paths or examples of commands and their output.
bool SameInEveryLanguage(const QString& line)
{
    // Matches an empty line, a rule of dashes, an example command starting with "dbtool ", "zcat "
    // or "printf ", or a single /usr/ path with no spaces. For example, "dbtool info lesson.ang"
    // matches, but "dbtool: lesson.ang: ..." does not, because a colon follows the name.
    static const QRegularExpression example(QStringLiteral("^(|-+|(dbtool|zcat|printf) .*|/usr/\\S+)$"));
    // Trimmed first, so indented examples in help text still meet the anchors.
    const QString trimmed = line.trimmed();
    // An example line that carries the tool's "dbtool: " message prefix is still treated as a
    // message and must differ between languages.
    return example.match(trimmed).hasMatch() && !trimmed.contains(u"dbtool: ");
}

}  // namespace

void ToolLanguageTest::initTestCase()
{
    QVERIFY(dir_.isValid());
    // Two word pairs, enough for info and check to succeed.
    files::CreateFile(Path(QStringLiteral("lesson.ang")), FileKind::Vocabulary, {{"house", "dom"}, {"hause", "kôň"}});
    QFile bad(Path(QStringLiteral("bad.csv")));
    QVERIFY(bad.open(QIODevice::WriteOnly) && bad.write("cat,mačka\ncow,krava\nox,vol,extra\n") > 0 && bad.flush());
}

void ToolLanguageTest::everyLineIsSlovak_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("help") << QStringList{"--help"} << tools::kExitSuccess;
    // One row per entry of tools::Commands(), named "help <name>", so a newly added command's help
    // is checked too.
    for (const tools::Command* command : tools::Commands())
        QTest::addRow("help %s", command->name) << QStringList{"help", command->name} << tools::kExitSuccess;
    QTest::newRow("no command") << QStringList{} << tools::kExitUsage;
    QTest::newRow("unknown command") << QStringList{"frob"} << tools::kExitUsage;
    QTest::newRow("too few arguments") << QStringList{"info"} << tools::kExitUsage;
    QTest::newRow("unknown option") << QStringList{"info", "lesson.ang", "--farba"} << tools::kExitUsage;
    // A missing or unreadable file is a failure, not a usage error.
    QTest::newRow("missing file") << QStringList{"info", "missing.ang"} << tools::kExitFailure;
    QTest::newRow("not a database") << QStringList{"info", "bad.csv"} << tools::kExitFailure;
    QTest::newRow("info") << QStringList{"info", "lesson.ang"} << tools::kExitSuccess;
    QTest::newRow("check") << QStringList{"check", "lesson.ang"} << tools::kExitSuccess;
    QTest::newRow("bad row") << QStringList{"import", "lesson.ang", "bad.csv"} << tools::kExitFailure;
}

void ToolLanguageTest::everyLineIsSlovak()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);

    const testsupport::ToolResult english =
        testsupport::RunTool(arguments, dir_.path(), {}, testsupport::EnglishEnvironment());
    const testsupport::ToolResult slovak =
        testsupport::RunTool(arguments, dir_.path(), {}, testsupport::SlovakEnvironment());
    QCOMPARE(english.exitCode, exitCode);
    QCOMPARE(slovak.exitCode, exitCode);
    const QStringList englishLines = Lines(english);
    const QStringList slovakLines = Lines(slovak);
    // Demands real output: empty output splits into a single empty element, and that element would
    // pass the loop below unchecked.
    QVERIFY(slovakLines.size() > 1);
    for (const QString& line : slovakLines) {
        if (!SameInEveryLanguage(line))
            QVERIFY2(!englishLines.contains(line), qPrintable(QStringLiteral("English: \"%1\"").arg(line)));
    }
}

void ToolLanguageTest::badRowNamesItsLineInSlovak()
{
    const QStringList arguments{"import", "lesson.ang", "bad.csv"};
    const testsupport::ToolResult english =
        testsupport::RunTool(arguments, dir_.path(), {}, testsupport::EnglishEnvironment());
    QVERIFY2(english.err.contains(QStringLiteral("bad.csv: line 3: 3 fields, but a word pair has 2")),
             qPrintable(english.err));
    const testsupport::ToolResult slovak =
        testsupport::RunTool(arguments, dir_.path(), {}, testsupport::SlovakEnvironment());
    QVERIFY2(slovak.err.contains(QStringLiteral("bad.csv: riadok 3: polí je 3, ale dvojica slov má 2")),
             qPrintable(slovak.err));
    QVERIFY2(slovak.err.contains(QStringLiteral("--separator ';'")), qPrintable(slovak.err));
    // Neither this failed import nor the "bad row" run of everyLineIsSlovak added a row, so
    // lesson.ang keeps the two pairs from initTestCase.
    QCOMPARE(files::ReadRows(Path(QStringLiteral("lesson.ang"))).size(), 2);
}

QTEST_GUILESS_MAIN(ToolLanguageTest)
#include "test_tool_language.moc"
