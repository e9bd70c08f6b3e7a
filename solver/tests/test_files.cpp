// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fixtures.h"

#include "solver/Module1.h"
#include "solver/TextReader.h"
#include "solver/WordListReader.h"

#include "common/FileSystem.h"
#include "tests/support/NativeFiles.h"

#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using solver::Module1;

// Qt Test case for reading puzzle and word-list files from disk. Each private slot is one test,
// and each slot with a _data partner runs once for every row that partner adds.
class TestFiles : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void loadPuzzle_data();
    void loadPuzzle();
    void failedLoadKeepsPuzzle();
    void namesThatAreNotUtf8();
    void anyContentLoadsWithinBounds_data();
    void anyContentLoadsWithinBounds();

    void decoding_data();
    void decoding();

    void wordListItems_data();
    void wordListItems();
    void wordListCutsLongItems();
    void wordListOfAnySize();

private:
    // Writes the bytes to a new file in dir_ and returns its path. Because ++files_ gives each
    // call its own name (f1.txt, f2.txt, ...), the rows of a data-driven test never overwrite one
    // another's file.
    QString Write(const QByteArray& bytes);

    // Holds every file the tests write; the folder and its contents last as long as the test
    // object.
    QTemporaryDir dir_;
    int files_ = 0;
};

void TestFiles::initTestCase()
{
    // Sends any standard location that the code under test asks for to Qt's test folders instead
    // of the user's own.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(dir_.isValid());
}

QString TestFiles::Write(const QByteArray& bytes)
{
    return fixtures::WriteFile(dir_.path(), QStringLiteral("f%1.txt").arg(++files_), bytes);
}

void TestFiles::loadPuzzle_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("rows");

    // Expected grid for most of the rows below: the two-letter second line is padded with a space
    // to the width of the first, and all letters come back upper-cased.
    const QStringList abc = {"ABC", "DE ", "FGH"};
    // clang-format off
    QTest::newRow("CR LF") << QByteArray("abc\r\nde\r\nfgh\r\n") << abc;
    QTest::newRow("no final line break") << QByteArray("abc\r\nde\r\nfgh") << abc;
    QTest::newRow("lone CR") << QByteArray("abc\rde\rfgh\r") << abc;
    QTest::newRow("LF") << QByteArray("abc\nde\nfgh\n") << abc;
    QTest::newRow("LF, no final line break") << QByteArray("abc\nde\nfgh") << abc;
    QTest::newRow("mixed endings") << QByteArray("abc\r\nde\rfgh\n") << abc;
    // The LF and the CR each end a line, so the empty lines between them are skipped and the rows
    // match the other cases.
    QTest::newRow("LF CR is two line ends") << QByteArray("abc\n\rde\n\rfgh") << abc;
    QTest::newRow("LF, blank lines skipped") << QByteArray("\n\nab\n\n\ncd\n\n") << QStringList{"AB", "CD"};
    QTest::newRow("blank lines before, between, after")
        << QByteArray("\r\n\r\nab\r\n\r\n\rcd\r\n\r\n") << QStringList{"AB", "CD"};
    // The first line sets the width, so "ab" is padded with two spaces and "abcdef" is cut to four
    // letters.
    QTest::newRow("short line filled, long line cut")
        << QByteArray("abcd\r\nab\r\nabcdef\r\n") << QStringList{"ABCD", "AB  ", "ABCD"};
    // Blanks do not separate cells: the space and the tab stay in the row as cells of their own.
    QTest::newRow("spaces and tabs are cells") << QByteArray("a b\tc\r\n") << QStringList{"A B\tC"};
    QTest::newRow("empty file") << QByteArray() << QStringList();
    QTest::newRow("only line breaks") << QByteArray("\r\n\r\n\n\r") << QStringList();
    // clang-format on

    const QByteArray line35(35, 'x');
    // Lines are cut to 30 columns, so both 35-character lines load as 30 X's.
    QTest::newRow("35-character first line")
        << QByteArray(line35 + "\r\n" + line35 + "\r\n") << QStringList{QString(30, 'X'), QString(30, 'X')};
    // Forty one-letter lines run a..z and then a..n. Only the first 30 are kept, so the expected
    // rows run A..Z and then A..D.
    QByteArray forty;
    for (int i = 0; i < 40; ++i)
        forty += QByteArray(1, static_cast<char>('a' + i % 26)) + "\r\n";
    QStringList thirty;
    for (int i = 0; i < 30; ++i)
        thirty << QString(QChar('A' + i % 26));
    QTest::newRow("40 lines") << forty << thirty;

    // The same upper-case rows must come out whatever the encoding: plain UTF-8, UTF-8 after a
    // byte-order mark, or Windows-1250 bytes.
    const QStringList accented = {"ÁČĽ", "ÔŽŠ"};
    QTest::newRow("accented, UTF-8") << QString("áčľ\r\nôžš").toUtf8() << accented;
    QTest::newRow("accented, UTF-8 with byte-order mark")
        << QByteArray("\xEF\xBB\xBF") + QString("áčľ\r\nôžš").toUtf8() << accented;
    // á č ľ ô ž š in Windows-1250.
    QTest::newRow("accented, Windows-1250") << QByteArray("\xE1\xE8\xBE\r\n\xF4\x9E\x9A") << accented;
    QTest::newRow("upper case stays") << QString("ÁČĽ\r\nÔŽŠ").toUtf8() << accented;
}

void TestFiles::loadPuzzle()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, rows);

    Module1 state;
    QVERIFY(state.LoadPuzzle(Write(bytes)));
    QCOMPARE(fixtures::Rows(state), rows);
    // The width is taken from the first expected row, so it is only checked when there are rows.
    QCOMPARE(state.RowCount, int(rows.size()));
    if (!rows.isEmpty())
        QCOMPARE(int(state.ColCount), int(rows.front().size()));
    // Marks shows found cells as '#', and a freshly loaded puzzle must have none.
    QCOMPARE(fixtures::Marks(state).join(QString()).count(QLatin1Char('#')), 0);
}

void TestFiles::failedLoadKeepsPuzzle()
{
    Module1 state;
    QVERIFY(state.LoadPuzzle(Write("ab\r\ncd\r\n")));
    // Searching first leaves marks in place, so the checks below show that a failed load keeps
    // both the letters and the marks.
    state.SearchWord(QStringLiteral("AB"));
    const QStringList marks = fixtures::Marks(state);

    // A missing file and a directory both make LoadPuzzle return false.
    QVERIFY(!state.LoadPuzzle(dir_.filePath(QStringLiteral("missing.txt"))));
    QVERIFY(!state.LoadPuzzle(dir_.path()));
    QCOMPARE(fixtures::Rows(state), (QStringList{"AB", "CD"}));
    QCOMPARE(fixtures::Marks(state), marks);
}

void TestFiles::namesThatAreNotUtf8()
{
    // As an old Windows archive unpacks them: names in Windows-1250 bytes.
    testsupport::TemporaryFolder archive;
    // Native takes raw bytes for the file name, so the names reach the file system in those bytes
    // rather than as UTF-8. DecodeFileName must turn them back into paths that open.
    const QByteArray puzzle = archive.Native("osemsmerovka \x9a\x9d\xe1.txt");
    const QByteArray words = archive.Native("slovn\xedk.txt");
    QVERIFY(testsupport::WriteNative(puzzle, "ABX\r\nCDY\r\n"));
    QVERIFY(testsupport::WriteNative(words, "AB,CD\r\n"));
    Module1 state;
    QVERIFY(state.LoadPuzzle(common::DecodeFileName(puzzle)));
    QVERIFY(state.SearchWordList(common::DecodeFileName(words)));
    // AB and CD cover four cells, and the leftover X and Y, read row by row, form the result.
    QCOMPARE(state.ResultText(), QStringLiteral("XY"));

    // A pipe is no puzzle: it is refused at once instead of waiting for a writer.
    const QByteArray pipe = archive.Native("r\xfara");
    // A FIFO with no writer would block a reader that opened it. LoadPuzzle must refuse it and
    // keep the previous puzzle.
    QCOMPARE(::mkfifo(pipe.constData(), 0600), 0);
    QVERIFY(!state.LoadPuzzle(common::DecodeFileName(pipe)));
    QCOMPARE(fixtures::Rows(state), (QStringList{"ABX", "CDY"}));
}

void TestFiles::anyContentLoadsWithinBounds_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("width");

    // An 8 MiB line with no line break loads as a single row cut to 30 columns.
    QTest::newRow("one endless line") << QByteArray(8 * 1024 * 1024, 'q') << 1 << 30;
    QByteArray manyLines;
    // This builds 200000 lines of 36 letters each, of which only 30 rows of 30 columns are kept.
    for (int i = 0; i < 200000; ++i)
        manyLines += "abcdefghijklmnopqrstuvwxyzabcdefghij\r\n";
    QTest::newRow("many long lines") << manyLines << 30 << 30;
    QByteArray binary(1024 * 1024, '\0');
    // The fixed seed gives the "binary" row the same bytes on every run. fillRange counts in
    // quint32s: 1 MiB / 4 = 262144 of them.
    QRandomGenerator random(20240611);
    random.fillRange(reinterpret_cast<quint32*>(binary.data()), binary.size() / sizeof(quint32));
    // -1 means no exact size is expected, so only the bounds below are checked.
    QTest::newRow("binary") << binary << -1 << -1;
}

void TestFiles::anyContentLoadsWithinBounds()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, rows);
    QFETCH(int, width);

    Module1 state;
    QVERIFY(state.LoadPuzzle(Write(bytes)));
    // Whatever the content, both sizes must stay within 0 .. kMaxPuzzleSize.
    QVERIFY(state.RowCount >= 0 && state.RowCount <= solver::kMaxPuzzleSize);
    QVERIFY(state.ColCount >= 0 && state.ColCount <= solver::kMaxPuzzleSize);
    if (rows >= 0) {
        QCOMPARE(state.RowCount, rows);
        QCOMPARE(int(state.ColCount), width);
    }
}

void TestFiles::decoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("utf8");

    // clang-format off
    QTest::newRow("ASCII") << QByteArray("ab") << QString("ab") << true;
    // A second byte-order mark that is not at the start is kept and read as U+FEFF.
    QTest::newRow("byte-order mark dropped at start only")
        << QByteArray("\xEF\xBB\xBF" "a" "\xEF\xBB\xBF") << QString("a\uFEFF") << true;
    // The four bytes decode to one char32_t, which LetterText turns into that character's QString.
    QTest::newRow("four-byte character is one") << QByteArray("a\xF0\x9F\x98\x80") << QString("a😀") << true;
    // clang-format on
    // Each of these is not UTF-8, so every byte is one Windows-1250 character.
    // clang-format off
    QTest::newRow("lone high byte") << QByteArray("\xE1z") << QString("áz") << false;
    QTest::newRow("overlong form") << QByteArray("\xC0\xAF") << QString("ŔŻ") << false;
    QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << QString("í\u00A0€") << false;
    QTest::newRow("past U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << QString("ô") + QChar(0x90) + QString("€€") << false;
    QTest::newRow("cut short at the end") << QByteArray("ab\xC3") << QString("abĂ") << false;
    // A single invalid last byte after 100000 ASCII bytes switches the whole file to Windows-1250.
    // The choice therefore covers the file, not just the part read before the fault.
    QTest::newRow("invalid only at the end of a long file")
        << QByteArray(100000, 'a') + "\xE8" << QString(100000, 'a') + "č" << false;
    // clang-format on
}

void TestFiles::decoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(bool, utf8);

    solver::TextReader reader;
    QVERIFY(reader.Open(Write(bytes)));
    QString read;
    // Next yields one character at a time and an empty optional at the end. Failed then tells a
    // clean end apart from a read error.
    while (const std::optional<char32_t> c = reader.Next())
        read += solver::LetterText(*c);
    QVERIFY(!reader.Failed());
    QCOMPARE(read, text);
    // encoding() reports which decoding the reader settled on for the whole file.
    QCOMPARE(reader.encoding() == solver::TextReader::Encoding::Utf8, utf8);
}

void TestFiles::wordListItems_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("items");

    // clang-format off
    QTest::newRow("one per line, CR LF") << QByteArray("AB\r\nCD\r\n") << QStringList{"AB", "CD"};
    QTest::newRow("LF and lone CR") << QByteArray("AB\nCD\rEF") << QStringList{"AB", "CD", "EF"};
    QTest::newRow("commas") << QByteArray("AB,CD,EF\r\n") << QStringList{"AB", "CD", "EF"};
    // Blanks before an item are dropped, but blanks before the comma stay part of it.
    QTest::newRow("leading blanks skipped, trailing kept")
        << QByteArray("  AB  ,\t CD\r\n") << QStringList{"AB  ", "CD"};
    QTest::newRow("quoted item holds a comma") << QByteArray("\"A,B\",CD") << QStringList{"A,B", "CD"};
    QTest::newRow("quoted item keeps its blanks") << QByteArray("\" AB \"\r\n") << QStringList{" AB "};
    // Text between a closing quote and the next comma is dropped.
    QTest::newRow("after the closing quote, up to the comma, dropped")
        << QByteArray("\"AB\" x,CD") << QStringList{"AB", "CD"};
    QTest::newRow("unclosed quote ends at the line end") << QByteArray("\"AB\r\nCD") << QStringList{"AB", "CD"};
    // Empty items are kept, and a blank line gives one empty item, but the final line break adds
    // none.
    QTest::newRow("empty items") << QByteArray("AB,,CD\r\n\r\nEF") << QStringList{"AB", "", "CD", "", "EF"};
    // The reader keeps letter case as written; upper-casing is left to its caller.
    QTest::newRow("lower case as read") << QByteArray("ab\r\n") << QStringList{"ab"};
    QTest::newRow("empty file") << QByteArray() << QStringList();
    QTest::newRow("UTF-8 with byte-order mark")
        << QByteArray("\xEF\xBB\xBF") + QString("ČAJ\r\nĽAD").toUtf8() << QStringList{"ČAJ", "ĽAD"};
    QTest::newRow("Windows-1250") << QByteArray("\xC8" "AJ\r\n\xBC" "AD") << QStringList{"ČAJ", "ĽAD"};
    // clang-format on
}

void TestFiles::wordListItems()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, items);

    // 100 is the item length limit; wordListCutsLongItems shows that longer items are cut to it.
    solver::WordListReader reader(100);
    QVERIFY(reader.Open(Write(bytes)));
    QStringList read;
    while (const std::optional<QString> item = reader.Next())
        read << *item;
    QVERIFY(!reader.Failed());
    QCOMPARE(read, items);
}

void TestFiles::wordListCutsLongItems()
{
    solver::WordListReader reader(5);
    // Unquoted and quoted items alike are cut to five characters, and the rest up to the comma is
    // dropped.
    QVERIFY(reader.Open(Write("ABCDEFGHIJ,\"KLMNOPQ\",XY")));
    QCOMPARE(reader.Next(), std::optional<QString>(QStringLiteral("ABCDE")));
    QCOMPARE(reader.Next(), std::optional<QString>(QStringLiteral("KLMNO")));
    QCOMPARE(reader.Next(), std::optional<QString>(QStringLiteral("XY")));
    QCOMPARE(reader.Next(), std::nullopt);
}

void TestFiles::wordListOfAnySize()
{
    // One endless item, longer than any line of a puzzle, then a word; only the word marks anything,
    // although the endless item starts with a full row of the puzzle.
    const QString path = Write(QByteArray(4 * 1024 * 1024, 'A') + "\r\nCD\r\n");
    Module1 state;
    QVERIFY(state.LoadPuzzle(Write(QByteArray(30, 'A') + "\r\nCD\r\n")));
    QVERIFY(state.SearchWordList(path));
    // Only CD is found. Row 1 is "CD" padded to the 30-column width of row 0, so its marks are two
    // '#' followed by 28 '.'.
    QCOMPARE(fixtures::Marks(state), (QStringList{QString(30, '.'), "##" + QString(28, '.')}));

    // A missing file or a directory given as the word list makes SearchWordList return false.
    QVERIFY(!state.SearchWordList(dir_.filePath(QStringLiteral("missing.txt"))));
    QVERIFY(!state.SearchWordList(dir_.path()));
}

QTEST_GUILESS_MAIN(TestFiles)
#include "test_files.moc"
