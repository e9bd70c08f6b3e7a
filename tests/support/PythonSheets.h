// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// Spreadsheets written by other programs than ours, so that the reader is tested on files it did not
// write: Debian's Python with python3-odf, python3-openpyxl and its own csv and zipfile modules.
namespace testsupport {

// Runs `script` with Debian's Python (the one that has those modules) and `arguments`; false, with
// what it said in `error`, when it did not end well.
bool RunPython(const QString& script, const QStringList& arguments, QString* error);

// Writes `rows` as `path`: "ods" through python3-odf, "xlsx" through python3-openpyxl, or "csv" through
// Python's csv module with `separator` and a Python codec `encoding` ("utf-8", "utf-8-sig", "utf-16",
// "cp1250" …). A cell that reads as a whole number is written as a number.
bool WriteSheet(const QString& path, const QString& format, const QList<QStringList>& rows, QString* error,
                const QString& separator = QStringLiteral(","), const QString& encoding = QStringLiteral("utf-8"));

// A zip archive of the members (name and content), deflated by Python's zipfile; empty on failure.
QByteArray Zip(const QMap<QString, QByteArray>& members, QString* error);

}  // namespace testsupport
