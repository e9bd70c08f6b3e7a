// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PythonSheets.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>

namespace testsupport {

namespace {

// The python3 on a developer's PATH may be another one, without Debian's modules.
constexpr char kPython[] = "/usr/bin/python3";
// A run taking longer than these two minutes counts as failed, and its error text is reported.
constexpr int kPythonMilliseconds = 120000;

// Takes path, form, separator, encoding and the rows file from argv; the rows arrive as JSON
// arrays of strings, and in xlsx and ods an all-digit cell becomes a number and an empty one an
// empty cell, while csv writes every cell as the text it is.
constexpr char kWriteSheet[] = R"PY(
import csv, json, sys
path, form, separator, encoding, rows_file = sys.argv[1:6]
with open(rows_file, encoding="utf-8") as source:
    rows = json.load(source)

def value(text):
    return int(text) if text.isdigit() else text

if form == "csv":
    with open(path, "w", encoding=encoding, newline="") as out:
        csv.writer(out, delimiter=separator).writerows(rows)
elif form == "xlsx":
    from openpyxl import Workbook
    book = Workbook()
    sheet = book.active
    sheet.title = "Lekcia"
    for row in rows:
        sheet.append([value(cell) if cell else None for cell in row])
    book.save(path)
elif form == "ods":
    from odf.opendocument import OpenDocumentSpreadsheet
    from odf.table import Table, TableRow, TableCell
    from odf.text import P
    document = OpenDocumentSpreadsheet()
    table = Table(name="Lekcia")
    for row in rows:
        table_row = TableRow()
        for cell in row:
            if cell.isdigit():
                table_cell = TableCell(valuetype="float", value=cell)
            else:
                table_cell = TableCell(valuetype="string")
            if cell:
                table_cell.addElement(P(text=cell))
            table_row.addElement(table_cell)
        table.addElement(table_row)
    document.spreadsheet.addElement(table)
    document.save(path)
else:
    sys.exit("unknown form " + form)
)PY";

// Each file in the folder becomes one member whose name is the file name read back from hex;
// members are added in sorted file-name order.
constexpr char kZip[] = R"PY(
import os, sys, zipfile
out, folder = sys.argv[1:3]
with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED) as archive:
    for name in sorted(os.listdir(folder)):
        with open(os.path.join(folder, name), "rb") as member:
            archive.writestr(bytes.fromhex(name).decode("utf-8"), member.read())
)PY";

// A failed open, a short write or a failed flush all count as failure, and the message names the
// path with Qt's error string.
bool WriteFile(const QString& path, const QByteArray& bytes, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush()) {
        *error = path + QStringLiteral(": ") + file.errorString();
        return false;
    }
    return true;
}

}  // namespace

bool RunPython(const QString& script, const QStringList& arguments, QString* error)
{
    QProcess python;
    // The script goes in with -c, so the arguments after it appear in sys.argv from index 1 on, as
    // both scripts expect.
    python.start(QString::fromLatin1(kPython), QStringList{QStringLiteral("-c"), script} + arguments);
    if (!python.waitForFinished(kPythonMilliseconds) || python.exitStatus() != QProcess::NormalExit
        || python.exitCode() != 0) {
        *error = QStringLiteral("%1 failed (%2): %3")
                     .arg(QString::fromLatin1(kPython), python.errorString(),
                          QString::fromUtf8(python.readAllStandardError()));
        return false;
    }
    return true;
}

bool WriteSheet(const QString& path, const QString& format, const QList<QStringList>& rows, QString* error,
                const QString& separator, const QString& encoding)
{
    QJsonArray array;
    for (const QStringList& row : rows)
        array.append(QJsonArray::fromStringList(row));
    // The rows reach the script through a JSON file beside the target instead of on the command
    // line; the file is removed whether or not Python succeeded.
    const QString rowsFile = path + QStringLiteral(".rows.json");
    if (!WriteFile(rowsFile, QJsonDocument(array).toJson(), error))
        return false;
    const bool written =
        RunPython(QString::fromLatin1(kWriteSheet), {path, format, separator, encoding, rowsFile}, error);
    QFile::remove(rowsFile);
    return written;
}

QByteArray Zip(const QMap<QString, QByteArray>& members, QString* error)
{
    QTemporaryDir folder;
    if (!folder.isValid()) {
        *error = folder.errorString();
        return {};
    }
    // Member names go through the file names as hex, so that "xl/workbook.xml" needs no folders.
    for (auto member = members.cbegin(); member != members.cend(); ++member) {
        // Example: a member named "a/b" becomes the file 612f62, so members of any path sit flat
        // in one folder.
        if (!WriteFile(folder.filePath(QString::fromLatin1(member.key().toUtf8().toHex())), member.value(), error))
            return {};
    }
    // The archive goes into a separate temporary folder, so the script's listing of the member
    // folder never sees it.
    QTemporaryDir outFolder;
    const QString out = outFolder.filePath(QStringLiteral("archive.zip"));
    if (!outFolder.isValid() || !RunPython(QString::fromLatin1(kZip), {out, folder.path()}, error))
        return {};
    QFile archive(out);
    QByteArray bytes;
    // An archive that reads back empty counts as a failure, just like one that cannot be opened.
    if (!archive.open(QIODevice::ReadOnly) || (bytes = archive.readAll()).isEmpty()) {
        *error = out + QStringLiteral(": ") + archive.errorString();
        return {};
    }
    return bytes;
}

}  // namespace testsupport
