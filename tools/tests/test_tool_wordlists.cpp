// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/Commands.h"

#include "files/WordFiles.h"
#include "tests/support/DbTool.h"
#include "tests/support/PythonSheets.h"
#include "tests/support/SqlFixtures.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using Texts = QList<QString>;

namespace {

// The stored pairs as "english=slovak".
Texts Pairs(const QString& path)
{
    // Only the first two cells of each row are read, in the order files::ReadRows returns them;
    // the expected lists compare in that order, so stored rows in another order fail the test.
    Texts texts;
    for (const QVariantList& row : files::ReadRows(path))
        texts << row.value(0).toString() + u'=' + row.value(1).toString();
    return texts;
}

}  // namespace

// A teacher's word lists, as her spreadsheet saves them, made into lessons by the database tool.
class ToolWordListsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void createFromAWordList_data();
    void createFromAWordList();
    void importSkipsWhatTheFileHolds();
    void wrongSeparatorSaysWhatToDo_data();
    void wrongSeparatorSaysWhatToDo();

private:
    QString Path(const QString& name) const { return dir_->filePath(name); }
    // Runs the tool in the temporary directory: relative names such as lekcia.ang land there,
    // where Pairs(Path(...)) reads them back.
    testsupport::ToolResult Tool(const QStringList& arguments) { return testsupport::RunTool(arguments, dir_->path()); }

    std::unique_ptr<QTemporaryDir> dir_;
};

void ToolWordListsTest::initTestCase()
{
    // Checked once before any test, so an empty ToolPath stops the whole case here rather than
    // failing each row on its own.
    QVERIFY(!testsupport::ToolPath().isEmpty());
}

void ToolWordListsTest::init()
{
    // A new directory before every test function and every data row, because each row writes
    // lekcia.ang and wrongSeparatorSaysWhatToDo checks that it does not exist. Replacing the
    // pointer deletes the previous QTemporaryDir, which removes its directory.
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

void ToolWordListsTest::createFromAWordList_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("format");  // "csv" as bytes, else written by Python
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<QString>("text");  // rows, ';' between the cells
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<Texts>("pairs");
    QTest::addColumn<Texts>("said");

    // Expected whenever the tool takes the first row as column names. In the first row below, "
    // dom" and " ice " lose their spaces, hence the count 2.
    const QString header = QStringLiteral("the first row names the columns and is not a word pair");
    // clang-format off
    QTest::newRow("semicolons in Windows-1250") << "lekcia.csv" << "csv" << "cp1250"
        << "Angličtina;Slovenčina\nhouse; dom\nhorse;kôň\n ice ;ľad\n" << QStringList()
        << Texts{"house=dom", "horse=kôň", "ice=ľad"}
        << Texts{"lekcia.ang: vocabulary file made with 3 rows", header,
                 "values whose spaces at the ends were removed: 2"};
    // These lines hold no ';', so each is written as one cell such as "house, dom"; the tool finds
    // the comma itself, and the space after it counts as trimmed once on each of the 2 Slovak
    // words. A first row of data is no header, so no header line is expected.
    QTest::newRow("commas with a space after them") << "lekcia.csv" << "csv" << "utf-8"
        << "house, dom\ncat, mačka\n" << QStringList() << Texts{"house=dom", "cat=mačka"}
        << Texts{"lekcia.ang: vocabulary file made with 2 rows", "values whose spaces at the ends were removed: 2"};
    // The format is xlsx, so encoding stays empty; the cell 100 must come back as the text "100".
    QTest::newRow("Excel") << "lekcia.xlsx" << "xlsx" << ""
        << "English;Slovensky\nthank you;ďakujem\nfive;päť\n100;sto\n" << QStringList()
        << Texts{"thank you=ďakujem", "five=päť", "100=sto"}
        << Texts{"lekcia.ang: vocabulary file made with 3 rows", header};
    // The Slovak column comes first in the sheet, yet Pairs still shows each pair English first.
    QTest::newRow("LibreOffice, Slovak first") << "lekcia.ods" << "ods" << ""
        << "Slovenčina;Anglicky\nďakujem;thank you\npäť;five\n" << QStringList()
        << Texts{"thank you=ďakujem", "five=päť"}
        << Texts{"lekcia.ang: vocabulary file made with 2 rows", header, "the Slovak words are in the first column"};
    // --columns names the first column Cesky, so dom;house is stored as house=dom, and no row is
    // taken as a header.
    QTest::newRow("columns given") << "lekcia.csv" << "csv" << "utf-8" << "dom;house\npes;dog\n"
        << QStringList{"--columns", "Cesky,Anglicky"} << Texts{"house=dom", "dog=pes"}
        << Texts{"lekcia.ang: vocabulary file made with 2 rows", "the Slovak words are in the first column"};
    // word;slovo could pass for column names; --no-header keeps it as the first pair.
    QTest::newRow("header said absent") << "lekcia.csv" << "csv" << "utf-8" << "word;slovo\ndog;pes\n"
        << QStringList{"--no-header"} << Texts{"word=slovo", "dog=pes"}
        << Texts{"lekcia.ang: vocabulary file made with 2 rows"};
    QTest::newRow("empty sides and repeats") << "lekcia.tsv" << "csv" << "utf-8"
        << "dog;pes\ncat;\n;mačka\ndog;pes\nowl;sova\n dog;pes\n" << QStringList()
        << Texts{"dog=pes", "owl=sova"}
        << Texts{"lekcia.ang: vocabulary file made with 2 rows",
                 "rows left out with one side empty: 2 (lines 2, 3)", "repeated pairs left out: 2 (lines 4, 6)"};
    // clang-format on
}

void ToolWordListsTest::createFromAWordList()
{
    QFETCH(QString, name);
    QFETCH(QString, format);
    QFETCH(QString, encoding);
    QFETCH(QString, text);
    QFETCH(QStringList, options);
    QFETCH(Texts, pairs);
    QFETCH(Texts, said);

    // The final \n would give an empty line; SkipEmptyParts drops it, so each remaining line is
    // one row of cells.
    QList<QStringList> rows;
    for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts))
        rows << line.split(u';');
    // A .tsv name takes tabs.
    const QString separator = name.endsWith(u".tsv") ? QStringLiteral("\t") : QStringLiteral(";");
    QString error;
    QVERIFY2(testsupport::WriteSheet(Path(name), format, rows, &error, separator, encoding), qPrintable(error));

    // Command shape: create, the kind, the target lesson, the source list, then the row's options.
    const testsupport::ToolResult result = Tool(QStringList{"create", "vocabulary", "lekcia.ang", name} + options);
    QVERIFY2(result.exitCode == 0, qPrintable(result.err));
    QCOMPARE(Pairs(Path(QStringLiteral("lekcia.ang"))), pairs);
    // Standard output only, split into its non-empty lines, must match said line for line and in
    // order.
    QCOMPARE(result.out.split(u'\n', Qt::SkipEmptyParts), said);
}

// The lesson already holds dog=pes and dom=house; the sheet has a header and dog, cat and owl. The
// first import adds cat and owl and counts dog as held; the second adds nothing and counts all
// three. New pairs follow the old ones in sheet order, as the last comparison shows.
void ToolWordListsTest::importSkipsWhatTheFileHolds()
{
    QString error;
    const QList<QStringList> rows{{"Angličtina", "Slovenčina"}, {"dog", "pes"}, {"cat", "mačka"}, {"owl", "sova"}};
    QVERIFY2(testsupport::WriteSheet(Path("nove.xlsx"), "xlsx", rows, &error), qPrintable(error));
    // Made directly, not through the tool, so the lesson starts with exactly these two pairs.
    files::CreateFile(Path("lekcia.ang"), files::FileKind::Vocabulary, {{"dog", "pes"}, {"dom", "house"}});

    testsupport::ToolResult result = Tool({"import", "lekcia.ang", "nove.xlsx"});
    QVERIFY2(result.exitCode == 0, qPrintable(result.err));
    QCOMPARE(result.out,
             QStringLiteral("lekcia.ang: 2 rows added\n"
                            "the first row names the columns and is not a word pair\n"
                            "pairs the file holds already, not added again: 1\n"));
    result = Tool({"import", "lekcia.ang", "nove.xlsx"});
    QVERIFY2(result.exitCode == 0, qPrintable(result.err));
    QCOMPARE(result.out,
             QStringLiteral("lekcia.ang: 0 rows added\n"
                            "the first row names the columns and is not a word pair\n"
                            "pairs the file holds already, not added again: 3\n"));
    QCOMPARE(Pairs(Path("lekcia.ang")), (Texts{"dog=pes", "dom=house", "cat=mačka", "owl=sova"}));
}

void ToolWordListsTest::wrongSeparatorSaysWhatToDo_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<Texts>("said");

    // clang-format off
    QTest::newRow("semicolons split at commas") << QByteArray("Anglicky;Cesky\ndog;pes\n")
        << QStringList{"--separator", ","}
        << Texts{"lekcia.csv: line 1: one column only", "split at \",\"", "--separator ';'"};
    QTest::newRow("a row of three") << QByteArray("dog;pes\ncat;mačka;kocúr\n") << QStringList()
        << Texts{"lekcia.csv: line 2: 3 fields", "split at \";\"", "--separator"};
    // The data tag's start, "hangman", is what makes the test function create a hangman file for
    // this row; renaming the row changes the kind.
    QTest::newRow("hangman words split at the wrong separator") << QByteArray("pes;zviera\n")
        << QStringList{"--separator", "tab"} << Texts{"lekcia.csv: line 1:", "split at tab", "--separator ';'"};
    // clang-format on
}

void ToolWordListsTest::wrongSeparatorSaysWhatToDo()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, options);
    QFETCH(Texts, said);

    // Raw bytes, unlike WriteSheet, so the separator is exactly what the row gives.
    testsupport::WriteFile(Path("lekcia.csv"), text);
    const QString kind = QString::fromLatin1(QTest::currentDataTag()).startsWith(u"hangman") ? "hangman" : "vocabulary";
    const testsupport::ToolResult result = Tool(QStringList{"create", kind, "lekcia.ang", "lekcia.csv"} + options);
    QCOMPARE(result.exitCode, tools::kExitFailure);
    // Each expected text is a fragment that must occur somewhere in standard error, not a whole
    // line.
    for (const QString& part : said)
        QVERIFY2(result.err.contains(part), qPrintable(result.err));
    // A refused list must leave no lesson file behind.
    QVERIFY(!QFile::exists(Path("lekcia.ang")));
}

QTEST_GUILESS_MAIN(ToolWordListsTest)
#include "test_tool_wordlists.moc"
