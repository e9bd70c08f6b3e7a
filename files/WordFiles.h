// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/Schema.h"
#include "common/TableKeys.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

// Making, filling and reading the suite's database files; the database tool and the tests use it.
// Every function throws common::DataError with a message for the user when it fails.
namespace files {

using common::schema::FileKind;

// Creates an empty file of the given kind; refuses to replace an existing file.
void CreateFile(const QString& path, FileKind kind);

// Creates a file of the given kind holding the rows, or nothing at all when a row is bad.
void CreateFile(const QString& path, FileKind kind, const QList<QVariantList>& rows);

// Adds rows in one transaction: nothing is written when one row is bad.
// Word-pair kinds take [Anglicky, Cesky]; the hangman kind takes [word, clue] or the seven fields "1".."7".
// A null QVariant stores Null.
void ImportRows(const QString& path, const QList<QVariantList>& rows);

// Adds, as ImportRows does, the rows whose texts the file does not hold yet (nor an earlier of the rows);
// returns how many were left out so.
int ImportNewRows(const QString& path, const QList<QVariantList>& rows);

enum class Upgrade { Done, AlreadyCurrent };

// Brings a dictionary or postal-code file made before the sort keys, or whose sort keys another
// version of the collation made, to the current layout: the table is made again with every row, its
// rowid and its texts, in one transaction, so that a failure changes nothing. Refuses a file whose
// table has columns, indexes or triggers of its own, which the new table would not keep.
Upgrade UpgradeFile(const QString& path);

// The kind of rows a file takes: its own kind, or for a foreign file the kind its tables fit
// (Vocabulary for the word-pair table, Hangman for the hangman table).
FileKind RowKind(const QString& path);

// Every row of the file's table in its stored order: [Anglicky, Cesky], or the hangman fields "1".."7".
QList<QVariantList> ReadRows(const QString& path);

// The seven hangman fields "1".."7" for a word of one to six letters "a" to "z" and its clue: the letters go to
// "1"–"5" and "7", the clue to "6"; positions past the word's end are Null.
QVariantList SplitHangmanWord(const QVariant& word, const QVariant& clue);

// How delimited text names its columns.
enum class HeaderMode {
    Auto,     // the first line is a header when it names the columns
    Present,  // the first line is a header; it gives the column order when it names the columns
    Absent,   // every line is data
};

struct DelimitedOptions {
    QChar separator = u',';
    HeaderMode header = HeaderMode::Auto;
    QStringList columns;  // the input's column names in order; overrides a header's order
};

// Parses delimited text (UTF-8; ',' or '\t'; an optional header line naming the columns) into rows.
// An unquoted empty field is Null, a quoted one ("") empty text. A bad line names its line number.
QList<QVariantList> ParseDelimited(const QByteArray& text, QChar separator, FileKind kind);
QList<QVariantList> ParseDelimited(const QByteArray& text, const DelimitedOptions& options, FileKind kind);

// The column names a header line may use for a kind: each alternative in canonical row order.
QList<QStringList> HeaderNames(FileKind kind);

// Writes every row of the file's table as delimited text with a header line.
QByteArray ExportDelimited(const QString& path, QChar separator);

struct FileSummary {
    FileKind kind = FileKind::Foreign;
    bool ours = false;                        // carries the suite's application id
    common::TableKeys keys;                   // of the word-pair table
    QList<QPair<QString, qint64>> rowCounts;  // table name and its number of rows
    QStringList views;                        // the saved queries, as the file names them
};
FileSummary Inspect(const QString& path);

}  // namespace files
