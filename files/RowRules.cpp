#include "RowRules.h"

#include "WordFiles.h"

#include "common/DataError.h"

namespace files {

namespace {

// Where each letter of a hangman word goes: the sixth letter is kept in "7", since "6" holds the clue.
constexpr int kLetterField[rows::kHangmanMaxLetters] = {0, 1, 2, 3, 4, 6};
constexpr int kClueField = 5;

QString WordProblem(const QVariant& word)
{
    const QString text = word.toString().normalized(QString::NormalizationForm_C);
    if (word.isNull() || text.isEmpty())
        return QStringLiteral("the word is empty");
    if (text.toUcs4().size() > rows::kHangmanMaxLetters)
        return QStringLiteral("\"%1\" has more than %2 letters").arg(text).arg(rows::kHangmanMaxLetters);
    return {};
}

}  // namespace

QVariantList SplitHangmanWord(const QVariant& word, const QVariant& clue)
{
    if (const QString problem = WordProblem(word); !problem.isEmpty())
        throw common::DataError(problem);
    // One field per character as the reader sees it: "á" typed as a plus a combining accent is one letter.
    const QList<uint> letters = word.toString().normalized(QString::NormalizationForm_C).toUcs4();
    QVariantList fields(rows::kHangmanFields);
    for (int i = 0; i < letters.size(); ++i) {
        const char32_t letter = letters[i];
        fields[kLetterField[i]] = QString::fromUcs4(&letter, 1);
    }
    fields[kClueField] = clue;
    return fields;
}

namespace rows {

bool HoldsWordPairs(FileKind kind)
{
    return kind != FileKind::Hangman;
}

QStringList StoredColumns(FileKind kind)
{
    if (HoldsWordPairs(kind))
        return {QString::fromLatin1(common::schema::kEnglishColumn), QString::fromLatin1(common::schema::kSlovakColumn)};
    QStringList fields;
    for (int field = 1; field <= kHangmanFields; ++field)
        fields << QString::number(field);
    return fields;
}

QString Problem(FileKind kind, const QVariantList& row)
{
    if (HoldsWordPairs(kind)) {
        if (row.size() != kWordPairFields)
            return QStringLiteral("expected 2 fields (Anglicky, Cesky), found %1").arg(row.size());
        return {};
    }
    if (row.size() == kHangmanWordFields)
        return WordProblem(row.at(0));
    if (row.size() != kHangmanFields)
        return QStringLiteral("expected 2 fields (word, clue) or 7 (fields 1 to 7), found %1").arg(row.size());
    return {};
}

QVariantList Stored(FileKind kind, const QVariantList& row)
{
    if (!HoldsWordPairs(kind) && row.size() == kHangmanWordFields)
        return SplitHangmanWord(row.at(0), row.at(1));
    return row;
}

}  // namespace rows

}  // namespace files
