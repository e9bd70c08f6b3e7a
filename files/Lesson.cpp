// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Lesson.h"

#include <QSet>

#include <utility>

namespace files {

namespace {

enum class Language { None, English, Slovak };

// Lower case without accents, so that "Angličtina", "ANGLICTINA" and "angličtina" read alike.
QString Plain(const QString& text)
{
    // Decomposing to form D splits a letter such as "č" into "c" plus a non-spacing caron, and the
    // loop drops the caron; for example " ANGLIČTINA " becomes "angličtina" and then "anglictina".
    QString plain;
    for (const QChar c : text.trimmed().toLower().normalized(QString::NormalizationForm_D)) {
        if (c.category() != QChar::Mark_NonSpacing)
            plain += c;
    }
    // Runs of inner whitespace collapse to one space, so "anglicke   slovo" still matches
    // "anglicke slovo".
    return plain.simplified();
}

// Column names a teacher writes over a word list, plain (see Plain).
const QSet<QString>& EnglishNames()
{
    // The set is built once, on the first call; its entries are already in plain form because
    // lookups compare the output of Plain.
    static const QSet<QString> names{
        QStringLiteral("anglictina"),
        QStringLiteral("anglicky"),
        QStringLiteral("anglicke"),
        QStringLiteral("anglicke slovo"),
        QStringLiteral("anglicke slova"),
        QStringLiteral("english"),
        QStringLiteral("eng"),
        QStringLiteral("en"),
        QStringLiteral("angl"),
        QStringLiteral("angl."),
    };
    return names;
}

const QSet<QString>& SlovakNames()
{
    // The suite keeps the Slovak word in the column "Cesky", so Czech names the same side.
    static const QSet<QString> names{
        QStringLiteral("slovencina"),
        QStringLiteral("slovensky"),
        QStringLiteral("slovenske"),
        QStringLiteral("slovenske slovo"),
        QStringLiteral("slovenske slova"),
        QStringLiteral("slovak"),
        QStringLiteral("sk"),
        QStringLiteral("slov."),
        QStringLiteral("cesky"),
        QStringLiteral("cestina"),
        QStringLiteral("czech"),
        QStringLiteral("cz"),
        QStringLiteral("cs"),
    };
    return names;
}

// Names that mark a word-list column without naming its language: they make a header but leave the
// column order at its default.
const QSet<QString>& OtherNames()
{
    static const QSet<QString> names{
        QStringLiteral("slovo"),  QStringLiteral("slova"),       QStringLiteral("preklad"),  QStringLiteral("preklady"),
        QStringLiteral("vyraz"),  QStringLiteral("vyrazy"),      QStringLiteral("vyznam"),   QStringLiteral("word"),
        QStringLiteral("words"),  QStringLiteral("translation"), QStringLiteral("meaning"),  QStringLiteral("term"),
        QStringLiteral("otazka"), QStringLiteral("odpoved"),     QStringLiteral("question"), QStringLiteral("answer"),
    };
    return names;
}

// The argument must already be plain; no name is in both language sets, so the order of the two
// checks does not change the result.
Language LanguageOf(const QString& plain)
{
    if (EnglishNames().contains(plain))
        return Language::English;
    if (SlovakNames().contains(plain))
        return Language::Slovak;
    return Language::None;
}

bool IsColumnName(const QString& cell)
{
    const QString plain = Plain(cell);
    return LanguageOf(plain) != Language::None || OtherNames().contains(plain);
}

// A missing cell reads as empty, so a row with one cell counts as a row with an empty side rather
// than failing.
QString Cell(const SheetRow& row, int column)
{
    return column < row.cells.size() ? row.cells.at(column) : QString();
}

}  // namespace

bool IsHeaderRow(const QStringList& cells)
{
    // The first two cells are the columns of a word list; both must be names, or a pair such as
    // "word;slovo" could not be told from its header any better.
    if (cells.size() < 2)
        return false;
    return IsColumnName(cells.at(0)) && IsColumnName(cells.at(1));
}

Lesson MakeLesson(const Sheet& sheet, const LessonOptions& options)
{
    Lesson lesson;
    // The list is copied because the header row may be taken off the front.
    QList<SheetRow> rows = sheet.rows;
    if (!rows.isEmpty()) {
        // The detection runs even when the options force Present or Absent, so a caller can show
        // what Detect would choose; an empty sheet leaves both flags false.
        lesson.headerDetected = IsHeaderRow(rows.first().cells);
        lesson.header = options.header == HeaderChoice::Present
            || (options.header == HeaderChoice::Detect && lesson.headerDetected);
    }
    bool slovakFirst = false;
    if (lesson.header) {
        const SheetRow header = rows.takeFirst();
        // Slovak comes first when the first column names Slovak or the second names English; for
        // example "Cesky;slovo" and "word;English" both give true, while "slovo;preklad", or a
        // forced header of any other text, keeps English first.
        slovakFirst = LanguageOf(Plain(Cell(header, 0))) == Language::Slovak
            || LanguageOf(Plain(Cell(header, 1))) == Language::English;
    }
    // The swap inverts whatever the header chose: a header "Slovensky;Anglicky" with swapped set
    // ends with slovakFirst false.
    lesson.slovakFirst = slovakFirst != options.swapped;

    // Pairs are compared after trimming and after the swap, so " dog ;pes" repeats "dog;pes"; the
    // comparison is case-sensitive, so "Dog;pes" is kept.
    QSet<std::pair<QString, QString>> seen;
    for (const SheetRow& row : std::as_const(rows)) {
        const QString first = Cell(row, 0);
        const QString second = Cell(row, 1);
        const QString firstTrimmed = first.trimmed();
        const QString secondTrimmed = second.trimmed();
        if (firstTrimmed.isEmpty() || secondTrimmed.isEmpty()) {
            lesson.emptySideLines << row.line;
            continue;
        }
        LessonPair pair{row.line, firstTrimmed, secondTrimmed};
        if (lesson.slovakFirst)
            std::swap(pair.english, pair.slovak);
        if (seen.contains({pair.english, pair.slovak})) {
            lesson.repeatLines << row.line;
            continue;
        }
        seen.insert({pair.english, pair.slovak});
        // Values are counted, not rows: a kept row with spaces around both sides adds 2, while
        // repeats and rows with an empty side add nothing.
        lesson.trimmed +=
            (first.size() != firstTrimmed.size() ? 1 : 0) + (second.size() != secondTrimmed.size() ? 1 : 0);
        lesson.pairs << pair;
    }
    return lesson;
}

}  // namespace files
