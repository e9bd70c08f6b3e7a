// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "VocabularyWords.h"

#include "common/Schema.h"
#include "common/SqliteFile.h"

#include <QFile>
#include <QSet>
#include <QSqlQuery>

namespace solver {

namespace {

// The first 16 bytes of an SQLite database file: these 15 characters and the terminating zero that
// sizeof counts.
constexpr char kDatabaseHeader[] = "SQLite format 3";

}  // namespace

bool IsVocabularyFile(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened is treated as a word list. A file shorter than the header reads
    // fewer bytes, so the comparison fails.
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The header ends in a zero byte, which the comparison includes.
    return file.read(sizeof kDatabaseHeader) == QByteArray(kDatabaseHeader, sizeof kDatabaseHeader);
}

QStringList ReadVocabularyWords(const QString& path, VocabularyColumn column)
{
    namespace schema = common::schema;
    common::SqliteFile file(path, common::FileAccess::Read, QStringLiteral("vortana-words"), common::SlovakFileWording);
    // The table name is looked up among the file's tables through common::FindName. The name it
    // returns, not the constant, is the one used in the query.
    const QString table = common::FindName(file.Names(QStringLiteral("table")), QLatin1String(schema::kWordPairTable));
    if (table.isEmpty())
        throw common::DataError(QStringLiteral("Súbor „%1“ nie je súbor Lexora: nemá tabuľku slov „%2“.")
                                    .arg(file.Path(), QLatin1String(schema::kWordPairTable)));
    const QString wanted =
        QLatin1String(column == VocabularyColumn::Slovak ? schema::kSlovakColumn : schema::kEnglishColumn);
    const QString field = common::FindName(file.Columns(table), wanted);
    if (field.isEmpty())
        throw common::DataError(
            QStringLiteral("Tabuľka slov v súbore „%1“ nemá stĺpec „%2“.").arg(file.Path(), wanted));
    QSqlQuery query(file.Db());
    // The rows are read once from first to last, so the query does not need to keep rows it has
    // passed.
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT %1 FROM %2").arg(common::Quoted(field), common::Quoted(table))))
        file.Fail(common::FileProblem::Kind::CannotRead, table, query.lastError());
    QStringList words;
    // The first occurrence of each word is kept in table order, and later ones are dropped. The
    // comparison is made after trimming and is exact, so " dog", "dog", "Dog" give "dog" and
    // "Dog".
    QSet<QString> seen;
    while (query.next()) {
        const QString word = query.value(0).toString().trimmed();
        if (!word.isEmpty() && !seen.contains(word)) {
            seen.insert(word);
            words << word;
        }
    }
    // A read cut off by a fault ends the loop like the last row does.
    if (query.lastError().isValid())
        file.Fail(common::FileProblem::Kind::CannotRead, table, query.lastError());
    // A table with no non-empty entries gives an empty list, not an error.
    return words;
}

}  // namespace solver
