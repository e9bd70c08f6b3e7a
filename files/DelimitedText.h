// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>
#include <QVariant>

// Delimited text as spreadsheets and editors save it, shared by the word-list reader and the database
// tool's row parser: its encoding, its separator and its records. Errors throw common::DataError.
namespace files::text {

// The text of `bytes`: UTF-8 with or without a byte-order mark, UTF-16 with one, or else Windows-1250
// when the bytes are not UTF-8. `encoding` gets "UTF-8", "UTF-16" or "Windows-1250".
QString Decode(const QByteArray& bytes, QString* encoding = nullptr);

// Windows-1250, the Central European code page in which older spreadsheets export text.
QString DecodeWindows1250(const QByteArray& bytes);

// The separator among ',', ';' and tab that splits the first records most consistently into two or
// more fields (quotes respected); ',' when none does.
QChar DetectSeparator(const QString& text);

// One record with the line it starts on (from 1). An unquoted empty field is Null, a quoted one ("")
// empty text.
struct Record {
    int line = 0;
    QVariantList fields;
};

// Splits the text by the usual CSV rules: a field in double quotes may hold the separator, line breaks
// and doubled quotes; a CR before a line's LF is dropped; quotes only count at a field's start. Blank
// lines make no record.
QList<Record> Split(const QString& text, QChar separator);

// Refuses a separator that cannot separate fields (a quote or a line break).
void CheckSeparator(QChar separator);

}  // namespace files::text
