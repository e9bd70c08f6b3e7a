#pragma once

#include "common/Schema.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

// Making, filling and reading the suite's database files; the database tool and the tests use it.
// Every function throws common::DataError with a message for the user when it fails.
namespace tools {

using common::schema::FileKind;

// Creates an empty file of the given kind; refuses to replace an existing file.
void CreateFile(const QString& path, FileKind kind);

// Adds rows in one transaction: nothing is written when one row is bad.
// Word-pair kinds take [Anglicky, Cesky]; the hangman kind takes [word, clue] or the seven fields "1".."7".
// A null QVariant stores Null.
void ImportRows(const QString& path, const QList<QVariantList>& rows);

// Parses delimited text (UTF-8; ',' or '\t'; an optional header line naming the columns) into rows.
// An unquoted empty field is Null, a quoted one ("") empty text. A bad line names its line number.
QList<QVariantList> ParseDelimited(const QByteArray& text, QChar separator, FileKind kind);

// Writes every row of the file's table as delimited text with a header line.
QByteArray ExportDelimited(const QString& path, QChar separator);

struct FileSummary {
    FileKind kind = FileKind::Foreign;
    bool ours = false;                         // carries the suite's application id
    QList<QPair<QString, qint64>> rowCounts;   // table name and its number of rows
};
FileSummary Inspect(const QString& path);

}  // namespace tools
