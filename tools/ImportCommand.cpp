// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CommandSupport.h"

namespace tools {

namespace {

int RunImport(const QStringList& arguments);

}  // namespace

extern const Command kImportCommand{
    "import",
    "FILE INPUT [--separator CHAR] [--header | --no-header] [--columns LIST]",
    "Adds the rows of CSV or TSV text to an existing database file.\n"
    "\n"
    "FILE is a file of any kind, or another SQLite file that has the table\n"
    "Anglictina (word pairs) or zamestnanci (hangman). INPUT and the options are as\n"
    "for \"create\". The rows are added in one transaction: a bad line is reported\n"
    "with its number and the file is left as it was.\n"
    "\n"
    "Examples:\n"
    "  dbtool import lekcia1.ang nove-slova.csv\n"
    "  dbtool import data/Slovnik.slo - --separator tab < slova.txt",
    RunImport,
};

namespace {

int RunImport(const QStringList& arguments)
{
    QCommandLineParser parser;
    AddDelimitedOptions(parser);
    if (!ParseArguments(parser, kImportCommand, arguments, 2, 2))
        return kExitUsage;
    const QString& path = parser.positionalArguments().at(0);
    const QList<QVariantList> rows = ReadDelimited(parser, parser.positionalArguments().at(1), files::RowKind(path));
    files::ImportRows(path, rows);
    PrintOut(QStringLiteral("%1: %2 rows added").arg(path).arg(rows.size()));
    return kExitSuccess;
}

}  // namespace

}  // namespace tools
