// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fixtures.h"

#include "files/Kvtml.h"
#include "solver/Letters.h"
#include "solver/Module1.h"
#include "solver/PuzzleMaker.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include <algorithm>

using solver::DirectionSet;
using solver::PuzzleMaker;
using solver::PuzzleRequest;

Q_DECLARE_METATYPE(solver::DirectionSet)

namespace {

QString Reversed(const QString& text)
{
    QString reversed = text;
    std::reverse(reversed.begin(), reversed.end());
    return reversed;
}

// Whether two words may share a puzzle without one being found inside the other.
bool Apart(const QString& a, const QString& b)
{
    return !a.contains(b) && !b.contains(a) && !a.contains(Reversed(b)) && !b.contains(Reversed(a));
}

// Words of one letter case as a puzzle holds them: at least three letters and nothing but letters.
QStringList PuzzleWords(const QStringList& candidates)
{
    QStringList words;
    for (const QString& word : candidates) {
        const QString trimmed = word.trimmed();
        if (trimmed.size() >= 3 && std::all_of(trimmed.begin(), trimmed.end(), [](QChar c) { return c.isLetter(); }))
            words << trimmed;
    }
    words.removeDuplicates();
    return words;
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The lesson shipped in the tree in both languages and the solver's sample list.
QStringList TreeWords()
{
    QStringList words;
    const QStringList lines =
        QString::fromUtf8(FileBytes(QStringLiteral(LEXORA_SOURCE_DIR "/data/lessons/lekcia1.csv")))
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : lines.mid(1))
        words << line.split(QLatin1Char(','));
    words << QString::fromUtf8(FileBytes(QStringLiteral(LEXORA_SOURCE_DIR "/data/solver/slovnik.txt")))
                 .split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts);
    return PuzzleWords(words);
}

// The lessons the run folder gets from KDE's word lists, in both languages, and the words of the sample
// hangman game, read as the database tool reads them for those files; empty when the lists are not installed.
QStringList KdeWords()
{
    const QString lists = QStringLiteral("/usr/share/apps/kvtml");
    QStringList words;
    files::KvtmlReader lessons(common::schema::FileKind::Vocabulary);
    for (const QString list : {"easy", "medium", "hard"}) {
        const QString english = QStringLiteral("%1/en/%2.kvtml").arg(lists, list);
        const QString slovak = QStringLiteral("%1/sk/%2.kvtml").arg(lists, list);
        if (QFile::exists(english) && QFile::exists(slovak))
            lessons.ReadPair({FileBytes(english), english}, {FileBytes(slovak), slovak});
    }
    for (const QVariantList& row : lessons.Rows())
        words << row.value(0).toString() << row.value(1).toString();
    files::KvtmlReader hangman(common::schema::FileKind::Hangman);
    for (const QFileInfo& list : QDir(lists + QStringLiteral("/en")).entryInfoList({QStringLiteral("*.kvtml")}))
        hangman.Read(FileBytes(list.filePath()));
    for (const QVariantList& row : hangman.Rows())
        words << row.value(0).toString();
    return PuzzleWords(words);
}

// The cells a placed word covers.
QSet<int> Cells(const solver::PlacedWord& at, qsizetype length, int width)
{
    QSet<int> cells;
    for (qsizetype k = 0; k < length; ++k)
        cells.insert(int((at.row + k * at.rowStep) * width + at.col + k * at.colStep));
    return cells;
}

QSet<int> Marked(const solver::Module1& state)
{
    QSet<int> cells;
    for (int row = 0; row < state.RowCount; ++row) {
        for (int col = 0; col < state.ColCount; ++col) {
            if (state.Grid[row][col].Found == solver::kFound)
                cells.insert(row * state.ColCount + col);
        }
    }
    return cells;
}

// Puts the rows into the solver as loading a file does.
void Load(solver::Module1& state, const QStringList& rows)
{
    state.RowCount = int(rows.size());
    state.ColCount = qint16(rows.front().size());
    for (int row = 0; row < state.RowCount; ++row) {
        const QList<uint> letters = rows[row].toUcs4();
        for (int col = 0; col < state.ColCount; ++col)
            state.Grid[row][col] = {solver::UpperCased(static_cast<char32_t>(letters[col])), solver::kNotFound};
    }
}

}  // namespace

class TestMaker : public QObject {
    Q_OBJECT

private slots:
    void roundTripThroughTheSolver_data();
    void roundTripThroughTheSolver();
    void sameSeedSamePuzzle();
    void nestedWordsWhenAllowed();
    void refusals_data();
    void refusals();
    void gridForm_data();
    void gridForm();
    void cancelStops();

private:
    // Checks a made puzzle with Vortana's own search; an empty text when it holds, else what failed.
    static QString Verify(const solver::Puzzle& puzzle, const PuzzleRequest& request);
};

QString TestMaker::Verify(const solver::Puzzle& puzzle, const PuzzleRequest& request)
{
    if (puzzle.rows.size() != puzzle.height)
        return QStringLiteral("rows");
    for (const QString& row : puzzle.rows) {
        if (row.toUcs4().size() != puzzle.width)
            return QStringLiteral("row width");
        if (request.upperCase != (row == solver::UpperCased(row)))
            return QStringLiteral("letter case");
    }
    solver::Module1 state;
    Load(state, puzzle.rows);
    const QList<solver::PlacedWord> steps = PuzzleMaker::Steps(request.directions);
    for (qsizetype w = 0; w < puzzle.words.size(); ++w) {
        const QString& word = puzzle.words[w];
        const solver::PlacedWord& at = puzzle.placed[w];
        const bool allowed = std::any_of(steps.begin(), steps.end(), [&](const solver::PlacedWord& s) {
            return s.rowStep == at.rowStep && s.colStep == at.colStep;
        });
        if (!allowed)
            return QStringLiteral("%1 reads in a direction not allowed").arg(word);
        state.ResetMarks();
        state.SearchWord(word);
        // Found where it was put and nowhere else: the marks are exactly its own cells.
        if (Marked(state) != Cells(at, word.toUcs4().size(), puzzle.width))
            return QStringLiteral("%1 is not found exactly once where it was put").arg(word);
    }
    state.ResetMarks();
    for (const QString& word : puzzle.words)
        state.SearchWord(word);
    const QString message = PuzzleMaker::MessageLetters(request.message, request.keepDiacritics);
    if (state.ResultText() != message)
        return QStringLiteral("leftover %1, message %2").arg(state.ResultText(), message);
    if (solver::UpperCased(puzzle.message) != message)
        return QStringLiteral("message letters");
    return QString();
}

void TestMaker::roundTripThroughTheSolver_data()
{
    QTest::addColumn<QStringList>("pool");
    QTest::addColumn<int>("firstSeed");
    QTest::addColumn<int>("puzzles");
    // The most of the grid the words may cover, in per cent, and the largest side.
    QTest::addColumn<int>("cover");
    QTest::addColumn<int>("largest");
    QTest::newRow("lesson in the tree") << TreeWords() << 0 << 1000 << 50 << 30;
    QTest::newRow("KDE lessons and hangman words") << KdeWords() << 1000 << 1000 << 50 << 30;
    // Words on most of a small grid, which the maker packs from its most constrained cell. Not every such
    // set of words fits: the maker may give up on one, but what it makes must hold.
    QTest::newRow("packed grids") << TreeWords() + KdeWords() << 2000 << 100 << 75 << 12;
}

void TestMaker::roundTripThroughTheSolver()
{
    QFETCH(QStringList, pool);
    QFETCH(int, firstSeed);
    QFETCH(int, puzzles);
    QFETCH(int, cover);
    QFETCH(int, largest);
    if (pool.isEmpty() && QString(QTest::currentDataTag()).startsWith(QLatin1String("KDE")))
        QSKIP("Debian's kdeedu-kvtml-data is not installed");
    QVERIFY(pool.size() > 40);
    int madeCount = 0;
    for (int seed = firstSeed; seed < firstSeed + puzzles; ++seed) {
        QRandomGenerator random(static_cast<quint32>(seed));
        PuzzleRequest request;
        request.seed = static_cast<quint64>(seed);
        request.width = 8 + random.bounded(largest - 7);
        request.height = 8 + random.bounded(largest - 7);
        request.directions = static_cast<DirectionSet>(seed % 3);
        request.keepDiacritics = (seed / 3) % 2 == 0;
        request.upperCase = (seed / 6) % 2 == 0;
        const bool packed = cover > 50;
        request.timeLimitMs = packed ? 1000 : 10000;

        const int side = std::max(request.width, request.height);
        const int wanted = packed ? 60 : 3 + random.bounded(8);
        QStringList forms;
        int letters = 0;
        for (int tries = 0; tries < 200 && request.words.size() < wanted; ++tries) {
            const QString word = pool[random.bounded(int(pool.size()))];
            const QString form = PuzzleMaker::GridForm(word, request.keepDiacritics);
            // Words on at most the given share of the grid, so that the message has room.
            // Three-letter words turn up by chance in a long message of random words too often to be put
            // in every such grid; a teacher's message is short.
            if (form.size() < 4 || form.size() > side || form == Reversed(form)
                || 100 * (letters + form.size()) > cover * request.width * request.height
                || !std::all_of(forms.begin(), forms.end(), [&](const QString& f) { return Apart(f, form); }))
                continue;
            request.words << word;
            forms << form;
            letters += int(form.size());
        }
        QVERIFY(request.words.size() >= 3);

        // As many letters as the free cells hold when a few words cross: each word that has a letter of
        // an earlier one may cross it.
        int crossings = 0;
        for (qsizetype w = 1; w < forms.size(); ++w) {
            const bool common = std::any_of(forms.begin(), forms.begin() + w, [&](const QString& earlier) {
                return std::any_of(earlier.begin(), earlier.end(), [&](QChar c) { return forms[w].contains(c); });
            });
            crossings += common ? 1 : 0;
        }
        const int shared = random.bounded(crossings + 1);
        const int messageLength = request.width * request.height - letters + shared;
        // Other words of the lessons, joined so that the message spells no word of the puzzle (such a
        // message is seldom possible: only the cells of other words could break the word up).
        QString message;
        QString spelled;
        while (spelled.size() < messageLength) {
            const QString word = PuzzleMaker::GridForm(pool[random.bounded(int(pool.size()))], request.keepDiacritics);
            const QString longer = (spelled + word).left(messageLength);
            if (std::any_of(forms.begin(), forms.end(),
                            [&](const QString& f) { return longer.contains(f) || longer.contains(Reversed(f)); }))
                continue;
            message += word.left(messageLength - spelled.size()) + QStringLiteral(", ");
            spelled = longer;
        }
        request.message = message;

        const solver::MakeResult made = PuzzleMaker::Make(request);
        if (packed && !made.puzzle && made.refusal.startsWith(QStringLiteral("Slová sa nepodarilo rozložiť")))
            continue;
        ++madeCount;
        if (!made.puzzle)
            QFAIL(qPrintable(QStringLiteral("seed %1: %2").arg(seed).arg(made.refusal)));
        const QString fault = Verify(*made.puzzle, request);
        if (!fault.isEmpty())
            QFAIL(qPrintable(QStringLiteral("seed %1: %2").arg(seed).arg(fault)));
    }
    // A search that gave up on most packed grids would be broken; it may give up on some, the more so on a
    // slow machine, since each has a second.
    QVERIFY2(madeCount > puzzles / 4, qPrintable(QStringLiteral("%1 of %2 made").arg(madeCount).arg(puzzles)));
}

void TestMaker::sameSeedSamePuzzle()
{
    PuzzleRequest request;
    request.words = {"dom",  "okno",  "dvere",  "stôl",   "stolička", "kniha",
                     "pero", "škola", "učiteľ", "lavica", "tabuľa",   "krieda"};
    const int letters = 62;
    request.width = 14;
    request.height = 12;
    request.message = QStringLiteral("Ahoj deti, dobrú chuť!");
    request.message += QString(request.width * request.height - letters - 17, QLatin1Char('x'));
    request.timeLimitMs = 20000;

    QSet<QStringList> puzzles;
    for (const quint64 seed : {7, 8}) {
        request.seed = seed;
        const solver::MakeResult first = PuzzleMaker::Make(request);
        const solver::MakeResult again = PuzzleMaker::Make(request);
        QVERIFY2(first.puzzle && again.puzzle, qPrintable(first.refusal));
        QCOMPARE(again.puzzle->rows, first.puzzle->rows);
        QCOMPARE(Verify(*first.puzzle, request), QString());
        puzzles.insert(first.puzzle->rows);
    }
    // Another seed, another puzzle.
    QCOMPARE(puzzles.size(), 2);
}

void TestMaker::nestedWordsWhenAllowed()
{
    PuzzleRequest request;
    request.words = {"domov", "dom", "okno", "stolička", "stôl", "kniha", "ihla"};
    request.allowNested = true;
    request.width = 9;
    request.height = 9;
    // dom, stôl lie in domov, stolička... "ihla" is no part of "kniha": it must be placed on its own.
    const int letters = 5 + 4 + 8 + 5 + 4;
    request.message = QString(81 - letters, QLatin1Char('e'));
    for (int seed = 1; seed <= 20; ++seed) {
        request.seed = static_cast<quint64>(seed);
        request.directions = static_cast<DirectionSet>(seed % 3);
        const solver::MakeResult made = PuzzleMaker::Make(request);
        QVERIFY2(made.puzzle, qPrintable(made.refusal));
        QCOMPARE(Verify(*made.puzzle, request), QString());
    }
}

void TestMaker::refusals_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("side");
    QTest::addColumn<DirectionSet>("directions");
    QTest::addColumn<bool>("allowNested");
    QTest::addColumn<QString>("reason");

    const QStringList words = {"mama", "okno", "pes", "dom"};  // 14 letters; M and O may be shared
    // clang-format off
    QTest::newRow("message too long") << words << QString(60, 'a') << 8 << DirectionSet::All << false
        << "Tajnička má 60 písmen, ale v mriežke 8 × 8 ostane pre ňu najviac 52 voľných políčok. Skráťte tajničku o 8 písmen alebo zväčšite mriežku.";
    QTest::newRow("message too short") << words << QStringLiteral("Ahoj, deti!") << 8 << DirectionSet::All << false
        << "Tajnička má 8 písmen, ale v mriežke 8 × 8 ostane aspoň 50 voľných políčok (slová majú spolu 14 písmen). Predĺžte tajničku o 42 písmen, pridajte slová alebo zmenšite mriežku.";
    QTest::newRow("palindrome") << QStringList{"mama", "Anna"} << QString() << 0 << DirectionSet::All << false
        << "Slovo „Anna“ sa číta rovnako odpredu aj odzadu, a tak by sa v osemsmerovke našlo dvakrát. Vynechajte ho.";
    QTest::newRow("word inside another") << QStringList{"domov", "dom"} << QString() << 0 << DirectionSet::All << false
        << "Slovo „dom“ je celé v slove „domov“. Vynechajte jedno z nich alebo povoľte slová v iných slovách.";
    QTest::newRow("word backwards inside another") << QStringList{"mod", "domov"} << QString() << 0 << DirectionSet::All << false
        << "Slovo „mod“ je celé v slove „domov“. Vynechajte jedno z nich alebo povoľte slová v iných slovách.";
    QTest::newRow("backwards inside, direction not allowed") << QStringList{"mod", "domov"} << QString() << 0 << DirectionSet::Easy << true
        << "Slovo „mod“ je v slove „domov“ len odzadu, a tento smer nie je povolený. Vynechajte ho alebo povoľte všetkých osem smerov.";
    QTest::newRow("inside twice") << QStringList{"mak", "makmak"} << QString() << 0 << DirectionSet::All << true
        << "Slovo „mak“ je v iných slovách viac ráz, a tak by sa našlo viackrát. Vynechajte ho.";
    QTest::newRow("word longer than the grid") << QStringList{"okno", "stolička"} << QString(20, 'a') << 6 << DirectionSet::All << false
        << "Slovo „stolička“ má 8 písmen, viac ako strana mriežky 6 × 6. Zväčšite mriežku alebo slovo vynechajte.";
    QTest::newRow("duplicate words") << QStringList{"okno", "pes", "okno"} << QString() << 0 << DirectionSet::All << false
        << "Slovo „OKNO“ je v zozname dvakrát. Každé slovo zadajte len raz.";
    QTest::newRow("equal once upper-cased") << QStringList{"Pes", "PES"} << QString() << 0 << DirectionSet::All << false
        << "Slovo „PES“ je v zozname dvakrát. Každé slovo zadajte len raz.";
    QTest::newRow("the same word backwards") << QStringList{"ale", "ela"} << QString() << 0 << DirectionSet::All << false
        << "Slovo „ela“ je slovo „ale“ čítané odzadu, a tak by sa každé z nich našlo dvakrát. Vynechajte jedno z nich.";
    QTest::newRow("not a letter") << QStringList{"ice cream", "pes"} << QString() << 0 << DirectionSet::All << false
        << "Slovo „ice cream“ obsahuje znak „ “, ktorý nie je písmeno. Napíšte slovo len písmenami.";
    QTest::newRow("digit") << QStringList{"R2D2"} << QString() << 0 << DirectionSet::All << false
        << "Slovo „R2D2“ obsahuje znak „2“, ktorý nie je písmeno. Napíšte slovo len písmenami.";
    QTest::newRow("one letter") << QStringList{"a", "pes"} << QString() << 0 << DirectionSet::All << false
        << "Slovo „a“ je príliš krátke: slovo v osemsmerovke musí mať aspoň dve písmená.";
    QTest::newRow("no words") << QStringList{" ", ""} << QStringLiteral("ahoj") << 0 << DirectionSet::All << false
        << "Zadajte aspoň jedno slovo.";
    QTest::newRow("grid too large") << words << QString() << 31 << DirectionSet::All << false
        << "Šírka aj výška mriežky musia byť od 2 do 30 políčok.";
    QTest::newRow("no square holds the message") << words << QString(1000, 'a') << 0 << DirectionSet::All << false
        << "Tajnička má 1000 písmen, ale v mriežke 30 × 30 ostane pre ňu najviac 888 voľných políčok. Skráťte tajničku o 112 písmen alebo zväčšite mriežku.";
    // clang-format on
}

void TestMaker::refusals()
{
    QFETCH(QStringList, words);
    QFETCH(QString, message);
    QFETCH(int, side);
    QFETCH(DirectionSet, directions);
    QFETCH(bool, allowNested);
    QFETCH(QString, reason);

    PuzzleRequest request;
    request.words = words;
    request.message = message;
    request.width = side;
    request.height = side;
    request.directions = directions;
    request.allowNested = allowNested;
    const solver::MakeResult made = PuzzleMaker::Make(request);
    QVERIFY(!made.puzzle);
    QCOMPARE(made.refusal, reason);
}

void TestMaker::gridForm_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("keepDiacritics");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("messageLetters");

    // clang-format off
    QTest::newRow("diacritics kept") << "Ďateľ a kôň" << true << "ĎATEĽ A KÔŇ" << "ĎATEĽAKÔŇ";
    QTest::newRow("diacritics left out") << "Ďateľ a kôň" << false << "DATEL A KON" << "DATELAKON";
    QTest::newRow("punctuation and digits left out") << "Ahoj deti! 2x" << true << "AHOJ DETI! 2X" << "AHOJDETIX";
    QTest::newRow("decomposed input") << QString::fromUtf8("c\xcc\x8c" "aj") << true << "ČAJ" << "ČAJ";
    // clang-format on
}

void TestMaker::gridForm()
{
    QFETCH(QString, text);
    QFETCH(bool, keepDiacritics);
    QFETCH(QString, form);
    QFETCH(QString, messageLetters);

    QCOMPARE(PuzzleMaker::GridForm(text, keepDiacritics), form);
    QCOMPARE(PuzzleMaker::MessageLetters(text, keepDiacritics), messageLetters);
}

void TestMaker::cancelStops()
{
    // No answer: the B and the C cannot both be kept away from the A's, so "AB" or "AC" is found twice.
    PuzzleRequest request;
    request.words = {"ab", "ac"};
    request.message = QString(96, QLatin1Char('a'));
    request.width = 10;
    request.height = 10;
    request.timeLimitMs = 60000;
    const std::atomic_bool cancel{true};
    const solver::MakeResult made = PuzzleMaker::Make(request, &cancel);
    QVERIFY(!made.puzzle);
    QCOMPARE(made.refusal, QStringLiteral("Vytváranie osemsmerovky bolo zrušené."));

    request.timeLimitMs = 200;
    const solver::MakeResult gaveUp = PuzzleMaker::Make(request);
    QVERIFY(!gaveUp.puzzle);
    QCOMPARE(gaveUp.refusal,
             QStringLiteral("Slová sa nepodarilo rozložiť do mriežky 10 × 10 za 0,2 s. Skúste iné číslo "
                            "osemsmerovky, väčšiu mriežku, inú dĺžku tajničky alebo menej slov."));
}

QTEST_GUILESS_MAIN(TestMaker)
#include "test_maker.moc"
