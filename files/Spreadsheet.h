// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

// Reading a teacher's word list as she saved it: delimited text from any spreadsheet or editor, or the
// first sheet of a LibreOffice (.ods) or Excel (.xlsx) file. The cells come as text, before any rule
// of a lesson (files/Lesson.h). Every function throws common::DataError with a message for the user.
namespace files {

// One row as read, with where it stands in its file, so that a message can point the teacher to it.
struct SheetRow {
    int line = 0;       // the text's line where the row starts, or the sheet's row number; from 1
    QStringList cells;  // as written, untrimmed; for a sheet, its first two non-empty columns
};

struct Sheet {
    QList<SheetRow> rows;  // rows without one non-empty cell are left out
    QChar separator;       // the separator found or given; null for .ods and .xlsx
    QString encoding;      // "UTF-8", "UTF-16" or "Windows-1250"; empty for .ods and .xlsx
};

// The largest input accepted, read or unpacked: far above any word list, far below what would hurt.
inline constexpr qint64 kMaxSheetBytes = 32 * 1024 * 1024;

// Reads `path` by its name: .ods and .xlsx as spreadsheets, any other name as delimited text.
// A null `separator` is detected: ',', ';' or tab.
Sheet ReadSheet(const QString& path, QChar separator = {});

// Delimited text in UTF-8 (with or without BOM), UTF-16 with BOM, or Windows-1250 (taken when the bytes
// are not UTF-8), quoted as spreadsheets write it. A null `separator` is detected.
Sheet ReadDelimitedSheet(const QByteArray& bytes, QChar separator = {});

// The first sheet of a LibreOffice (.ods) or Excel (.xlsx) file held in memory: its first two non-empty
// columns, numbers as the sheet shows them, a merged cell's value in its first cell. A damaged archive,
// an oversized member or a sheet of more than kMaxSheetRows rows is refused.
Sheet ReadOdsSheet(const QByteArray& bytes);
Sheet ReadXlsxSheet(const QByteArray& bytes);

// The most rows a sheet may give: a word list is far shorter, and repeated rows cannot inflate past it.
inline constexpr int kMaxSheetRows = 100000;

}  // namespace files
