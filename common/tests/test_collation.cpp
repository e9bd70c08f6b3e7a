// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/Collation.h"
#include "common/LikePattern.h"

#include <QFile>
#include <QtTest>

#include <algorithm>

using common::Alphabet;
using common::Collation;

namespace {

const Collation& Of(Alphabet alphabet)
{
    // Aborts the whole run when ICU has no collation for the alphabet, since no test here can go
    // on without it.
    const Collation* collation = Collation::Of(alphabet);
    if (!collation)
        qFatal("ICU has no collation");
    return *collation;
}

bool InRanges(const QByteArray& key, const QList<Collation::KeyRange>& ranges)
{
    return std::any_of(ranges.cbegin(), ranges.cend(), [&](const Collation::KeyRange& range) {
        // A key lies in a range when first <= key < last; an empty last leaves the range open at
        // the top.
        return key >= range.first && (range.last.isEmpty() || key < range.last);
    });
}

// The towns of the GeoNames list of Slovak postal codes, and words whose letters join in sort order.
QStringList Words()
{
    // Besides plain words: letters written decomposed with combining marks, letters with two
    // marks, ch followed by a mark, the empty string and a lone combining mark, so prefixes of odd
    // shapes get checked too.
    QStringList words{"chata",         "Chlmec",   "CHOČ", "cHyba",   "cesta",     "Čadca",
                      "c\u030Cierny",  "dzurinda", "džús", "Ábelová", "a\u0308no", "\u1EA1\u0308x",
                      "\u0105\u0308y", "ch\u0301", "",     "\u0308"};
    // When the file can't be opened the list stays short and the size check in
    // prefixRangesHoldEveryMatch fails.
    QFile file(QStringLiteral(LEXORA_SOURCE_DIR "/data/postcodes/sk-postcodes.csv"));
    if (file.open(QIODevice::ReadOnly)) {
        // mid(1) drops the header line; section keeps the first ';'-separated field, the town's
        // name.
        for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts).mid(1))
            words << line.section(u';', 0, 0);
    }
    return words;
}

}  // namespace

// The alphabetical orders of the word-pair columns as sort keys, and the key ranges of a prefix.
class TestCollation : public QObject {
    Q_OBJECT

private slots:
    void order_data()
    {
        QTest::addColumn<int>("alphabet");
        QTest::addColumn<QString>("earlier");
        QTest::addColumn<QString>("later");
        // The alphabets go through the data columns as ints and are cast back in order().
        const int sk = static_cast<int>(Alphabet::Slovak);
        const int en = static_cast<int>(Alphabet::English);
        // clang-format off
        QTest::newRow("á is an a") << sk << "áno" << "apríl";
        QTest::newRow("a before á") << sk << "a" << "á";
        QTest::newRow("ä after every a") << sk << "azúr" << "äno";
        QTest::newRow("č after every c") << sk << "cvik" << "čaj";
        QTest::newRow("ch after every h") << sk << "hz" << "chata";
        QTest::newRow("ch before i") << sk << "chyba" << "ihla";
        QTest::newRow("ď is a d") << sk << "ďateľ" << "dub";
        QTest::newRow("dz after d") << sk << "dym" << "dzurinda";
        QTest::newRow("dž after dz") << sk << "dzz" << "džús";
        QTest::newRow("ľ is an l") << sk << "Ľubica" << "Lucia";
        QTest::newRow("ž last") << sk << "zzz" << "žaba";
        QTest::newRow("Ábelová before Bánovce") << sk << "Ábelová" << "Bánovce";
        QTest::newRow("Ábelová before Zvolen") << sk << "Ábelová" << "Zvolen";
        QTest::newRow("Žilina after Zvolen") << sk << "Zvolen" << "Žilina";
        // Letters decide before case: "Ab" comes before "ac" although its A is a capital.
        QTest::newRow("case second to letters") << sk << "Ab" << "ac";
        QTest::newRow("case second to letters, capitals later") << sk << "abc" << "ABD";
        // Only when the letters tie does case decide, lower case first.
        QTest::newRow("lower case first") << sk << "a" << "A";
        // English has no ch letter, so chata falls among the c words, before cz.
        QTest::newRow("English ch inside c") << en << "chata" << "cz";
        QTest::newRow("English Á is an A") << en << "Ábel" << "Bob";
        QTest::newRow("English case second") << en << "apple" << "Banana";
        // clang-format on
    }

    void order()
    {
        QFETCH(int, alphabet);
        QFETCH(QString, earlier);
        QFETCH(QString, later);
        const Collation& collation = Of(static_cast<Alphabet>(alphabet));
        QVERIFY2(collation.SortKey(earlier) < collation.SortKey(later),
                 qPrintable(earlier + QStringLiteral(" before ") + later));
    }

    void keysCarryTheVersion()
    {
        const Collation& collation = Of(Alphabet::Slovak);
        QByteArray key = collation.SortKey(u"Nitra");
        QVERIFY(collation.IsCurrent(key));
        // A key whose first byte is changed, and an empty key, must both be rejected by IsCurrent.
        key[0] = static_cast<char>(key[0] ^ 1);
        QVERIFY(!collation.IsCurrent(key));
        QVERIFY(!collation.IsCurrent(QByteArray()));
        // The other alphabet is another collation with a version of its own.
        QVERIFY(Of(Alphabet::English).IsCurrent(Of(Alphabet::English).SortKey(u"Nitra")));
    }

    void prefixRangesHoldEveryMatch()
    {
        QStringList words = Words();
        // Over 4000 words only when the postcode file was read.
        QVERIFY(words.size() > 4000);
        for (const Alphabet alphabet : {Alphabet::Slovak, Alphabet::English}) {
            const Collation& collation = Of(alphabet);
            // Words by their folded form, so that the words beginning with a prefix lie together.
            QList<std::pair<QString, QByteArray>> folded;
            for (const QString& word : words)
                folded << std::pair(common::FoldCase(word), collation.SortKey(word));
            // Pairs sort by folded word first, so all words sharing a folded prefix form one run.
            std::sort(folded.begin(), folded.end());
            int checked = 0;
            QSet<QString> prefixes;
            for (const auto& [word, key] : folded) {
                // Prefixes of one to four characters, each checked once across all words through
                // the set.
                for (qsizetype length = 1; length <= std::min<qsizetype>(4, word.size()); ++length) {
                    const QString prefix = word.left(length);
                    if (prefixes.contains(prefix))
                        continue;
                    prefixes.insert(prefix);
                    const QList<Collation::KeyRange> ranges = collation.PrefixRanges(prefix);
                    // A pair of the prefix and an empty key sorts before every pair whose word
                    // starts with the prefix, so lower_bound lands at the run's start.
                    auto match = std::lower_bound(folded.cbegin(), folded.cend(), std::pair(prefix, QByteArray()));
                    for (; match != folded.cend() && match->first.startsWith(prefix); ++match, ++checked)
                        QVERIFY2(InRanges(match->second, ranges), qPrintable(prefix + u' ' + match->first));
                }
            }
            // More checks than words, since each word is checked under each of its prefixes up to
            // four.
            QVERIFY(checked > words.size());
        }
    }

    void prefixRanges_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<int>("ranges");
        QTest::addColumn<QStringList>("inside");
        QTest::addColumn<QStringList>("outside");
        // clang-format off
        QTest::newRow("c also begins ch") << "c" << 2 << QStringList{"cesta", "Chata", "CHOČ"} << QStringList{"čaj", "dom", "hz"};
        QTest::newRow("ch") << "ch" << 1 << QStringList{"chata", "Chlmec"} << QStringList{"cesta", "hz"};
        QTest::newRow("č") << "č" << 1 << QStringList{"Čadca", "čaj"} << QStringList{"cesta", "chata"};
        QTest::newRow("ž") << "ž" << 1 << QStringList{"Žilina", "žaba"} << QStringList{"zima", "Zvolen"};
        // clang-format on
        // Accents differ below letters, so the range holds them; the Like test sorts them out.
        QTest::newRow("a") << "a" << 1 << QStringList{"Ábelová", "azúr"} << QStringList{"äno", "Bánovce"};
    }

    void prefixRanges()
    {
        QFETCH(QString, prefix);
        QFETCH(int, ranges);
        QFETCH(QStringList, inside);
        QFETCH(QStringList, outside);
        const Collation& collation = Of(Alphabet::Slovak);
        const QList<Collation::KeyRange> found = collation.PrefixRanges(prefix);
        QCOMPARE(found.size(), ranges);
        for (qsizetype i = 1; i < found.size(); ++i)
            QVERIFY(!found[i - 1].last.isEmpty() && found[i - 1].last <= found[i].first);
        for (const QString& word : inside)
            QVERIFY2(InRanges(collation.SortKey(word), found), qPrintable(word));
        for (const QString& word : outside)
            QVERIFY2(!InRanges(collation.SortKey(word), found), qPrintable(word));
    }
};

QTEST_GUILESS_MAIN(TestCollation)
#include "test_collation.moc"
