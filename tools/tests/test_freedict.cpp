// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The FreeDict reader: entries found through the index's base-64 offsets, and every index line that
// points past the dictionary refused by its line number, however large its numbers.
#include "tools/Freedict.h"

#include "common/DataError.h"

#include <QTest>

class FreedictTest : public QObject {
    Q_OBJECT

private slots:
    void indexLines_data();
    void indexLines();
};

void FreedictTest::indexLines_data()
{
    // The dictionary is one entry of 11 bytes: "pes\ndog\n" after three bytes of its own.
    QTest::addColumn<QString>("index");
    QTest::addColumn<QString>("error");
    // clang-format off
    QTest::newRow("the entry") << "pes\tD\tI\n" << "";
    QTest::newRow("one byte past the end") << "pes\tD\tJ\n" << "index line 1 points outside the dictionary";
    QTest::newRow("offset past the end") << "pes\tM\tA\n" << "index line 1 points outside the dictionary";
    QTest::newRow("offset of 2^66") << "pes\tBAAAAAAAAAAA\tI\n" << "index line 1 points outside the dictionary";
    QTest::newRow("offset of 2^63") << "pes\tIAAAAAAAAAA\tI\n" << "index line 1 points outside the dictionary";
    QTest::newRow("length of 2^66 - 1") << "pes\tD\t///////////\n" << "index line 1 points outside the dictionary";
    QTest::newRow("a hundred digits") << "pes\tA\t" + QString(100, u'/') + "\n"
                                      << "index line 1 points outside the dictionary";
    QTest::newRow("sum past the end") << "pes\tK\tC\n" << "index line 1 points outside the dictionary";
    QTest::newRow("on the second line") << "pes\tD\tI\npes\tD\t/A\n" << "index line 2 points outside the dictionary";
    QTest::newRow("not base 64") << "pes\tD\tI-\n" << "index line 1: the offset and length are not numbers in base 64";
    QTest::newRow("empty offset") << "pes\t\tI\n" << "index line 1: the offset and length are not numbers in base 64";
    QTest::newRow("two fields") << "pes\tD\n" << "index line 1 has not three fields";
    // clang-format on
}

void FreedictTest::indexLines()
{
    QFETCH(QString, index);
    QFETCH(QString, error);
    QString thrown;
    QList<QVariantList> rows;
    try {
        rows = tools::ReadFreedict(index, "...pes\ndog\n");
    } catch (const common::DataError& failure) {
        thrown = failure.message();
    }
    QCOMPARE(thrown, error);
    if (error.isEmpty())
        QCOMPARE(rows, (QList<QVariantList>{{QStringLiteral("dog"), QStringLiteral("pes")}}));
}

QTEST_GUILESS_MAIN(FreedictTest)
#include "test_freedict.moc"
