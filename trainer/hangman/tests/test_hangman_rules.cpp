// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "trainer/hangman/HangmanRules.h"

#include <QTest>

using namespace trainer::hangman;

// Checks the rule functions on their own, with no window, which is why the test uses the GUI-less
// main.
class TestHangmanRules : public QObject {
    Q_OBJECT

private slots:
    void matchingSlots_data();
    void matchingSlots();
    void wordComplete_data();
    void wordComplete();
    void countMistake_data();
    void countMistake();
};

void TestHangmanRules::matchingSlots_data()
{
    // MatchingSlots gives the 0-based indices of the boxes whose whole text equals the letter; the
    // rows show that case and accents are not folded, spaces are not trimmed, and empty boxes
    // never match.
    QTest::addColumn<QStringList>("letterBoxes");
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QList<int>>("expected");
    QTest::newRow("single") << QStringList{"c", "a", "t", "", "", ""} << "a" << QList<int>{1};
    // For "level", "l" yields both 0 and 4: every position that holds it, not just the first.
    QTest::newRow("repeated fills every slot") << QStringList{"l", "e", "v", "e", "l", ""} << "l" << QList<int>{0, 4};
    QTest::newRow("not in the word") << QStringList{"c", "a", "t", "", "", ""} << "x" << QList<int>{};
    QTest::newRow("uppercase never matched") << QStringList{"C", "a", "t", "", "", ""} << "c" << QList<int>{};
    QTest::newRow("accented never matched") << QStringList{"č", "a", "j", "", "", ""} << "c" << QList<int>{};
    QTest::newRow("two characters never matched") << QStringList{"ch", "a", "t", "", "", ""} << "c" << QList<int>{};
    QTest::newRow("trailing space never matched") << QStringList{"a ", "", "", "", "", ""} << "a" << QList<int>{};
    QTest::newRow("empty boxes are no match") << QStringList{"", "", "", "", "", ""} << "a" << QList<int>{};
}

void TestHangmanRules::matchingSlots()
{
    QFETCH(QStringList, letterBoxes);
    QFETCH(QString, letter);
    QFETCH(QList<int>, expected);
    QCOMPARE(MatchingSlots(letterBoxes, letter), expected);
}

void TestHangmanRules::wordComplete_data()
{
    // IsWordComplete compares the typed answers with the stored letters box by box and exactly; a
    // hidden slot counts as done only while its answer is empty too.
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("letterBoxes");
    QTest::addColumn<bool>("complete");
    // clang-format off
    QTest::newRow("short word, hidden slots empty") << QStringList{"c", "a", "t", "", "", ""}
                                                    << QStringList{"c", "a", "t", "", "", ""} << true;
    QTest::newRow("one slot missing") << QStringList{"c", "", "t", "", "", ""} << QStringList{"c", "a", "t", "", "", ""}
                                      << false;
    QTest::newRow("gap between letters") << QStringList{"a", "", "c", "", "", ""}
                                         << QStringList{"a", "", "c", "", "", ""} << true;
    QTest::newRow("typed text in a hidden slot") << QStringList{"c", "a", "t", "x", "", ""}
                                                 << QStringList{"c", "a", "t", "", "", ""} << false;
    QTest::newRow("case counts") << QStringList{"C", "a", "t", "", "", ""} << QStringList{"c", "a", "t", "", "", ""}
                                 << false;
    // QStringList(6) is six empty strings, so a row with no letters at all counts as complete.
    QTest::newRow("all empty") << QStringList(6) << QStringList(6) << true;
    // clang-format on
}

void TestHangmanRules::wordComplete()
{
    QFETCH(QStringList, answers);
    QFETCH(QStringList, letterBoxes);
    QFETCH(bool, complete);
    QCOMPARE(IsWordComplete(answers, letterBoxes), complete);
}

void TestHangmanRules::countMistake_data()
{
    // The counter is the text of the mistake box: "10" to "2" give the stage of the same number
    // and a counter one lower, "1" loses and stays "1", and any other text yields no step.
    QTest::addColumn<QString>("counter");
    QTest::addColumn<bool>("counts");
    QTest::addColumn<int>("stage");
    QTest::addColumn<QString>("next");
    QTest::addColumn<bool>("lost");
    for (int counter = 10; counter >= 2; --counter) {
        QTest::addRow("%d", counter) << QString::number(counter) << true << counter << QString::number(counter - 1)
                                     << false;
    }
    QTest::newRow("1 loses and stays") << "1" << true << 1 << "1" << true;
    // Zero, eleven, empty text, a leading space, a leading zero, letters and a minus sign all fall
    // outside the accepted texts; their stage, next and lost columns are never compared.
    for (const char* odd : {"0", "11", "", " 9", "01", "abc", "-1"})
        QTest::addRow("odd text '%s'", odd) << QString::fromLatin1(odd) << false << 0 << QString() << false;
}

void TestHangmanRules::countMistake()
{
    QFETCH(QString, counter);
    QFETCH(bool, counts);
    QFETCH(int, stage);
    QFETCH(QString, next);
    QFETCH(bool, lost);
    const std::optional<MistakeStep> step = CountMistakeStep(counter);
    QCOMPARE(step.has_value(), counts);
    // With no step there is nothing more to compare.
    if (!step)
        return;
    QCOMPARE(step->stage, stage);
    QCOMPARE(step->nextCounter, next);
    QCOMPARE(step->lost, lost);
}

QTEST_GUILESS_MAIN(TestHangmanRules)
#include "test_hangman_rules.moc"
