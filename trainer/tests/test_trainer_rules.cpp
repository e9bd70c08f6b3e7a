// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The quiz's judging and scoring, the clock's formats, the settings file and the theme digits.
#include "trainer/QuizRules.h"
#include "trainer/SetupFile.h"
#include "trainer/Themes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace trainer;

// Pure rule checks with no window: QtTest runs each private slot, and each slot ending in _data
// fills the table that the slot of the same name without the suffix then reads row by row.
class TrainerRulesTest : public QObject {
    Q_OBJECT

private slots:
    void answerMatches_data();
    void answerMatches();
    void successRate_data();
    void successRate();
    void timeFormatWithoutZone_data();
    void timeFormatWithoutZone();
    void parseSetup_data();
    void parseSetup();
    void serializeSetupEndsEveryLine();
    void setupFileRoundTrip();
    void unwritableSetupFileGivesReason();
    void themeDigit_data();
    void themeDigit();
};

// The rows show the comparison is exact. Letter case, a space at either end and diacritics all
// make an answer wrong, while inner spaces are fine when they match. An empty expected word
// accepts only an empty answer.
void TrainerRulesTest::answerMatches_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("right");
    // clang-format off
    QTest::newRow("same") << "dom" << "dom" << true;
    QTest::newRow("capital first letter") << "Dom" << "dom" << false;
    QTest::newRow("trailing space") << "dom " << "dom" << false;
    QTest::newRow("leading space") << " dom" << "dom" << false;
    QTest::newRow("diacritics count") << "stol" << "stôl" << false;
    QTest::newRow("expected with a space") << "good morning" << "good morning" << true;
    QTest::newRow("empty for empty") << "" << "" << true;
    QTest::newRow("empty for a word") << "" << "dom" << false;
    QTest::newRow("a word for empty") << "dom" << "" << false;
    // clang-format on
}

void TrainerRulesTest::answerMatches()
{
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    QFETCH(bool, right);
    QCOMPARE(AnswerMatches(typed, expected), right);
}

// The rate is shown as a whole percent, with halves going to the even neighbour: 1/8 is 12.5 and
// shows 12%, 3/8 is 37.5 and shows 38%, 5/8 gives 62%, and 1/200 is 0.5 and shows 0%. No answers
// at all gives 0% instead of a division by zero.
void TrainerRulesTest::successRate_data()
{
    QTest::addColumn<int>("correct");
    QTest::addColumn<int>("total");
    QTest::addColumn<QString>("shown");
    QTest::newRow("1 of 8 rounds half down to even") << 1 << 8 << "12%";
    QTest::newRow("3 of 8 rounds half up to even") << 3 << 8 << "38%";
    QTest::newRow("5 of 8") << 5 << 8 << "62%";
    QTest::newRow("7 of 8") << 7 << 8 << "88%";
    QTest::newRow("2 of 3") << 2 << 3 << "67%";
    QTest::newRow("1 of 3") << 1 << 3 << "33%";
    QTest::newRow("none of 5") << 0 << 5 << "0%";
    QTest::newRow("first right") << 1 << 1 << "100%";
    QTest::newRow("1 of 200") << 1 << 200 << "0%";
    QTest::newRow("no answers yet") << 0 << 0 << "0%";
    // 30000000 × 100 is 3000000000, above the 2147483647 an int holds, so this row passes only if
    // the multiplication is not done in 32-bit int; 30000000/40000000 is exactly 75%.
    QTest::newRow("product past 32 bits") << 30000000 << 40000000 << "75%";
}

void TrainerRulesTest::successRate()
{
    QFETCH(int, correct);
    QFETCH(int, total);
    QFETCH(QString, shown);
    // SuccessRate and PercentText are checked only together, so the rounding rule may live in
    // either one.
    QCOMPARE(PercentText(SuccessRate(correct, total)), shown);
}

// Each row gives a clock format and what should remain once its unquoted t and the space beside it
// are gone, whether that t comes last or first. Quoted literal text stays, and a format with no t
// comes back unchanged.
void TrainerRulesTest::timeFormatWithoutZone_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("clock");
    // clang-format off
    QTest::newRow("C") << "HH:mm:ss t" << "HH:mm:ss";
    QTest::newRow("Slovak") << "H:mm:ss t" << "H:mm:ss";
    QTest::newRow("US") << "h:mm:ss AP t" << "h:mm:ss AP";
    QTest::newRow("zone first") << "t HH:mm:ss" << "HH:mm:ss";
    QTest::newRow("quoted t stays") << "H 'h' mm 'min' ss 's' t" << "H 'h' mm 'min' ss 's'";
    QTest::newRow("no zone") << "HH.mm.ss" << "HH.mm.ss";
    // clang-format on
}

void TrainerRulesTest::timeFormatWithoutZone()
{
    QFETCH(QString, format);
    QFETCH(QString, clock);
    QCOMPARE(WithoutTimeZone(format), clock);
}

// Lines may end in CR LF, a lone CR or a lone LF, and the kinds may mix. LF followed by CR counts
// as two line ends, so "0\n\r4\n" gives an empty theme and "4" as the third line. Only the first
// three lines count. A missing line takes a default (direction "1", theme "3", third line empty),
// but a line that is present and empty stays empty, as "0\n\n" shows.
void TrainerRulesTest::parseSetup_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("direction");
    QTest::addColumn<QByteArray>("theme");
    QTest::addColumn<QByteArray>("extra");
    // clang-format off
    QTest::newRow("as written") << QByteArray("1\r\n3\r\nabc\r\n") << QByteArray("1") << QByteArray("3") << QByteArray("abc");
    QTest::newRow("last line unended") << QByteArray("0\r\n4\r\nx") << QByteArray("0") << QByteArray("4") << QByteArray("x");
    QTest::newRow("carriage returns only") << QByteArray("0\r4\rx") << QByteArray("0") << QByteArray("4") << QByteArray("x");
    QTest::newRow("line feeds only") << QByteArray("0\n4\nkeep\n") << QByteArray("0") << QByteArray("4") << QByteArray("keep");
    QTest::newRow("mixed line ends") << QByteArray("0\n4\r\nx\ry\r\n") << QByteArray("0") << QByteArray("4") << QByteArray("x");
    QTest::newRow("line feed then carriage return is two ends")
        << QByteArray("0\n\r4\n") << QByteArray("0") << QByteArray() << QByteArray("4");
    QTest::newRow("empty third line") << QByteArray("1\r\n3\r\n\r\n") << QByteArray("1") << QByteArray("3") << QByteArray();
    QTest::newRow("more lines than three") << QByteArray("1\n3\nx\nmore\n") << QByteArray("1") << QByteArray("3")
                                           << QByteArray("x");
    // The lengths are given explicitly because the literals hold a zero byte, where the
    // constructor would otherwise stop; the row shows the third line is kept as raw bytes.
    QTest::newRow("any bytes in the third line") << QByteArray("1\r\n3\r\n\xe8\x9a\x00\t\xff\r\n", 11) << QByteArray("1")
                                                 << QByteArray("3") << QByteArray("\xe8\x9a\x00\t\xff", 5);
    QTest::newRow("two lines") << QByteArray("0\r\n4\r\n") << QByteArray("0") << QByteArray("4") << QByteArray();
    QTest::newRow("two lines, second empty") << QByteArray("0\n\n") << QByteArray("0") << QByteArray() << QByteArray();
    QTest::newRow("one line") << QByteArray("0") << QByteArray("0") << QByteArray("3") << QByteArray();
    QTest::newRow("empty file") << QByteArray() << QByteArray("1") << QByteArray("3") << QByteArray();
    // clang-format on
}

void TrainerRulesTest::parseSetup()
{
    QFETCH(QByteArray, content);
    const SetupLines lines = ParseSetup(content);
    QTEST(lines.direction, "direction");
    QTEST(lines.theme, "theme");
    QTEST(lines.extra, "extra");
}

// Every line, the last one included, ends with CR LF. A line feed inside a value is written
// through unchanged, and three empty values still give three line ends.
void TrainerRulesTest::serializeSetupEndsEveryLine()
{
    QCOMPARE(SerializeSetup({"0", "4", "a\nb"}), QByteArray("0\r\n4\r\na\nb\r\n"));
    QCOMPARE(SerializeSetup({"", "", ""}), QByteArray("\r\n\r\n\r\n"));
}

// The temporary folder starts empty, so reading the not-yet-existing file must give an empty
// optional and not default lines.
void TrainerRulesTest::setupFileRoundTrip()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("setup.dll"));
    QVERIFY(!ReadSetupFile(path).has_value());
    // Six bytes, including a zero byte and a tab, so the round trip must keep arbitrary bytes in
    // the third line.
    const SetupLines lines{"1", "9", QByteArray("\x8a\x9e\t\x00 z", 6)};
    QString error;
    QVERIFY2(WriteSetupFile(path, lines, &error), qPrintable(error));
    QCOMPARE(ReadSetupFile(path), std::optional<SetupLines>(lines));
    // Written anew, never appended to, and no temporary file left beside it.
    QVERIFY(WriteSetupFile(path, {"0", "0", ""}, &error));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The shorter second write must leave exactly its own nine bytes, which shows the longer
    // earlier contents were dropped.
    QCOMPARE(file.readAll(), QByteArray("0\r\n0\r\n\r\n"));
    // Hidden files are listed too, so a leftover temporary file would show up even with a
    // dot-name.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("setup.dll")});
}

// A folder with the file's name makes writing fail. The call must return false, fill in a reason
// and leave the folder where it was.
void TrainerRulesTest::unwritableSetupFileGivesReason()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("setup.dll"));
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("setup.dll")));
    QString error;
    QVERIFY(!WriteSetupFile(path, {"1", "3", ""}, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(QFileInfo(path).isDir());
}

// Only a single ASCII digit names a theme. Two digits, padding, an empty string, a letter or a
// digit from another script such as the full-width four all give -1.
void TrainerRulesTest::themeDigit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("digit");
    QTest::newRow("0") << "0" << 0;
    QTest::newRow("9") << "9" << 9;
    QTest::newRow("10") << "10" << -1;
    QTest::newRow("leading space") << " 4" << -1;
    QTest::newRow("trailing space") << "4 " << -1;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("letter") << "x" << -1;
    QTest::newRow("full-width digit") << QString(QChar(0xFF14)) << -1;
}

void TrainerRulesTest::themeDigit()
{
    QFETCH(QString, text);
    QTEST(ThemeDigit(text), "digit");
}

// No widgets are made, so the test runs without a GUI application object.
QTEST_GUILESS_MAIN(TrainerRulesTest)
#include "test_trainer_rules.moc"
