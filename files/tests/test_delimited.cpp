// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/WordFiles.h"

#include "common/DataError.h"

#include <QTest>

using common::schema::FileKind;
using Rows = QList<QStringList>;

// Rows as comparable texts: Null is "<null>", so that Null and empty text never pass for each other.
static Rows Described(const QList<QVariantList>& rows)
{
    // Both checks are needed: a variant may itself be null, or be valid yet hold a QString that is
    // null, and either one maps to "<null>".
    Rows described;
    for (const QVariantList& row : rows) {
        QStringList texts;
        for (const QVariant& value : row)
            texts << (value.isNull() || value.toString().isNull() ? QStringLiteral("<null>") : value.toString());
        described << texts;
    }
    return described;
}

// Data-driven tests of ParseDelimited: parse runs each row of parse_data through the plain
// separator overload, and headerOptions runs each row of headerOptions_data through the
// DelimitedOptions overload.
class DelimitedTest : public QObject {
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void headerOptions_data();
    void headerOptions();
};

void DelimitedTest::parse_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<int>("kind");
    QTest::addColumn<Rows>("expected");
    QTest::addColumn<int>("errorLine");  // 0: no error

    // The kind column carries FileKind as an int, and parse() casts it back before the call.
    const int pairs = static_cast<int>(FileKind::Vocabulary);
    const int hangman = static_cast<int>(FileKind::Hangman);
    const QString comma = QStringLiteral(",");
    // Expected rows spell Null with the same marker that Described produces.
    const QString null = QStringLiteral("<null>");

    // clang-format off
    QTest::newRow("plain") << QByteArray("dog,pes\ncat,mačka\n") << comma << pairs
                           << Rows{{"dog", "pes"}, {"cat", "mačka"}} << 0;
    QTest::newRow("no final line break") << QByteArray("dog,pes") << comma << pairs << Rows{{"dog", "pes"}} << 0;
    QTest::newRow("CRLF") << QByteArray("dog,pes\r\ncat,macka\r\n") << comma << pairs
                          << Rows{{"dog", "pes"}, {"cat", "macka"}} << 0;
    QTest::newRow("comma in quotes") << QByteArray("\"a, b\",c\n") << comma << pairs << Rows{{"a, b", "c"}} << 0;
    QTest::newRow("doubled quote") << QByteArray("\"say \"\"hi\"\"\",x\n") << comma << pairs
                                   << Rows{{"say \"hi\"", "x"}} << 0;
    // A quoted CRLF stays inside the text, while the unquoted line break after "x" still ends the
    // row.
    QTest::newRow("line break in quotes") << QByteArray("\"two\r\nlines\",x\ny,z\n") << comma << pairs
                                          << Rows{{"two\r\nlines", "x"}, {"y", "z"}} << 0;
    // A quote that is not the first character of a field is plain text; it does not open a quoted
    // field.
    QTest::newRow("quote inside a field is text") << QByteArray("5\" disk,x\n") << comma << pairs
                                                  << Rows{{"5\" disk", "x"}} << 0;
    // On the first line the unquoted empty field is Null and the quoted one is empty text; the
    // second line swaps the two.
    QTest::newRow("Null and empty text") << QByteArray(",\"\"\n\"\",\n") << comma << pairs
                                         << Rows{{null, ""}, {"", null}} << 0;
    QTest::newRow("spaces kept") << QByteArray(" dog , pes\n") << comma << pairs << Rows{{" dog ", " pes"}} << 0;
    // Lines holding only a line break give no rows, including the lone "\r\n".
    QTest::newRow("blank lines skipped") << QByteArray("\ndog,pes\n\r\n\ncat,macka\n\n") << comma << pairs
                                         << Rows{{"dog", "pes"}, {"cat", "macka"}} << 0;
    QTest::newRow("header") << QByteArray("Anglicky,Cesky\ndog,pes\n") << comma << pairs << Rows{{"dog", "pes"}}
                            << 0;
    // Header names match regardless of case, and their order maps columns: "pes,dog" under
    // "cesky,ANGLICKY" becomes [dog, pes].
    QTest::newRow("header in another order and case")
        << QByteArray("cesky,ANGLICKY\npes,dog\n") << comma << pairs << Rows{{"dog", "pes"}} << 0;
    QTest::newRow("header after byte-order mark")
        << QByteArray("\xEF\xBB\xBF" "Anglicky,Cesky\ndog,pes\n") << comma << pairs << Rows{{"dog", "pes"}} << 0;
    // Under the default Auto mode, a first line whose names are not among the kind's header names
    // is kept as data.
    QTest::newRow("other names are data") << QByteArray("English,Slovak\ndog,pes\n") << comma << pairs
                                          << Rows{{"English", "Slovak"}, {"dog", "pes"}} << 0;
    QTest::newRow("tabs") << QByteArray("a b\tc,d\n") << QStringLiteral("\t") << pairs << Rows{{"a b", "c,d"}} << 0;
    // A hangman line has either two fields [word, clue] or seven fields, which come back one by
    // one with Null and empty text kept apart.
    QTest::newRow("hangman words and fields")
        << QByteArray("pes,zviera\n\"a\",\"\",,A,á,ab,c\n") << comma << hangman
        << Rows{{"pes", "zviera"}, {"a", "", null, "A", "á", "ab", "c"}} << 0;
    QTest::newRow("hangman header word,clue") << QByteArray("clue,word\nzviera,pes\n") << comma << hangman
                                              << Rows{{"pes", "zviera"}} << 0;
    // Each header name places its column: the first column is "6", so "clue" lands in sixth
    // position and the row reads a, b, c, d, e, clue, f.
    QTest::newRow("hangman header of fields")
        << QByteArray("6,1,2,3,4,5,7\nclue,a,b,c,d,e,f\n") << comma << hangman
        << Rows{{"a", "b", "c", "d", "e", "clue", "f"}} << 0;
    // clang-format on

    // clang-format off
    QTest::newRow("too many fields") << QByteArray("a,b\nc,d\ne,f,g\n") << comma << pairs << Rows{} << 3;
    QTest::newRow("too few fields after a header") << QByteArray("Anglicky,Cesky\na\n") << comma << pairs << Rows{}
                                                   << 2;
    QTest::newRow("line count with CRLF") << QByteArray("a,b\r\nc,d\r\ne\r\n") << comma << pairs << Rows{} << 3;
    QTest::newRow("line count after a quoted line break")
        << QByteArray("\"x\ny\",z\na,b,c\n") << comma << pairs << Rows{} << 3;
    QTest::newRow("quote not closed") << QByteArray("a,b\n\"c,d\ne,f\n") << comma << pairs << Rows{} << 2;
    QTest::newRow("text after closing quote") << QByteArray("a,b\n\"c\"d,e\n") << comma << pairs << Rows{} << 2;
    // When the text is not valid UTF-8, the whole text is read as Windows-1250 instead of failing.
    QTest::newRow("not UTF-8 is Windows-1250") << QByteArray("a,b\n\xE8ierny,c\n") << comma << pairs
                                               << Rows{{"a", "b"}, {"čierny", "c"}} << 0;
    // "elephant" has eight letters, more than the six a hangman word may have.
    QTest::newRow("hangman word too long") << QByteArray("pes,x\nelephant,big\n") << comma << hangman << Rows{} << 2;
    QTest::newRow("hangman word empty") << QByteArray(",clue\n") << comma << hangman << Rows{} << 1;
    // Three fields fit neither the two-field nor the seven-field hangman form.
    QTest::newRow("hangman three fields") << QByteArray("a,b,c\n") << comma << hangman << Rows{} << 1;
    // clang-format on
}

void DelimitedTest::parse()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, separator);
    QFETCH(int, kind);
    QFETCH(Rows, expected);
    QFETCH(int, errorLine);

    try {
        // The separator is stored as a one-character string, so at(0) takes that character.
        const QList<QVariantList> rows = files::ParseDelimited(text, separator.at(0), static_cast<FileKind>(kind));
        // Reaching this line means nothing was thrown, so the row must expect no error.
        QCOMPARE(errorLine, 0);
        QCOMPARE(Described(rows), expected);
    } catch (const common::DataError& error) {
        // A throw passes only when the row expects an error, and its message must begin with "line
        // N:" for that row's line.
        QVERIFY2(errorLine != 0, qPrintable(error.message()));
        QVERIFY2(error.message().startsWith(QStringLiteral("line %1:").arg(errorLine)), qPrintable(error.message()));
    }
}

void DelimitedTest::headerOptions_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("header");
    QTest::addColumn<QStringList>("columns");
    QTest::addColumn<Rows>("expected");

    const int present = static_cast<int>(files::HeaderMode::Present);
    const int absent = static_cast<int>(files::HeaderMode::Absent);
    const int automatic = static_cast<int>(files::HeaderMode::Auto);
    // clang-format off
    QTest::newRow("present header of other names") << QByteArray("town;code\nNitra;949 01\n") << present
                                                   << QStringList{} << Rows{{"Nitra", "949 01"}};
    // The given columns name the fields, so the header "town;code" is only skipped: "Nitra" goes
    // to Cesky and "949 01" to Anglicky, giving [949 01, Nitra].
    QTest::newRow("present header and columns") << QByteArray("town;code\nNitra;949 01\n") << present
                                                << QStringList{"Cesky", "Anglicky"} << Rows{{"949 01", "Nitra"}};
    // Absent keeps the first line as data even though it names the columns.
    QTest::newRow("absent header keeps the first line")
        << QByteArray("Anglicky;Cesky\n") << absent << QStringList{} << Rows{{"Anglicky", "Cesky"}};
    // Under Auto, "pes;dog" names no columns and stays data, and the lower-case columns put "pes"
    // in Cesky, giving [dog, pes].
    QTest::newRow("columns without header") << QByteArray("pes;dog\n") << automatic
                                            << QStringList{"cesky", "anglicky"} << Rows{{"dog", "pes"}};
    // Auto recognizes the header and drops it, yet the given columns and not the header decide
    // that "pes" is Cesky.
    QTest::newRow("columns override a header's order")
        << QByteArray("Anglicky;Cesky\npes;dog\n") << automatic << QStringList{"Cesky", "Anglicky"}
        << Rows{{"dog", "pes"}};
    // clang-format on
}

void DelimitedTest::headerOptions()
{
    QFETCH(QByteArray, text);
    QFETCH(int, header);
    QFETCH(QStringList, columns);
    QFETCH(Rows, expected);

    files::DelimitedOptions options;
    options.separator = u';';
    options.header = static_cast<files::HeaderMode>(header);
    options.columns = columns;
    // Every row is parsed as Postcodes with ';', and the expected rows show the Anglicky and Cesky
    // names placing its two columns.
    QCOMPARE(Described(files::ParseDelimited(text, options, FileKind::Postcodes)), expected);
}

QTEST_GUILESS_MAIN(DelimitedTest)
#include "test_delimited.moc"
