// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Spreadsheet.h"

#include "DelimitedText.h"

#include "common/DataError.h"
#include "common/FileSystem.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace files {

namespace {

bool HasText(const QStringList& cells)
{
    // A cell of only spaces is not empty here, so a row of spaces counts as text; only rows whose
    // every cell is the empty string are dropped.
    return std::any_of(cells.cbegin(), cells.cend(), [](const QString& cell) { return !cell.isEmpty(); });
}

QByteArray ReadBounded(const QString& path)
{
    QFile file;
    QString reason;
    if (common::IsFolder(path))
        throw common::DataError(QCoreApplication::translate("files", "is a folder"));
    if (!common::OpenForReading(file, path, &reason))
        throw common::DataError(QCoreApplication::translate("files", "cannot be read: %1").arg(reason));
    // One byte past the bound tells a file that is too large, whatever size it claims.
    QByteArray bytes = file.read(kMaxSheetBytes + 1);
    if (file.error() != QFileDevice::NoError)
        throw common::DataError(QCoreApplication::translate("files", "cannot be read: %1").arg(file.errorString()));
    if (bytes.size() > kMaxSheetBytes)
        throw common::DataError(QCoreApplication::translate("files", "is larger than %1 MB, too large for a word list")
                                    .arg(kMaxSheetBytes / (1024 * 1024)));
    return bytes;
}

}  // namespace

Sheet ReadSheet(const QString& path, QChar separator)
{
    // The suffix is lowered, so "LIST.ODS" is read as .ods; a name with no suffix falls to
    // delimited text.
    const QString suffix = QFileInfo(path).suffix().toLower();
    // The bytes are read before the dispatch, so the size bound holds for every kind of file.
    const QByteArray bytes = ReadBounded(path);
    if (suffix == u"ods")
        return ReadOdsSheet(bytes);
    if (suffix == u"xlsx")
        return ReadXlsxSheet(bytes);
    return ReadDelimitedSheet(bytes, separator);
}

Sheet ReadDelimitedSheet(const QByteArray& bytes, QChar separator)
{
    Sheet sheet;
    const QString text = text::Decode(bytes, &sheet.encoding);
    // A detected separator is checked just like a given one.
    sheet.separator = separator.isNull() ? text::DetectSeparator(text) : separator;
    text::CheckSeparator(sheet.separator);
    for (const text::Record& record : text::Split(text, sheet.separator)) {
        // The record's own line is kept, so a quoted field spanning lines still points to where
        // its row starts.
        SheetRow row{record.line, {}};
        for (const QVariant& field : record.fields)
            row.cells << field.toString();
        if (HasText(row.cells))
            sheet.rows << row;
    }
    return sheet;
}

}  // namespace files
