// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/Kvtml.h"

#include "common/DataError.h"

#include <QTest>

using common::schema::FileKind;
using Rows = QList<QStringList>;

// Tests KvtmlReader: each reader is built for one FileKind and fed files through Read or ReadPair,
// and its Rows and Duplicates build up across calls on the same reader.
class KvtmlTest : public QObject {
    Q_OBJECT

private slots:
    void hangmanKeepsShortLowercaseWords();
    void pairsTakeEnglishAndSlovak();
    void pairsFromTwoFilesSkipRepeats();
    void pairsTwoListsByEntryId();
    void pairedListsHaveOneLanguageEach();
    void badFiles_data();
    void badFiles();
    void aBadFileAddsNothing();
    void refusesKindsWithoutWords();
};

namespace {

// A two-language file in KVTML 2 as Parley writes it, Slovak listed first; lessons name entries by id.
const QByteArray kTwoLanguages = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE kvtml PUBLIC "kvtml2.dtd" "http://edu.kde.org/kvtml/kvtml2.dtd">
<kvtml version="2.0">
  <information><title>Zvieratá</title></information>
  <identifiers>
    <identifier id="0"><name>Slovensky</name><locale>sk</locale></identifier>
    <identifier id="1"><name>English</name><locale>en</locale></identifier>
  </identifiers>
  <entries>
    <entry id="0">
      <translation id="0"><text>pes</text><grade><currentgrade>2</currentgrade></grade></translation>
      <translation id="1"><text> dog </text><comment>barks</comment></translation>
    </entry>
    <entry id="1">
      <translation id="0"><text>mačka</text></translation>
      <translation id="1"><text>cat</text></translation>
    </entry>
    <entry id="2">
      <translation id="1"><text>cow</text></translation>
    </entry>
    <entry id="3">
      <translation id="1"><text>dog</text></translation>
      <translation id="0"><text>pes</text></translation>
    </entry>
  </entries>
  <lessons>
    <container><name>Lesson 1</name><entry id="0"/><entry id="1"/></container>
  </lessons>
</kvtml>
)";

// One language, as in kdeedu-kvtml-data's word lists.
const QByteArray kWordList = R"(<?xml version="1.0" encoding="UTF-8"?>
<kvtml version="2.0">
  <identifiers><identifier id="0"><locale>en</locale></identifier></identifiers>
  <entries>
    <entry id="0"><translation id="0"><text>bear</text><comment>Large heavy animal</comment></translation></entry>
    <entry id="1"><translation id="0"><text>kangaroo</text><comment>Jumps</comment></translation></entry>
    <entry id="2"><translation id="0"><text>Paris</text><comment>A capital</comment></translation></entry>
    <entry id="3"><translation id="0"><text>ox</text></translation></entry>
    <entry id="4"><translation id="0"><text>café</text><comment>Coffee</comment></translation></entry>
    <entry id="5"><translation id="0"><text>ice cream</text></translation></entry>
    <entry id="6"><translation id="0"><text>zebra</text><comment>Stripes</comment></translation></entry>
    <entry id="7"><translation id="0"><text>bear</text><comment>Again</comment></translation></entry>
  </entries>
</kvtml>
)";

// One word list in two languages, as kdeedu-kvtml-data ships them: the entries with the same id are
// translations of each other, in whatever order the files list them.
const QByteArray kEnglishList = R"(<?xml version="1.0" encoding="UTF-8"?>
<kvtml version="2.0">
  <identifiers><identifier id="0"><locale>en</locale></identifier></identifiers>
  <entries>
    <entry id="0"><translation id="0"><text>dog</text></translation></entry>
    <entry id="1"><translation id="0"><text>cat</text></translation></entry>
    <entry id="2"><translation id="0"><text>cow</text></translation></entry>
    <entry id="3"><translation id="0"><text>bird</text></translation></entry>
  </entries>
</kvtml>
)";
// The entries come in a different order from the English list: id 1 has an extra, empty
// translation, id 3 has an empty text, and id 5 has no English partner, while English id 2 has no
// Slovak one.
const QByteArray kSlovakList = R"(<?xml version="1.0" encoding="UTF-8"?>
<kvtml version="2.0">
  <identifiers><identifier id="0"><locale>sk</locale></identifier></identifiers>
  <entries>
    <entry id="1"><translation id="0"><text>mačka</text></translation><translation id="1"><text></text></translation></entry>
    <entry id="0"><translation id="0"><text>pes</text></translation></entry>
    <entry id="3"><translation id="0"><text></text></translation></entry>
    <entry id="5"><translation id="0"><text>ryba</text></translation></entry>
  </entries>
</kvtml>
)";

// Null shows as "<null>", so a missing comment is not taken for empty text.
Rows Described(const QList<QVariantList>& rows)
{
    Rows described;
    for (const QVariantList& row : rows) {
        QStringList texts;
        for (const QVariant& value : row)
            texts << (value.isNull() ? QStringLiteral("<null>") : value.toString());
        described << texts;
    }
    return described;
}

}  // namespace

void KvtmlTest::hangmanKeepsShortLowercaseWords()
{
    files::KvtmlReader reader(FileKind::Hangman);
    reader.Read(kWordList);
    // Of the eight entries, kangaroo is too long, and Paris, café and "ice cream" are not all
    // lower-case letters, so 4 are skipped; the second bear is the single duplicate, and ox has no
    // comment, so its clue is Null.
    QCOMPARE(Described(reader.Rows()), (Rows{{"bear", "Large heavy animal"}, {"ox", "<null>"}, {"zebra", "Stripes"}}));
    QCOMPARE(reader.Skipped(), 4);
    QCOMPARE(reader.Duplicates(), 1);
}

void KvtmlTest::pairsTakeEnglishAndSlovak()
{
    files::KvtmlReader reader(FileKind::Vocabulary);
    reader.Read(kTwoLanguages);
    // The English text " dog " comes back trimmed; cow has no Slovak text and is skipped; entry 3
    // repeats dog/pes in swapped translation order and counts as a duplicate.
    QCOMPARE(Described(reader.Rows()), (Rows{{"dog", "pes"}, {"cat", "mačka"}}));
    QCOMPARE(reader.Skipped(), 1);
    QCOMPARE(reader.Duplicates(), 1);

    // A hangman file from the same file takes the English words.
    files::KvtmlReader hangman(FileKind::Hangman);
    hangman.Read(kTwoLanguages);
    // The English comment "barks" becomes the clue, and cow, which pairs could not use, is kept
    // here.
    QCOMPARE(Described(hangman.Rows()), (Rows{{"dog", "barks"}, {"cat", "<null>"}, {"cow", "<null>"}}));
}

void KvtmlTest::pairsFromTwoFilesSkipRepeats()
{
    QByteArray german = kTwoLanguages;
    // In the German copy, nothing marks id 0 as Slovak any more: its locale becomes de and its
    // name is removed.
    german.replace("<locale>sk</locale>", "<locale>de</locale>").replace("<name>Slovensky</name>", "");
    QByteArray slovakAndGerman = kTwoLanguages;
    slovakAndGerman.replace("</identifiers>", R"(<identifier id="2"><locale>de</locale></identifier></identifiers>)");

    files::KvtmlReader reader(FileKind::Dictionary);
    reader.Read(slovakAndGerman);
    reader.Read(german);  // the other language stands in for Slovak; every pair is a repeat
    QCOMPARE(Described(reader.Rows()), (Rows{{"dog", "pes"}, {"cat", "mačka"}}));
    // The first file gives one duplicate (entry 3), and the second file repeats entries 0, 1 and
    // 3, so 1 + 3 = 4.
    QCOMPARE(reader.Duplicates(), 4);
}

void KvtmlTest::pairsTwoListsByEntryId()
{
    // English goes to Anglicky whichever file comes first; an entry without a partner or a text is skipped.
    for (const bool englishFirst : {true, false}) {
        // A new reader in each pass keeps the two orders from sharing rows or counts.
        files::KvtmlReader reader(FileKind::Vocabulary);
        const files::KvtmlReader::NamedFile english{kEnglishList, QStringLiteral("en.kvtml")};
        const files::KvtmlReader::NamedFile slovak{kSlovakList, QStringLiteral("sk.kvtml")};
        englishFirst ? reader.ReadPair(english, slovak) : reader.ReadPair(slovak, english);
        // Only the count and membership are checked, because the row order may follow either file.
        QCOMPARE(Described(reader.Rows()).size(), 2);
        QVERIFY(Described(reader.Rows()).contains(QStringList{"dog", "pes"}));
        QVERIFY(Described(reader.Rows()).contains(QStringList{"cat", "mačka"}));
        // The skipped entries are English id 2 (no Slovak entry), id 3 (empty Slovak text) and
        // Slovak id 5 (no English entry), so 3.
        QCOMPARE(reader.Skipped(), 3);
    }
}

void KvtmlTest::pairedListsHaveOneLanguageEach()
{
    files::KvtmlReader reader(FileKind::Dictionary);
    try {
        // The second file declares two identifiers, and the error begins with that file's name and
        // its language count.
        reader.ReadPair({kEnglishList, QStringLiteral("en.kvtml")}, {kTwoLanguages, QStringLiteral("zvierata.kvtml")});
        QFAIL("a file of two languages was paired");
    } catch (const common::DataError& error) {
        QVERIFY2(error.message().startsWith(QStringLiteral("zvierata.kvtml: names 2 languages")),
                 qPrintable(error.message()));
    }
    // The failed pair leaves no rows, not even from the valid first file.
    QVERIFY(reader.Rows().isEmpty());
}

void KvtmlTest::badFiles_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");

    const int pairs = static_cast<int>(FileKind::Vocabulary);
    // Text that is not XML fails with the parser's line number in "line N:" form.
    QTest::newRow("not XML") << QByteArray("dog,pes\n") << pairs << "line 1:";
    QTest::newRow("other XML") << QByteArray("<html><body/></html>") << pairs << "not a KVTML file";
    QTest::newRow("version 1") << QByteArray("<kvtml encoding=\"UTF-8\"><e><o>dog</o><t>pes</t></e></kvtml>") << pairs
                               << "version 2";
    QByteArray broken = kWordList;
    broken.replace("<text>ox</text>", "<text>ox</txet>");
    QTest::newRow("broken on line 8") << broken << static_cast<int>(FileKind::Hangman) << "line 8:";
    // A file of only one language cannot give word pairs.
    QTest::newRow("one language for pairs") << kWordList << pairs << "one language";
}

void KvtmlTest::badFiles()
{
    QFETCH(QByteArray, xml);
    QFETCH(int, kind);
    QFETCH(QString, message);

    files::KvtmlReader reader(static_cast<FileKind>(kind));
    try {
        reader.Read(xml);
        QFAIL("a bad file was read");
    } catch (const common::DataError& error) {
        // The message only has to contain the expected part, not start with it.
        QVERIFY2(error.message().contains(message), qPrintable(error.message()));
    }
}

void KvtmlTest::aBadFileAddsNothing()
{
    QByteArray broken = kWordList;
    // Replacing the closing tag with an open one leaves the document unterminated, so Read throws
    // at the end.
    broken.replace("</entries>", "<entry>");
    files::KvtmlReader reader(FileKind::Hangman);
    QVERIFY_THROWS_EXCEPTION(common::DataError, reader.Read(broken));
    QVERIFY(reader.Rows().isEmpty());
    // After the failed read, the same reader still takes a good file and gets the three rows of
    // the hangman test.
    reader.Read(kWordList);
    QCOMPARE(reader.Rows().size(), 3);
}

void KvtmlTest::refusesKindsWithoutWords()
{
    // The constructor itself throws for these kinds, before any file is read.
    QVERIFY_THROWS_EXCEPTION(common::DataError, files::KvtmlReader{FileKind::Dictation});
    QVERIFY_THROWS_EXCEPTION(common::DataError, files::KvtmlReader{FileKind::Postcodes});
}

QTEST_GUILESS_MAIN(KvtmlTest)
#include "test_kvtml.moc"
