// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/Lesson.h"
#include "files/Spreadsheet.h"

#include "common/DataError.h"
#include "tests/support/PythonSheets.h"

#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

using files::HeaderChoice;
using Texts = QList<QString>;
using Lines = QList<int>;
using Members = QMap<QString, QByteArray>;

namespace {

// A lesson with the letters a Slovak teacher types, a comma, a quote and a number in its words.
const QList<QStringList> kLesson{
    {QStringLiteral("Angličtina"), QStringLiteral("Slovenčina")},
    {QStringLiteral("horse"), QStringLiteral("kôň")},
    {QStringLiteral("people"), QStringLiteral("ľudia")},
    {QStringLiteral("thank you"), QStringLiteral("ďakujem")},
    {QStringLiteral("mother"), QStringLiteral("matka")},
    {QStringLiteral("to read"), QStringLiteral("čítať")},
    {QStringLiteral("rain"), QStringLiteral("dážď")},
    {QStringLiteral("beautiful"), QStringLiteral("krásny")},
    {QStringLiteral("well, then"), QStringLiteral("nuž, teda")},
    {QStringLiteral("duck"), QStringLiteral("kačica")},
    {QStringLiteral("mushroom"), QStringLiteral("hríb")},
    {QStringLiteral("he says \"hi\""), QStringLiteral("hovorí \"ahoj\"")},
    {QStringLiteral("100"), QStringLiteral("sto")},
    {QStringLiteral("tree"), QStringLiteral("strom")},
    {QStringLiteral("to sing"), QStringLiteral("spievať")},
    {QStringLiteral("to go"), QStringLiteral("ísť")},
    {QStringLiteral("ice cream"), QStringLiteral("zmrzlina")},
    {QStringLiteral("swan"), QStringLiteral("labuť")},
    {QStringLiteral("tree trunk"), QStringLiteral("peň")},
    {QStringLiteral("little"), QStringLiteral("malý")},
    {QStringLiteral("five"), QStringLiteral("päť")},
};

// Pairs as comparable texts: "line:english=slovak".
Texts Described(const files::Lesson& lesson)
{
    Texts texts;
    for (const files::LessonPair& pair : lesson.pairs)
        texts << QStringLiteral("%1:%2=%3").arg(pair.line).arg(pair.english, pair.slovak);
    return texts;
}

// Rows as comparable texts: "line:cell|cell".
Texts Described(const files::Sheet& sheet)
{
    // Cells are joined with '|' so that empty cells still show, as in 1:Lekcia 5| where the second
    // cell is empty.
    Texts texts;
    for (const files::SheetRow& row : sheet.rows)
        texts << QStringLiteral("%1:%2").arg(row.line).arg(row.cells.join(u'|'));
    return texts;
}

// WriteBom puts a byte order mark first; the delimited tests expect both byte orders to be
// reported as UTF-16.
QByteArray Utf16(const QString& text, QStringConverter::Encoding encoding)
{
    QStringEncoder encoder(encoding, QStringEncoder::Flag::WriteBom);
    return encoder.encode(text);
}

// The rows under test go into the first table, Lekcia. kOdsEnd closes it and adds a second table,
// Other, whose second|sheet row appears in no expected result, so the reader must stop after the
// first table.
const char kOdsStart[] =
    R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" office:version="1.2">
<office:body><office:spreadsheet><table:table table:name="Lekcia">)";
const char kOdsEnd[] =
    "</table:table><table:table table:name=\"Other\"><table:table-row><table:table-cell>"
    "<text:p>second</text:p></table:table-cell><table:table-cell><text:p>sheet</text:p>"
    "</table:table-cell></table:table-row></table:table></office:spreadsheet></office:body>"
    "</office:document-content>";

// The two members the tests give an ODS archive: the mimetype and content.xml with the given rows
// inside the first table.
Members Ods(const QByteArray& rows)
{
    return {{QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.spreadsheet"},
            {QStringLiteral("content.xml"), kOdsStart + rows + kOdsEnd}};
}

// A workbook whose first sheet is not called sheet1.xml, so that the reader must follow the relationships.
Members Xlsx(const QByteArray& sheetData, const QByteArray& sharedStrings = {})
{
    const QByteArray main = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
    const QByteArray relations = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    // The workbook lists Lekcia first through rId7. Its relationship targets
    // /xl/worksheets/lekcia.xml by an absolute path, while sheet1.xml belongs to Other through
    // rId1. A reader that took sheet1.xml would return other|sheet, which no expected result
    // holds. The shared strings target strings.xml lies next to the workbook, hence the member
    // name xl/strings.xml.
    Members members{
        {QStringLiteral("xl/workbook.xml"),
         "<workbook xmlns=\"" + main + "\" xmlns:r=\"" + relations
             + "\"><sheets><sheet name=\"Lekcia\" sheetId=\"1\" r:id=\"rId7\"/>"
               "<sheet name=\"Other\" sheetId=\"2\" r:id=\"rId1\"/></sheets></workbook>"},
        {QStringLiteral("xl/_rels/workbook.xml.rels"),
         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" Type=\""
             + relations
             + "/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
               "<Relationship Id=\"rId7\" Type=\""
             + relations
             + "/worksheet\" Target=\"/xl/worksheets/lekcia.xml\"/>"
               "<Relationship Id=\"rId3\" Type=\""
             + relations
             + "/sharedStrings\" Target=\"strings.xml\"/>"
               "</Relationships>"},
        {QStringLiteral("xl/worksheets/sheet1.xml"),
         "<worksheet xmlns=\"" + main
             + "\"><sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>other"
               "</t></is></c><c r=\"B1\" t=\"inlineStr\"><is><t>sheet</t></is></c></row></sheetData></worksheet>"},
        {QStringLiteral("xl/worksheets/lekcia.xml"),
         "<worksheet xmlns=\"" + main + "\"><sheetData>" + sheetData + "</sheetData></worksheet>"},
    };
    // The shared strings member is added only when given, though the workbook relationships always
    // name it.
    if (!sharedStrings.isEmpty())
        members.insert(QStringLiteral("xl/strings.xml"), "<sst xmlns=\"" + main + "\">" + sharedStrings + "</sst>");
    return members;
}

}  // namespace

class SpreadsheetTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void everyForm_data();
    void everyForm();
    void lessonRules_data();
    void lessonRules();
    void delimited_data();
    void delimited();
    void archives_data();
    void archives();

private:
    QTemporaryDir dir_;
};

void SpreadsheetTest::initTestCase()
{
    QVERIFY(dir_.isValid());
}

void SpreadsheetTest::everyForm_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("encoding");  // Python's name of it
    QTest::addColumn<QString>("expectedEncoding");

    // Each row gives the form the helper writes, its separator, its encoding in the helper's
    // names, and the encoding ReadSheet must report. utf-8-sig, UTF-8 with a byte order mark, must
    // still be reported as UTF-8.
    QTest::newRow("comma UTF-8") << "csv"
                                 << ","
                                 << "utf-8"
                                 << "UTF-8";
    QTest::newRow("semicolon UTF-8 with BOM") << "csv"
                                              << ";"
                                              << "utf-8-sig"
                                              << "UTF-8";
    QTest::newRow("tab UTF-16") << "csv"
                                << "\t"
                                << "utf-16"
                                << "UTF-16";
    QTest::newRow("semicolon Windows-1250") << "csv"
                                            << ";"
                                            << "cp1250"
                                            << "Windows-1250";
    QTest::newRow("comma Windows-1250") << "csv"
                                        << ","
                                        << "cp1250"
                                        << "Windows-1250";
    QTest::newRow("tab UTF-8") << "csv"
                               << "\t"
                               << "utf-8"
                               << "UTF-8";
    // Archive forms have no separator or encoding: the encoding comes back empty and the separator
    // as a null QChar.
    QTest::newRow("LibreOffice") << "ods"
                                 << ""
                                 << ""
                                 << "";
    QTest::newRow("Excel") << "xlsx"
                           << ""
                           << ""
                           << "";
}

// One lesson, written by other programs in every form the reader takes, gives the same pairs.
void SpreadsheetTest::everyForm()
{
    QFETCH(QString, format);
    QFETCH(QString, separator);
    QFETCH(QString, encoding);
    QFETCH(QString, expectedEncoding);

    // The file name is the data tag with spaces turned to dashes, plus the format as extension,
    // e.g. comma-UTF-8.csv, so each row writes its own file in the shared folder.
    const QString path =
        dir_.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-') + u'.' + format);
    QString error;
    QVERIFY2(testsupport::WriteSheet(path, format, kLesson, &error, separator, encoding), qPrintable(error));

    files::Sheet sheet;
    // A DataError becomes a test failure carrying its message, instead of an unexpected exception
    // for QTest to report.
    try {
        sheet = files::ReadSheet(path);
    } catch (const common::DataError& error) {
        QFAIL(qPrintable(error.message()));
    }
    QCOMPARE(sheet.encoding, expectedEncoding);
    QCOMPARE(sheet.separator, separator.isEmpty() ? QChar() : separator.at(0));
    const files::Lesson lesson = files::MakeLesson(sheet);
    QVERIFY(lesson.header);
    QVERIFY(!lesson.slovakFirst);
    QCOMPARE(lesson.trimmed, 0);
    QCOMPARE(lesson.emptySideLines, Lines());
    QCOMPARE(lesson.repeatLines, Lines());
    Texts expected;
    // Row r of kLesson is source line r + 1, e.g. horse=kôň at index 1 becomes 2:horse=kôň. The
    // comma in well, then and the quotes in he says "hi" must survive every form.
    for (qsizetype row = 1; row < kLesson.size(); ++row)
        expected << QStringLiteral("%1:%2=%3").arg(row + 1).arg(kLesson.at(row).at(0), kLesson.at(row).at(1));
    QCOMPARE(Described(lesson), expected);
}

void SpreadsheetTest::lessonRules_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("header");  // HeaderChoice
    QTest::addColumn<bool>("swapped");
    QTest::addColumn<Texts>("pairs");
    QTest::addColumn<bool>("headerTaken");
    QTest::addColumn<bool>("headerDetected");
    QTest::addColumn<bool>("slovakFirst");
    QTest::addColumn<int>("trimmed");
    QTest::addColumn<Lines>("emptySides");
    QTest::addColumn<Lines>("repeats");

    // HeaderChoice travels through the data as an int and is cast back in lessonRules.
    const int detect = static_cast<int>(HeaderChoice::Detect);
    const int present = static_cast<int>(HeaderChoice::Present);
    const int absent = static_cast<int>(HeaderChoice::Absent);
    const Texts dogCat{"1:dog=pes", "2:cat=mačka"};
    const Texts afterHeader{"2:dog=pes", "3:cat=mačka"};

    // clang-format off
    QTest::newRow("no header") << QByteArray("dog;pes\ncat;mačka\n") << detect << false << dogCat
                               << false << false << false << 0 << Lines() << Lines();
    // A header is recognised from column names in English, Slovak or Czech, with or without
    // accents, in any case, and from word/translation or slovo/preklad with surrounding spaces.
    // Each such row is both taken and counted as detected.
    QTest::newRow("English names") << QByteArray("English;Slovak\ndog;pes\ncat;mačka\n") << detect << false
                                   << afterHeader << true << true << false << 0 << Lines() << Lines();
    QTest::newRow("Slovak names with accents") << QByteArray("Angličtina;Slovenčina\ndog;pes\ncat;mačka\n")
                                               << detect << false << afterHeader << true << true << false << 0
                                               << Lines() << Lines();
    QTest::newRow("capitals without accents") << QByteArray("ANGLICTINA,SLOVENCINA\ndog,pes\ncat,mačka\n")
                                              << detect << false << afterHeader << true << true << false << 0
                                              << Lines() << Lines();
    QTest::newRow("Czech names") << QByteArray("Anglicky;Česky\ndog;pes\ncat;mačka\n") << detect << false
                                 << afterHeader << true << true << false << 0 << Lines() << Lines();
    QTest::newRow("slovo and preklad") << QByteArray(" Slovo ; Preklad \ndog;pes\ncat;mačka\n") << detect << false
                                       << afterHeader << true << true << false << 0 << Lines() << Lines();
    QTest::newRow("word and translation") << QByteArray("word\ttranslation\ndog\tpes\ncat\tmačka\n") << detect
                                          << false << afterHeader << true << true << false << 0 << Lines()
                                          << Lines();
    // Naming Slovak first sets slovakFirst, and the pairs still come out with English on the left:
    // pes;dog gives 2:dog=pes.
    QTest::newRow("Slovak named first") << QByteArray("Slovenský;English\npes;dog\nmačka;cat\n") << detect << false
                                        << afterHeader << true << true << true << 0 << Lines() << Lines();
    // swapped reverses the order detection would choose: this Slovak-first header alone would give
    // dog=pes, but swapped gives 2:pes=dog with slovakFirst false.
    QTest::newRow("Slovak first, swapped back") << QByteArray("Slovensky;Anglicky\npes;dog\n") << detect << true
                                                << Texts{"2:pes=dog"} << true << true << false << 0 << Lines()
                                                << Lines();
    // Without a header, swapped alone puts the second column on the English side and reports
    // slovakFirst.
    QTest::newRow("swapped without header") << QByteArray("pes;dog\nmačka;cat\n") << detect << true
                                            << Texts{"1:dog=pes", "2:cat=mačka"} << false << false << true << 0
                                            << Lines() << Lines();
    QTest::newRow("a word is no name") << QByteArray("house;dom\ndog;pes\n") << detect << false
                                       << Texts{"1:house=dom", "2:dog=pes"} << false << false << false << 0
                                       << Lines() << Lines();
    QTest::newRow("header said present") << QByteArray("Lekcia 5;2026\ndog;pes\ncat;mačka\n") << present << false
                                         << afterHeader << true << false << false << 0 << Lines() << Lines();
    // Absent keeps word;slovo as a pair, while headerDetected still reports that detection would
    // have taken it.
    QTest::newRow("header said absent") << QByteArray("word;slovo\ndog;pes\n") << absent << false
                                        << Texts{"1:word=slovo", "2:dog=pes"} << false << true << false << 0
                                        << Lines() << Lines();
    // trimmed counts cells, not characters: dom, ice cream and zmrzlina each lost whitespace,
    // giving 3.
    QTest::newRow("trimmed and counted") << QByteArray("house, dom\n ice cream ,zmrzlina\t\ncat,mačka\n") << detect
                                         << false << Texts{"1:house=dom", "2:ice cream=zmrzlina", "3:cat=mačka"}
                                         << false << false << false << 3 << Lines() << Lines();
    QTest::newRow("empty sides left out") << QByteArray("dog;pes\ncat;\n;mačka\n  ; \nfish\nowl;sova\n") << detect
                                          << false << Texts{"1:dog=pes", "6:owl=sova"} << false << false << false
                                          << 0 << Lines{2, 3, 4, 5} << Lines();
    QTest::newRow("repeats left out") << QByteArray("dog;pes\ncat;mačka\n dog ; pes\ndog;psík\ncat;mačka\n")
                                      << detect << false << Texts{"1:dog=pes", "2:cat=mačka", "4:dog=psík"}
                                      << false << false << false << 0 << Lines() << Lines{3, 5};
    // clang-format on
}

void SpreadsheetTest::lessonRules()
{
    QFETCH(QByteArray, text);
    QFETCH(int, header);
    QFETCH(bool, swapped);
    QFETCH(Texts, pairs);
    QFETCH(bool, headerTaken);
    QFETCH(bool, headerDetected);
    QFETCH(bool, slovakFirst);
    QFETCH(int, trimmed);
    QFETCH(Lines, emptySides);
    QFETCH(Lines, repeats);

    files::LessonOptions options;
    options.header = static_cast<HeaderChoice>(header);
    options.swapped = swapped;
    // ReadDelimitedSheet gets no separator here, so every row relies on detection.
    const files::Lesson lesson = files::MakeLesson(files::ReadDelimitedSheet(text), options);
    QCOMPARE(Described(lesson), pairs);
    QCOMPARE(lesson.header, headerTaken);
    QCOMPARE(lesson.headerDetected, headerDetected);
    QCOMPARE(lesson.slovakFirst, slovakFirst);
    QCOMPARE(lesson.trimmed, trimmed);
    QCOMPARE(lesson.emptySideLines, emptySides);
    QCOMPARE(lesson.repeatLines, repeats);
}

void SpreadsheetTest::delimited_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("separator");  // given; empty: detected
    QTest::addColumn<Texts>("rows");
    QTest::addColumn<QString>("found");
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<QString>("error");  // a part of the message; empty: none

    // An empty QString in the separator column means detect and is passed on as a null QChar.
    const QString detect;
    const QString utf8 = QStringLiteral("UTF-8");
    // clang-format off
    QTest::newRow("quotes as spreadsheets write them")
        << QByteArray("\"well, then\",nuž\n\"say \"\"hi\"\"\",x\n\"two\r\nlines\",y\r\nlast,z\n") << detect
        << Texts{"1:well, then|nuž", "2:say \"hi\"|x", "3:two\r\nlines|y", "5:last|z"} << "," << utf8 << "";
    // Detection must pick the semicolon although the first two lines each hold a comma inside a
    // word.
    QTest::newRow("semicolon though words hold commas") << QByteArray("a, b;c\nd, e;f\ng;h\n") << detect
        << Texts{"1:a, b|c", "2:d, e|f", "3:g|h"} << ";" << utf8 << "";
    // The tab is on both lines and the semicolon and comma on one each, so the tab is expected.
    QTest::newRow("tab") << QByteArray("a b\tc;d\ne\tf,g\n") << detect << Texts{"1:a b|c;d", "2:e|f,g"} << "\t"
        << utf8 << "";
    QTest::newRow("one column") << QByteArray("dog\n\ncat\n") << detect << Texts{"1:dog", "3:cat"} << "," << utf8
        << "";
    // Rows whose cells are all empty, quoted or not, are dropped.
    QTest::newRow("blank rows left out") << QByteArray(";\n\"\";\"\"\ndog;pes\n") << detect << Texts{"3:dog|pes"}
        << ";" << utf8 << "";
    // A given separator is used as it stands, so the semicolon stays inside the first cell.
    QTest::newRow("separator given") << QByteArray("a;b,c\n") << "," << Texts{"1:a;b|c"} << "," << utf8 << "";
    // The leading byte order mark must not end up in the first cell.
    QTest::newRow("UTF-8 with BOM") << QByteArray("\xEF\xBB\xBFk\xC3\xB4\xC5\x88;ko\xC5\x88\n") << detect
        << Texts{"1:kôň|koň"} << ";" << utf8 << "";
    // Both byte orders are reported as plain UTF-16.
    QTest::newRow("UTF-16 LE") << Utf16(QStringLiteral("ďateľ;ďäteľ\n"), QStringConverter::Utf16LE) << detect
        << Texts{"1:ďateľ|ďäteľ"} << ";" << "UTF-16" << "";
    QTest::newRow("UTF-16 BE") << Utf16(QStringLiteral("ďateľ\tľad\n"), QStringConverter::Utf16BE) << detect
        << Texts{"1:ďateľ|ľad"} << "\t" << "UTF-16" << "";
    // With no byte order mark, these bytes are read as Windows-1250, and the expected cells show
    // the Slovak letters that reading must give.
    QTest::newRow("Windows-1250") << QByteArray("k\xF4\xF2;ko\xF2\n\xBE\x61\x64;\x8A\x9A\x8D\x9D\x8E\x9E\n") << detect
        << Texts{"1:kôň|koň", "2:ľad|ŠšŤťŽž"} << ";" << "Windows-1250" << "";
    QTest::newRow("quote not closed") << QByteArray("a;b\n\"c;d\n") << detect << Texts() << "" << "" << "line 2: ";
    // Text right after a closing quote is an error, not part of the cell.
    QTest::newRow("text after a closing quote") << QByteArray("a,b\n\"c\"d,e\n") << "," << Texts() << "" << ""
        << "line 2: ";
    // A quote given as separator is refused with a message about quotes.
    QTest::newRow("a quote cannot separate") << QByteArray("a\"b\n") << "\"" << Texts() << "" << "" << "quote";
    // clang-format on
}

void SpreadsheetTest::delimited()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, separator);
    QFETCH(Texts, rows);
    QFETCH(QString, found);
    QFETCH(QString, encoding);
    QFETCH(QString, error);

    // When an error is expected, a normal return fails at the QVERIFY2; when none is, any
    // DataError fails in the catch and shows its message.
    try {
        const files::Sheet sheet = files::ReadDelimitedSheet(bytes, separator.isEmpty() ? QChar() : separator.at(0));
        QVERIFY2(error.isEmpty(), "no error");
        QCOMPARE(Described(sheet), rows);
        // found.at(0) is reached only in rows that expect no error, and each of those has a
        // separator in found.
        QCOMPARE(sheet.separator, found.at(0));
        QCOMPARE(sheet.encoding, encoding);
    } catch (const common::DataError& caught) {
        QVERIFY2(!error.isEmpty() && caught.message().contains(error), qPrintable(caught.message()));
    }
}

void SpreadsheetTest::archives_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<Members>("members");
    QTest::addColumn<int>("damage");  // 0: none, 1: cut in half, 2: not a zip at all
    QTest::addColumn<Texts>("rows");
    QTest::addColumn<QString>("error");  // a part of the message; empty: none

    const QString ods = QStringLiteral("ods");
    const QString xlsx = QStringLiteral("xlsx");
    // cell and end wrap a string cell's text, empty is a cell with nothing in it, and pair is one
    // dog|pes row.
    const QByteArray cell = "<table:table-cell office:value-type=\"string\"><text:p>";
    const QByteArray end = "</text:p></table:table-cell>";
    const QByteArray pair = "<table:table-row>" + cell + "dog" + end + cell + "pes" + end + "</table:table-row>";
    // In the first ods case, columns empty in every row vanish, so dog and pes come out side by
    // side. The 1048570 repeated empty rows still advance the line count, so cat reports 1048572,
    // and a row repeated twice gives owl|sova on two lines.
    const QByteArray empty = "<table:table-cell/>";

    // clang-format off
    QTest::newRow("ods repeated columns and rows")
        << ods << Ods("<table:table-column table:number-columns-repeated=\"3\"/>"
                      "<table:table-row><table:table-cell table:number-columns-repeated=\"2\"/>" + cell + "dog"
                      + end + empty + cell + "pes" + end + "<table:table-cell table:number-columns-repeated=\"16000\"/>"
                      "</table:table-row><table:table-row table:number-rows-repeated=\"1048570\"><table:table-cell "
                      "table:number-columns-repeated=\"1024\"/></table:table-row><table:table-row>"
                      + QByteArray("<table:table-cell table:number-columns-repeated=\"2\"/>") + cell + "cat" + end + empty + cell
                      + "mačka" + end + "</table:table-row><table:table-row table:number-rows-repeated=\"2\">"
                      + empty + empty + cell + "owl" + end + empty + cell + "sova" + end + "</table:table-row>")
        << 0 << Texts{"1:dog|pes", "1048572:cat|mačka", "1048573:owl|sova", "1048574:owl|sova"} << "";
    // Header rows are read as ordinary row 1, and a covered cell gives an empty cell. A number
    // keeps its shown text, 0,5. Spans join and text:s adds spaces, a run of 2000000000 capped at
    // 1000. Line breaks and a second paragraph give a newline, and annotation text is left out.
    QTest::newRow("ods merged cells, spans, spaces, numbers as shown")
        << ods << Ods("<table:table-header-rows><table:table-row><table:table-cell table:number-columns-spanned=\"2\">"
                      "<text:p>Lekcia 5</text:p></table:table-cell><table:covered-table-cell/>"
                      "</table:table-row></table:table-header-rows><table:table-row>" + cell
                      + "<text:span>ice</text:span><text:s/>cream" + end + cell + "zmrz<text:span>lina</text:span>"
                      + end + "</table:table-row><table:table-row><table:table-cell office:value-type=\"float\" "
                      "office:value=\"0.5\"><text:p>0,5</text:p></table:table-cell>" + cell + "a<text:s text:c=\"2\"/>"
                      "b<text:line-break/>c<text:s text:c=\"2000000000\"/>" + end + "</table:table-row>"
                      "<table:table-row>" + cell + "note<office:annotation><text:p>not this</text:p></office:annotation>"
                      + end + cell + "x</text:p><text:p>y" + end + "</table:table-row>")
        << 0 << Texts{"1:Lekcia 5|", "2:ice cream|zmrzlina", "3:0,5|a  b\nc" + QString(1000, u' '), "4:note|x\ny"}
        << "";
    // A repeated cell with text fills each column it covers, so x takes both columns and y is left
    // out.
    QTest::newRow("ods columns repeated past any sheet")
        << ods << Ods("<table:table-row><table:table-cell table:number-columns-repeated=\"2000000000\">"
                      "<text:p>x</text:p></table:table-cell>" + cell + "y" + end + "</table:table-row>")
        << 0 << Texts{"1:x|x"} << "";
    // Rows repeated past the bound are refused with an error naming it, rather than expanded.
    QTest::newRow("ods rows repeated past the bound")
        << ods << Ods("<table:table-row table:number-rows-repeated=\"1000000000\">" + cell + "dog" + end + cell
                      + "pes" + end + "</table:table-row>") << 0 << Texts() << "more than 100000 rows";
    // The error names the missing member.
    QTest::newRow("ods without content") << ods << Members{{"mimetype", "x"}} << 0 << Texts() << "content.xml";
    // An unclosed row leaves the XML damaged.
    QTest::newRow("ods with bad XML") << ods << Ods(pair + "<table:table-row>") << 0 << Texts() << "damaged";
    // Shared strings are found by index, rich runs are joined and phonetic rPh text is left out.
    // The inline string keeps its spaces. 3.0 reads 3 while 0.25 stays, a boolean 1 reads TRUE,
    // and a formula cell gives its cached value. The row without r follows row 5 as row 6, and E3
    // and the cell without r are not in the result.
    QTest::newRow("xlsx shared, inline and rich strings, numbers")
        << xlsx << Xlsx("<row r=\"1\"><c r=\"B1\" t=\"s\"><v>0</v></c><c r=\"D1\" t=\"s\"><v>1</v></c></row>"
                        "<row r=\"3\"><c r=\"B3\" t=\"inlineStr\"><is><t xml:space=\"preserve\"> ice cream </t></is>"
                        "</c><c r=\"D3\" t=\"s\"><v>2</v></c><c r=\"E3\" t=\"s\"><v>0</v></c></row>"
                        "<row r=\"4\"><c r=\"B4\"><v>3.0</v></c><c r=\"D4\" t=\"n\"><v>0.25</v></c></row>"
                        "<row r=\"5\"><c r=\"A5\"><f>1+1</f></c><c r=\"B5\" t=\"b\"><v>1</v></c>"
                        "<c r=\"D5\" t=\"str\"><v>text of a formula</v></c></row><row><c r=\"D6\" t=\"s\"><v>0</v></c>"
                        "<c><v>7</v></c></row>",
                        "<si><t>house</t></si><si><t>dom</t><rPh><t>not this</t></rPh></si>"
                        "<si><r><rPr><b/></rPr><t>zmrz</t></r><r><t>lina</t></r></si>")
        << 0 << Texts{"1:house|dom", "3: ice cream |zmrzlina", "4:3|0.25", "5:TRUE|text of a formula", "6:|house"}
        << "";
    // A shared index past the end of the table, 5 with one entry, counts as damage.
    QTest::newRow("xlsx naming a text it lacks") << xlsx << Xlsx("<row><c t=\"s\"><v>5</v></c></row>", "<si><t>a</t></si>")
                                                 << 0 << Texts() << "damaged";
    // Without xl/workbook.xml, the error names that member.
    QTest::newRow("xlsx without workbook") << xlsx << Members{{"xl/styles.xml", "<styleSheet/>"}} << 0 << Texts()
                                           << "xl/workbook.xml";
    QTest::newRow("damaged zip") << xlsx << Xlsx("<row><c t=\"inlineStr\"><is><t>a</t></is></c></row>") << 1
                                 << Texts() << "damaged";
    QTest::newRow("not a zip") << ods << Members() << 2 << Texts() << "damaged";
    // A member of zeros one byte over kMaxSheetBytes is refused with a message giving the limit.
    // archives also requires the zip itself to stay under 1 MB, so the limit applies to the
    // unpacked size.
    QTest::newRow("zip bomb") << ods << Members{{"content.xml", QByteArray(files::kMaxSheetBytes + 1, '\0')}} << 0
                              << Texts() << "more than 32 MB";
    // clang-format on
}

void SpreadsheetTest::archives()
{
    QFETCH(QString, format);
    QFETCH(Members, members);
    QFETCH(int, damage);
    QFETCH(Texts, rows);
    QFETCH(QString, error);

    // With damage 2 these plain text bytes stay as they are, so the reader gets no zip at all.
    QByteArray bytes = "this is a text file";
    if (damage != 2) {
        QString zipError;
        bytes = testsupport::Zip(members, &zipError);
        QVERIFY2(!bytes.isEmpty(), qPrintable(zipError));
        // Every archive must pack below 1 MB, the zip bomb included.
        QVERIFY2(bytes.size() < 1024 * 1024, "a small archive");
    }
    // Halving the bytes cuts off the end of the zip, where its central directory lies.
    if (damage == 1)
        bytes.truncate(bytes.size() / 2);
    try {
        // The format column picks the reader, and archives are read from bytes, not from a file.
        const files::Sheet sheet = format == u"ods" ? files::ReadOdsSheet(bytes) : files::ReadXlsxSheet(bytes);
        QVERIFY2(error.isEmpty(), "no error");
        QCOMPARE(Described(sheet), rows);
        // Archive sheets report no separator and no encoding.
        QVERIFY(sheet.separator.isNull());
        QVERIFY(sheet.encoding.isEmpty());
    } catch (const common::DataError& caught) {
        QVERIFY2(!error.isEmpty() && caught.message().contains(error), qPrintable(caught.message()));
    }
}

QTEST_GUILESS_MAIN(SpreadsheetTest)
#include "test_spreadsheet.moc"
