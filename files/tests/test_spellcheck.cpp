// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Likely misspellings, with the system's English and Slovak dictionaries.

#include "files/SpellCheck.h"

#include <QTest>

#include <memory>

using files::Language;

// One SpellCheck, built once in initTestCase, is asked which words of a text it does not know in a
// given language. It is also asked to flag lesson pairs, checking the English side in English and
// the Slovak side in Slovak. The last test builds a second checker with XDG_DATA_DIRS and
// XDG_DATA_HOME pointed at a missing folder and expects it to flag nothing. The macro lets
// Language travel through QTest data columns and QFETCH.
Q_DECLARE_METATYPE(files::Language)

class SpellCheckTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void unknownWords_data();
    void unknownWords();
    void checksEachSideInItsLanguage();
    void noDictionaryFlagsNothing();

private:
    // Loaded once: the Slovak dictionary is large.
    std::unique_ptr<files::SpellCheck> check_;
};

void SpellCheckTest::initTestCase()
{
    check_ = std::make_unique<files::SpellCheck>();
    // Missing system dictionaries fail the whole test case rather than skipping it, and the
    // message says what must be installed.
    QVERIFY2(check_->HasDictionary(Language::English), "hunspell-en-us or hunspell-en-gb is installed");
    QVERIFY2(check_->HasDictionary(Language::Slovak), "hunspell-sk is installed");
}

void SpellCheckTest::unknownWords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Language>("language");
    QTest::addColumn<QStringList>("unknown");
    QTest::newRow("known") << "house" << Language::English << QStringList{};
    QTest::newRow("misspelt") << "hause" << Language::English << QStringList{"hause"};
    QTest::newRow("capital") << "House" << Language::English << QStringList{};
    QTest::newRow("phrase") << "to go hoem" << Language::English << QStringList{"hoem"};
    QTest::newRow("apostrophe inside") << "don't" << Language::English << QStringList{};
    QTest::newRow("typographic apostrophe") << "teacher’s book" << Language::English << QStringList{};
    QTest::newRow("quoted") << "'house'" << Language::English << QStringList{};
    // A hyphen splits a word into parts checked one by one, so well-known passes while haus is
    // flagged.
    QTest::newRow("hyphen splits") << "well-known haus" << Language::English << QStringList{"haus"};
    // Tokens holding digits, such as 3 and 2nd, are not checked.
    QTest::newRow("numbers skipped") << "3 apples, 2nd" << Language::English << QStringList{};
    QTest::newRow("punctuation") << "(to) be; house!" << Language::English << QStringList{};
    QTest::newRow("slovak diacritics") << "kôň" << Language::Slovak << QStringList{};
    QTest::newRow("slovak phrase") << "ďakujem, dobrý deň" << Language::Slovak << QStringList{};
    QTest::newRow("slovak capital") << "Ďakujem" << Language::Slovak << QStringList{};
    // kon passes while dakujem is flagged, so a word written without accents is flagged only when
    // the dictionary lacks that form.
    QTest::newRow("slovak misspelt") << "dakujem kon" << Language::Slovak << QStringList{"dakujem"};
    // The same Slovak word is unknown when checked in English, so the language argument alone
    // picks the dictionary.
    QTest::newRow("slovak word in english") << "kôň" << Language::English << QStringList{"kôň"};
    QTest::newRow("hyphen in slovak") << "česko-slovenský slovnik" << Language::Slovak << QStringList{"slovnik"};
    QTest::newRow("empty") << "" << Language::Slovak << QStringList{};
}

void SpellCheckTest::unknownWords()
{
    QFETCH(QString, text);
    QFETCH(Language, language);
    QFETCH(QStringList, unknown);
    // The list is compared in order: unknown words come back in the order they stand in the text.
    QCOMPARE(check_->Unknown(text, language), unknown);
}

void SpellCheckTest::checksEachSideInItsLanguage()
{
    // The first field is the source line the flag reports, not an index into this list.
    const QList<files::LessonPair> pairs{
        {2, QStringLiteral("house"), QStringLiteral("dom")},
        {3, QStringLiteral("hause"), QStringLiteral("kôň")},
        {5, QStringLiteral("horse"), QStringLiteral("konik hauz")},
        {7, QStringLiteral("stôl"), QStringLiteral("house")},
    };
    const QList<files::SpellingFlag> flags = check_->Check(pairs);
    QStringList described;
    for (const files::SpellingFlag& flag : flags)
        described << QStringLiteral("%1 %2 %3")
                         .arg(flag.line)
                         .arg(flag.language == Language::English ? "en" : "sk")
                         .arg(flag.word);
    QCOMPARE(described, (QStringList{"3 en hause", "5 sk konik", "5 sk hauz", "7 en stôl", "7 sk house"}));
}

void SpellCheckTest::noDictionaryFlagsNothing()
{
    // Where the system has no dictionaries, nothing is flagged: a hint that cannot be given is no fault.
    const QByteArray saved = qgetenv("XDG_DATA_DIRS");
    const QByteArray savedHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_DIRS", "/nonexistent-dictionaries");
    qputenv("XDG_DATA_HOME", "/nonexistent-dictionaries");
    // The variables are restored right after construction and the test still expects no
    // dictionaries, so the checker must read the environment only when it is built.
    const files::SpellCheck check;
    qputenv("XDG_DATA_DIRS", saved);
    qputenv("XDG_DATA_HOME", savedHome);
    QVERIFY(!check.HasDictionary(Language::English));
    QVERIFY(!check.HasDictionary(Language::Slovak));
    // Without dictionaries nothing is unknown, rather than every word.
    QCOMPARE(check.Unknown(QStringLiteral("hause"), Language::English), QStringList{});
    QVERIFY(check.Check({{1, QStringLiteral("hause"), QStringLiteral("dakujem")}}).isEmpty());
}

QTEST_GUILESS_MAIN(SpellCheckTest)
#include "test_spellcheck.moc"
