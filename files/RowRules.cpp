// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RowRules.h"
#include "FileText.h"

#include "WordFiles.h"

#include "common/DataError.h"

#include <algorithm>

namespace files {

namespace {

QString WordProblem(const QVariant& word)
{
    // The word's problems are checked in order: empty, too long, then letters outside "a" to "z";
    // an empty result means the word fits.
    const QString text = word.toString();
    if (word.isNull() || text.isEmpty())
        return FileText::tr("the word is empty");
    // Length is counted in code points, so "abcdefg" gets the message about too many letters
    // before its letters are checked.
    if (text.toUcs4().size() > rows::kHangmanMaxLetters)
        return FileText::tr("\"%1\" has more than %2 letters").arg(text).arg(rows::kHangmanMaxLetters);
    if (!rows::IsHangmanWord(text))
        return FileText::tr("\"%1\" can never be guessed: a word takes only the letters \"a\" to \"z\"").arg(text);
    return {};
}

}  // namespace

QVariantList SplitHangmanWord(const QVariant& word, const QVariant& clue)
{
    if (const QString problem = WordProblem(word); !problem.isEmpty())
        throw common::DataError(problem);
    const QString letters = word.toString();
    // Fields are numbered from 1, in stored order.
    QVariantList fields(rows::kHangmanFields);
    for (qsizetype i = 0; i < letters.size(); ++i)
        fields[common::schema::kHangmanLetterFields[i] - 1] = QString(letters[i]);
    fields[common::schema::kHangmanClueField - 1] = clue;
    return fields;
}

namespace rows {

bool IsHangmanWord(const QString& word)
{
    if (word.isEmpty() || word.size() > kHangmanMaxLetters)
        return false;
    // Any character outside "a" to "z", including a capital or an accented letter, rejects the
    // word.
    return std::all_of(word.cbegin(), word.cend(), [](QChar c) { return c >= u'a' && c <= u'z'; });
}

bool HoldsWordPairs(FileKind kind)
{
    // Every kind other than Hangman holds word pairs.
    return kind != FileKind::Hangman;
}

QStringList StoredColumns(FileKind kind)
{
    if (HoldsWordPairs(kind))
        return {QString::fromLatin1(common::schema::kEnglishColumn),
                QString::fromLatin1(common::schema::kSlovakColumn)};
    QStringList fields;
    for (int field = 1; field <= kHangmanFields; ++field)
        fields << QString::number(field);
    return fields;
}

QString Problem(FileKind kind, const QVariantList& row)
{
    if (HoldsWordPairs(kind)) {
        if (row.size() != kWordPairFields)
            return FileText::tr("expected 2 fields (Anglicky, Cesky), found %1").arg(row.size());
        return {};
    }
    // A two-field hangman row is a word and its clue, and only the word is checked; a seven-field
    // row is accepted as already stored.
    if (row.size() == kHangmanWordFields)
        return WordProblem(row.at(0));
    if (row.size() != kHangmanFields)
        return FileText::tr("expected 2 fields (word, clue) or 7 (fields 1 to 7), found %1").arg(row.size());
    return {};
}

QVariantList Stored(FileKind kind, const QVariantList& row)
{
    // Only two-field hangman rows are split; word pairs and seven-field rows pass through
    // unchanged. A row that does not fit makes SplitHangmanWord throw.
    if (!HoldsWordPairs(kind) && row.size() == kHangmanWordFields)
        return SplitHangmanWord(row.at(0), row.at(1));
    return row;
}

}  // namespace rows

}  // namespace files
