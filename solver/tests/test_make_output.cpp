// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fixtures.h"

#include "solver/MakeCommand.h"
#include "solver/Module1.h"
#include "solver/PuzzleFiles.h"
#include "solver/PuzzleMaker.h"
#include "solver/PuzzleSheet.h"
#include "tests/support/PdfText.h"

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

using solver::PuzzleMaker;
using solver::PuzzleRequest;
using testsupport::PdfText;

// Registers FileEncoding with Qt's meta-type system so it can serve as a QTest data column and be
// read with QFETCH.
Q_DECLARE_METATYPE(solver::FileEncoding)

namespace {

// The words of the tests, with letters of both code pages' Slovak range.
const QStringList kWords = {"čaj", "ďateľ", "kôň", "ľad", "šťava", "žaba", "okno", "päta"};
// Once the words are found, these letters are what the solver reads back: upper-cased, with the
// comma, spaces and "!" left out.
const QString kMessage = QStringLiteral("Ahoj deti, ľúbim vás!");

// Builds the request the tests share. The fixed seed 42 makes every call give the same puzzle, and
// 20000 ms bounds the search.
PuzzleRequest Request(bool upperCase)
{
    PuzzleRequest request;
    request.words = kWords;
    request.message = kMessage;
    request.upperCase = upperCase;
    request.seed = 42;
    request.timeLimitMs = 20000;
    return request;
}

// Extracted PDF text may split the message with spaces or line breaks, so checks on it strip all
// whitespace first.
QString WithoutSpaces(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    return text;
}

}  // namespace

// Qt Test case for what the maker writes: text files the solver loads back, the two-page PDF, and
// the command line with its refusals.
class TestMakeOutput : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void savedFilesSolveInVortana_data();
    void savedFilesSolveInVortana();
    void codePageRefusesWhatItLacks();
    void sheetAndKey_data();
    void sheetAndKey();
    void commandLine();
    void commandLineRefusals_data();
    void commandLineRefusals();

private:
    // Runs the command-line entry point with "vortana" as argv[0]. What it prints goes into out
    // and err, and its exit status is returned.
    int Run(const QStringList& arguments, QString* out, QString* err);

    QTemporaryDir dir_;
};

void TestMakeOutput::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(dir_.isValid());
    // Writes the word list the command-line tests read, one word per line in UTF-8. WriteFile
    // gives an empty path when writing fails.
    QVERIFY(!fixtures::WriteFile(dir_.path(), "slova.txt", kWords.join("\n").toUtf8() + "\n").isEmpty());
}

int TestMakeOutput::Run(const QStringList& arguments, QString* out, QString* err)
{
    QTextStream outStream(out);
    QTextStream errStream(err);
    return solver::RunMakePuzzle(QStringList{"vortana"} + arguments, outStream, errStream);
}

void TestMakeOutput::savedFilesSolveInVortana_data()
{
    QTest::addColumn<solver::FileEncoding>("encoding");
    QTest::addColumn<bool>("upperCase");
    QTest::addColumn<QByteArray>("cByte");  // how "Č" or "č" is written

    // The words include "čaj", so the saved grid must hold this letter in the chosen case and
    // encoding.
    QTest::newRow("UTF-8, upper case") << solver::FileEncoding::Utf8 << true << QString("Č").toUtf8();
    QTest::newRow("UTF-8, lower case") << solver::FileEncoding::Utf8 << false << QString("č").toUtf8();
    QTest::newRow("Windows-1250, upper case") << solver::FileEncoding::Windows1250 << true << QByteArray("\xC8");
    QTest::newRow("Windows-1250, lower case") << solver::FileEncoding::Windows1250 << false << QByteArray("\xE8");
}

void TestMakeOutput::savedFilesSolveInVortana()
{
    QFETCH(solver::FileEncoding, encoding);
    QFETCH(bool, upperCase);
    QFETCH(QByteArray, cByte);

    const solver::MakeResult made = PuzzleMaker::Make(Request(upperCase));
    QVERIFY2(made.puzzle, qPrintable(made.refusal));
    const QString puzzlePath = dir_.filePath(QStringLiteral("o.txt"));
    const QString wordsPath = dir_.filePath(QStringLiteral("o-slova.txt"));
    QString reason;
    // Writes the grid and the word list in the chosen encoding; on failure, reason holds the
    // message to show.
    QVERIFY2(solver::SavePuzzleFiles(*made.puzzle, puzzlePath, wordsPath, encoding, &reason), qPrintable(reason));

    QFile puzzleFile(puzzlePath);
    QVERIFY(puzzleFile.open(QIODevice::ReadOnly));
    const QByteArray bytes = puzzleFile.readAll();
    // Checks that the encoding and the letter case both reached the file.
    QVERIFY(bytes.contains(cByte));
    // Every row ends with CR LF, the last one included, so the count equals the height.
    QCOMPARE(bytes.count("\r\n"), made.puzzle->height);

    // Opened in Vortana and solved by "Automatika": the message is what is left.
    solver::Module1 state;
    // The loader upper-cases letters, so the lower-case files give the same upper-case result
    // below.
    QVERIFY(state.LoadPuzzle(puzzlePath));
    QCOMPARE(state.RowCount, made.puzzle->height);
    QCOMPARE(int(state.ColCount), made.puzzle->width);
    QVERIFY(state.SearchWordList(wordsPath));
    QCOMPARE(state.ResultText(), QStringLiteral("AHOJDETIĽÚBIMVÁS"));
}

void TestMakeOutput::codePageRefusesWhatItLacks()
{
    PuzzleRequest request = Request(true);
    // The maker accepts this letter; only saving in Windows-1250 refuses it, and the reason names
    // the letter.
    request.words << QStringLiteral("ĉapelo");
    const solver::MakeResult made = PuzzleMaker::Make(request);
    QVERIFY2(made.puzzle, qPrintable(made.refusal));
    const QString puzzlePath = dir_.filePath(QStringLiteral("eo.txt"));
    QString reason;
    QVERIFY(!solver::SavePuzzleFiles(*made.puzzle, puzzlePath, dir_.filePath(QStringLiteral("eo-slova.txt")),
                                     solver::FileEncoding::Windows1250, &reason));
    QCOMPARE(reason,
             QStringLiteral("Písmeno „Ĉ“ sa nedá zapísať v kódovaní Windows-1250. Uložte osemsmerovku v "
                            "UTF-8 alebo bez diakritiky."));
    // A refused save leaves no puzzle file behind.
    QVERIFY(!QFile::exists(puzzlePath));
}

void TestMakeOutput::sheetAndKey_data()
{
    QTest::addColumn<bool>("upperCase");
    QTest::newRow("upper case") << true;
    QTest::newRow("lower case") << false;
}

void TestMakeOutput::sheetAndKey()
{
    QFETCH(bool, upperCase);

    const solver::MakeResult made = PuzzleMaker::Make(Request(upperCase));
    QVERIFY2(made.puzzle, qPrintable(made.refusal));
    const QString pdf = dir_.filePath(QStringLiteral("harok.pdf"));
    QString reason;
    // The PDF holds the sheet on page 1 and the key on page 2.
    QVERIFY2(solver::WriteSheetPdf(*made.puzzle, pdf, &reason), qPrintable(reason));

    const std::optional<QString> sheet = PdfText(pdf, 1);
    const std::optional<QString> key = PdfText(pdf, 2);
    QVERIFY(sheet && key);
    for (const QString& word : kWords) {
        const QString shown = upperCase ? word.toUpper() : word;
        // Page 1 must list every word in the requested letter case.
        QVERIFY2(sheet->contains(shown), qPrintable(shown));
    }
    QVERIFY(sheet->contains(QStringLiteral("Tajnička:")));
    const QString message = upperCase ? QStringLiteral("AHOJDETIĽÚBIMVÁS") : QStringLiteral("ahojdetiľúbimvás");
    // The sheet must not give the message away.
    QVERIFY(!WithoutSpaces(*sheet).contains(message));
    // On page 2, once whitespace is removed, the label is followed directly by the message.
    QVERIFY2(WithoutSpaces(*key).contains(QStringLiteral("Tajnička:") + message), qPrintable(*key));

    // Both pages render, each a page of its own.
    QProcess render;
    // pdftoppm must be on PATH. At 30 dpi it writes one small PNG per page, named strana-1.png,
    // strana-2.png and so on.
    render.start(QStringLiteral("pdftoppm"), {"-r", "30", "-png", pdf, dir_.filePath(QStringLiteral("strana"))});
    QVERIFY(render.waitForFinished(60000));
    QCOMPARE(render.exitCode(), 0);
    for (const char* page : {"strana-1.png", "strana-2.png"}) {
        const QImage image(dir_.filePath(QLatin1String(page)));
        QVERIFY2(!image.isNull(), page);
        QVERIFY(image.height() > image.width());  // A4 upright
    }
    // No third image means the PDF has exactly two pages.
    QVERIFY(!QFile::exists(dir_.filePath(QStringLiteral("strana-3.png"))));
}

void TestMakeOutput::commandLine()
{
    const QString name = dir_.filePath(QStringLiteral("trieda"));
    // Uses the list from initTestCase, a short message, a 6 × 6 grid and seed 77; --out gives the
    // base name of the three files.
    const QStringList arguments = {"--make-puzzle", dir_.filePath("slova.txt"),
                                   "--message",     "Ahoj deti",
                                   "--size",        "6x6",
                                   "--seed",        "77",
                                   "--out",         name};
    QString out;
    QString err;
    QCOMPARE(Run(arguments, &out, &err), 0);
    QCOMPARE(err, QString());
    // A single line on stdout names the three files built from the base name.
    QCOMPARE(out, QStringLiteral("Osemsmerovka 6 × 6, číslo 77: %1.txt, %1-slova.txt, %1.pdf\n").arg(name));

    solver::Module1 state;
    QVERIFY(state.LoadPuzzle(name + ".txt"));
    QCOMPARE(state.RowCount, 6);
    QVERIFY(state.SearchWordList(name + "-slova.txt"));
    QCOMPARE(state.ResultText(), QStringLiteral("AHOJDETI"));
    // value_or turns an unreadable page into an empty string, so the check fails cleanly instead
    // of using an empty optional.
    QVERIFY(PdfText(name + ".pdf", 2).value_or(QString()).contains(QStringLiteral("AHOJDETI")));

    // The same seed makes the same puzzle again.
    QFile first(name + ".txt");
    QVERIFY(first.open(QIODevice::ReadOnly));
    const QByteArray bytes = first.readAll();
    first.close();
    // Runs again with the same arguments, which overwrites the files; the puzzle bytes must be
    // identical.
    QCOMPARE(Run(arguments, &out, &err), 0);
    QVERIFY(first.open(QIODevice::ReadOnly));
    QCOMPARE(first.readAll(), bytes);
}

void TestMakeOutput::commandLineRefusals_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("error");

    // clang-format off
    QTest::newRow("message too long") << QStringList{"--message", QString(100, 'a'), "--size", "8x8"} << 1
        << "Tajnička má 100 písmen, ale v mriežke 8 × 8 ostane pre ňu najviac 48 voľných políčok. Skráťte tajničku o 52 písmen alebo zväčšite mriežku.\n";
    // "ďateľ" from slova.txt has five letters, one more than the side of a 4 × 4 grid.
    QTest::newRow("word longer than the grid") << QStringList{"--size", "4x4"} << 1
        << "Slovo „ďateľ“ má 5 písmen, viac ako strana mriežky 4 × 4. Zväčšite mriežku alebo slovo vynechajte.\n";
    // Status 2 marks arguments that cannot be read: "15" lacks the width-x-height form.
    QTest::newRow("size not read") << QStringList{"--size", "15"} << 2
        << "Veľkosť „15“ nie je v tvare ŠxV, napríklad 15x15.\n";
    // Only 8, 4 or 2 directions are accepted, so "3" is refused with status 2.
    QTest::newRow("directions not read") << QStringList{"--directions", "3"} << 2
        << "Smery môžu byť 8, 4 alebo 2, nie „3“.\n";
    // clang-format on
}

void TestMakeOutput::commandLineRefusals()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, error);

    const QString name = dir_.filePath(QStringLiteral("odmietnuta"));
    QString out;
    QString err;
    // The data row's arguments follow the fixed ones, so any option there overrides nothing before
    // it.
    QCOMPARE(Run(QStringList{"--make-puzzle", dir_.filePath("slova.txt"), "--out", name} + arguments, &out, &err),
             status);
    QCOMPARE(err, error);
    QCOMPARE(out, QString());
    // A refused run creates none of the three files.
    for (const char* suffix : {".txt", "-slova.txt", ".pdf"})
        QVERIFY(!QFile::exists(name + QLatin1String(suffix)));
}

QTEST_MAIN(TestMakeOutput)
#include "test_make_output.moc"
