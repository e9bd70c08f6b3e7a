// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fixtures.h"

#include "solver/Letters.h"
#include "solver/Module1.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using solver::Module1;

namespace {

// Folder of the word-search data files, built from the source directory given at build time.
const QString kWordSearchData = QStringLiteral(LEXORA_SOURCE_DIR "/tests/data/word-search/");

QString ReadText(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives an empty string, which the callers' checks then catch as
    // missing data.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The marks of a puzzle of rows x cols with only the cells from start to end, both included, marked.
QStringList Segment(int rows, int cols, QPoint start, QPoint end)
{
    // Every cell of the rows × cols grid starts unmarked as '.'.
    QStringList marks(rows, QString(cols, QLatin1Char('.')));
    // Each part of step is -1, 0 or 1 from the comparisons; for example start (2,0) and end (0,2)
    // give step (-1,1), down and to the left.
    const QPoint step((end.x() > start.x()) - (end.x() < start.x()), (end.y() > start.y()) - (end.y() < start.y()));
    // The loop stops only when p reaches end, so start and end must lie on one row, column or
    // diagonal; from (0,0) to (3,0) it marks four cells.
    for (QPoint p = start;; p += step) {
        marks[p.y()][p.x()] = QLatin1Char('#');
        if (p == end)
            break;
    }
    return marks;
}

}  // namespace

class TestSearch : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void searchWord_data();
    void searchWord();
    void searchingAgainChangesNothing();
    void resetMarksClearsEveryMark();

    void canonicalData_data();
    void canonicalData();
    void puzzlesLeaveTheirLetters_data();
    void puzzlesLeaveTheirLetters();
    void rosettaExample();
    void samplePuzzle();

private:
    // LoadPuzzle takes a path, so the rows are written to p1.txt, p2.txt and so on in the
    // temporary folder; the counter keeps each file name new.
    bool Load(Module1& state, const QStringList& rows);

    QTemporaryDir dir_;
    int files_ = 0;
};

void TestSearch::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(dir_.isValid());
}

bool TestSearch::Load(Module1& state, const QStringList& rows)
{
    const QString name = QStringLiteral("p%1.txt").arg(++files_);
    return state.LoadPuzzle(fixtures::WriteFile(dir_.path(), name, fixtures::PuzzleBytes(rows)));
}

void TestSearch::searchWord_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QStringList>("marks");

    // clang-format off
    QTest::newRow("twice, in different directions")
        << QStringList{"CATX", "AXXX", "TXXX"} << "CAT" << QStringList{"###.", "#...", "#..."};
    QTest::newRow("palindrome marked once from both ends")
        << QStringList{"XANNAX", "XXXXXX"} << "ANNA" << QStringList{".####.", "......"};
    // The word starts at the C but would run past the right edge, so nothing is marked.
    QTest::newRow("running past the edge") << QStringList{"XXCA", "XXXX"} << "CAT" << QStringList{"....", "...."};
    QTest::newRow("full row") << QStringList{"XXXX", "ABCD", "XXXX"} << "ABCD"
                              << QStringList{"....", "####", "...."};
    QTest::newRow("diagonal up and to the left")
        << QStringList{"CXX", "XAX", "XXT"} << "TAC" << QStringList{"#..", ".#.", "..#"};
    QTest::newRow("longer than width and height") << QStringList{"AB", "CD"} << "ABCDA" << QStringList{"..", ".."};
    // The search tells upper and lower case apart.
    QTest::newRow("lower case not found") << QStringList{"CAT"} << "cat" << QStringList{"..."};
    QTest::newRow("accented letter differs from plain") << QStringList{"ČAJ"} << "CAJ" << QStringList{"..."};
    QTest::newRow("accented letters") << QStringList{"ČAJ"} << "ČAJ" << QStringList{"###"};
    // By this row, a single-letter word marks nothing, even where the letter occurs.
    QTest::newRow("one character") << QStringList{"AB"} << "A" << QStringList{".."};
    QTest::newRow("empty word") << QStringList{"A B"} << "" << QStringList{"..."};
    // clang-format on
    // The second row is filled up with spaces to the width of the first.
    QTest::newRow("trailing space matches fill-up spaces")
        << QStringList{"ABCD", "CA"} << "CA " << QStringList{"....", "###."};
    QTest::newRow("space between letters") << QStringList{"A B", "XXX"} << "A B" << QStringList{"###", "..."};
}

void TestSearch::searchWord()
{
    QFETCH(QStringList, rows);
    QFETCH(QString, word);
    QFETCH(QStringList, marks);

    Module1 state;
    QVERIFY(Load(state, rows));
    state.SearchWord(word);
    // Marks gives one string per row, '#' for a marked cell and '.' for an unmarked one.
    QCOMPARE(fixtures::Marks(state), marks);
}

void TestSearch::searchingAgainChangesNothing()
{
    Module1 state;
    QVERIFY(Load(state, {"ABCX", "XBXX", "XXCX"}));
    state.SearchWord(QStringLiteral("ABC"));
    const QStringList once = fixtures::Marks(state);
    QCOMPARE(once, (QStringList{"###.", ".#..", "..#."}));
    // Searching the same word again must leave the marks exactly as they were.
    state.SearchWord(QStringLiteral("ABC"));
    QCOMPARE(fixtures::Marks(state), once);
    // Marks of later words add to the earlier ones, the C of ABC included.
    state.SearchWord(QStringLiteral("XX"));
    // Every X in the grid lies next to another X, so after ABC and XX all twelve cells are marked.
    QCOMPARE(fixtures::Marks(state), (QStringList{"####", "####", "####"}));
}

void TestSearch::resetMarksClearsEveryMark()
{
    Module1 state;
    QVERIFY(Load(state, {"AB", "CD"}));
    state.SearchWord(QStringLiteral("AD"));
    state.SearchWord(QStringLiteral("CD"));
    // ResultText gives the letters of unmarked cells in reading order: AD marks A and D, CD marks
    // C and D, and only B is left.
    QCOMPARE(state.ResultText(), QStringLiteral("B"));
    state.ResetMarks();
    QCOMPARE(fixtures::Marks(state), (QStringList{"..", ".."}));
    // After the reset no cell is marked, so all four letters come back.
    QCOMPARE(state.ResultText(), QStringLiteral("ABCD"));
}

void TestSearch::canonicalData_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QStringList>("marks");

    const QJsonDocument json = QJsonDocument::fromJson(ReadText(kWordSearchData + "canonical-data.json").toUtf8());
    // The file holds a "cases" array; each case has input.grid and an "expected" object mapping
    // each word to its place or to a non-object value.
    const QJsonArray cases = json.object().value(QStringLiteral("cases")).toArray();
    QVERIFY(!cases.isEmpty());
    for (const QJsonValue& value : cases) {
        const QJsonObject c = value.toObject();
        QStringList rows;
        for (const QJsonValue& row :
             c.value(QStringLiteral("input")).toObject().value(QStringLiteral("grid")).toArray())
            rows << row.toString();
        const QJsonObject expected = c.value(QStringLiteral("expected")).toObject();
        for (auto it = expected.begin(); it != expected.end(); ++it) {
            // A word whose expected value is not an object is not in the grid, so every cell stays
            // unmarked.
            QStringList marks(rows.size(), QString(rows.front().size(), QLatin1Char('.')));
            if (it.value().isObject()) {
                // The suite counts rows and columns from 1.
                const auto cell = [&](const char* end) {
                    const QJsonObject p = it.value().toObject().value(QLatin1String(end)).toObject();
                    // The column becomes x and the row y; column 1, row 1 gives QPoint(0, 0).
                    return QPoint(p.value(QStringLiteral("column")).toInt() - 1,
                                  p.value(QStringLiteral("row")).toInt() - 1);
                };
                marks = Segment(int(rows.size()), int(rows.front().size()), cell("start"), cell("end"));
            }
            // The tag joins the case description and the word, so each word runs as its own data
            // row.
            const QString tag = c.value(QStringLiteral("description")).toString() + " / " + it.key();
            QTest::newRow(qPrintable(tag)) << rows << it.key() << marks;
        }
    }
}

void TestSearch::canonicalData()
{
    QFETCH(QStringList, rows);
    QFETCH(QString, word);
    QFETCH(QStringList, marks);

    // The suite is in lower case; the loader upper-cases the grid, the word is upper-cased here.
    Module1 state;
    QVERIFY(Load(state, rows));
    state.SearchWord(solver::UpperCased(word));
    QCOMPARE(fixtures::Marks(state), marks);
}

void TestSearch::puzzlesLeaveTheirLetters_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("result");

    // clang-format off
    QTest::newRow("easy") << "crucipuzzle-easy-en.txt" << "TEST";
    QTest::newRow("medium") << "crucipuzzle-medium-it.txt" << "ILTEMPOLIBERO";
    // clang-format on
}

void TestSearch::puzzlesLeaveTheirLetters()
{
    QFETCH(QString, file);
    QFETCH(QString, result);

    // The grid rows, a blank line, then one word per line.
    const QStringList lines = ReadText(kWordSearchData + file).split(QRegularExpression(QStringLiteral("\r?\n")));
    // The grid ends at the first empty line; -1 (no blank line) or 0 (no grid rows) fails the
    // check below.
    const qsizetype blank = lines.indexOf(QString());
    QVERIFY(blank > 0);
    Module1 state;
    QVERIFY(Load(state, lines.mid(0, blank)));
    for (const QString& word : lines.mid(blank + 1)) {
        // Empty lines, such as one left by a final line break, are not searched.
        if (!word.isEmpty())
            state.SearchWord(solver::UpperCased(word));
    }
    QCOMPARE(state.ResultText(), result);
}

void TestSearch::rosettaExample()
{
    // Grid lines: a row number, then the letters apart; word lines: pairs of a word, its start and its
    // end as (column,row), counted from 0.
    const QString text = ReadText(kWordSearchData + "rosetta-word-search-example.txt");
    // A grid line is a row number followed by single letters set apart by white space; group 1
    // holds those letters, and removing the white space leaves the row, so "0 a b c" gives "abc".
    const QRegularExpression gridLine(QStringLiteral("^\\d+((?:\\s+[A-Za-z])+)\\s*$"),
                                      QRegularExpression::MultilineOption);
    QStringList rows;
    for (auto m = gridLine.globalMatch(text); m.hasNext();)
        rows << m.next().captured(1).remove(QRegularExpression(QStringLiteral("\\s")));
    QCOMPARE(rows.size(), 10);

    // Matches a lower-case word followed by (column,row)(column,row); groups 2 to 5 hold the four
    // numbers.
    const QRegularExpression place(QStringLiteral("([a-z]+)\\s+\\((\\d+),(\\d+)\\)\\((\\d+),(\\d+)\\)"));
    Module1 state;
    QVERIFY(Load(state, rows));
    QStringList words;
    for (auto m = place.globalMatch(text); m.hasNext();) {
        const QRegularExpressionMatch w = m.next();
        const QString word = solver::UpperCased(w.captured(1));
        words << word;
        // Marks are cleared before each word, so the check below sees only the places of this
        // word.
        state.ResetMarks();
        state.SearchWord(word);
        // Upper-casing the grid gives "elm" a second place, so the given place need only be among the marks.
        const QStringList marks = fixtures::Marks(state);
        const QStringList given = Segment(10, 10, QPoint(w.captured(2).toInt(), w.captured(3).toInt()),
                                          QPoint(w.captured(4).toInt(), w.captured(5).toInt()));
        // Every cell of the given segment must be marked; further marked cells are allowed.
        for (int r = 0; r < 10; ++r) {
            for (int c = 0; c < 10; ++c)
                QVERIFY2(given[r][c] == QLatin1Char('.') || marks[r][c] == QLatin1Char('#'), qPrintable(word));
        }
    }
    QCOMPARE(words.size(), 25);
    // With all 25 words marked together, the unmarked letters spell the example's message.
    for (const QString& word : words)
        state.SearchWord(word);
    QCOMPARE(state.ResultText(), QStringLiteral("ROSETTACODE"));
}

void TestSearch::samplePuzzle()
{
    // The puzzle shipped for new users: every word of its list is found and the rest spells its message.
    const QString folder = QStringLiteral(LEXORA_SOURCE_DIR "/data/solver/");
    Module1 state;
    QVERIFY(state.LoadPuzzle(folder + "osemsmerovka.txt"));
    QCOMPARE(state.RowCount, 12);
    // ColCount is cast to int so that both arguments of QCOMPARE have one type.
    QCOMPARE(int(state.ColCount), 12);
    // The list file is split at CRLF line ends, and empty lines are dropped.
    const QStringList words = ReadText(folder + "slovnik.txt").split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QVERIFY(words.size() > 20);
    for (const QString& word : words) {
        state.ResetMarks();
        state.SearchWord(word);
        // The 12 × 12 grid has 144 cells; a word found alone marks at least as many cells as it
        // has letters, so at most 144 minus its length are left.
        QVERIFY2(state.ResultText().size() <= 144 - word.size(), qPrintable(word));
    }
    state.ResetMarks();
    // Searching the whole list from its file must succeed and leave just the message letters.
    QVERIFY(state.SearchWordList(folder + "slovnik.txt"));
    QCOMPARE(state.ResultText(), QStringLiteral("KTOHĽADÁNÁJDE"));
}

// No widgets are used here, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestSearch)
#include "test_search.moc"
