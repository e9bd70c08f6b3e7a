// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CommandSupport.h"

#include <QCoreApplication>

namespace tools {

namespace {

// Declared ahead so kImportCommand can name RunImport.
int RunImport(const QStringList& arguments);

}  // namespace

extern const Command kImportCommand{
    "import",
    "FILE INPUT [--separator CHAR] [--header | --no-header] [--columns LIST]",
    "Adds the rows of a word list or CSV/TSV text to an existing database file.\n"
    "\n"
    "FILE is a file of any kind, or another SQLite file that has the table\n"
    "Anglictina (word pairs) or zamestnanci (hangman). INPUT and the options are as\n"
    "for \"create\": a vocabulary file also takes .ods and .xlsx word lists, read\n"
    "by the same rules, and pairs the file holds already are not added again (the\n"
    "command says how many). The rows are added in one transaction: a bad line is\n"
    "reported with its number and what to change, and the file is left as it was.\n"
    "\n"
    "Examples:\n"
    "  dbtool import lekcia1.ang nove-slova.csv\n"
    "  dbtool import lekcia1.ang nove-slova.ods\n"
    "  dbtool import data/Slovnik.slo - --separator tab < slova.txt",
    RunImport,
};

namespace {

int RunImport(const QStringList& arguments)
{
    QCommandLineParser parser;
    AddDelimitedOptions(parser);
    // Exactly two positionals, FILE and INPUT.
    if (!ParseArguments(parser, kImportCommand, arguments, 2, 2))
        return kExitUsage;
    const QString& path = parser.positionalArguments().at(0);
    const QString& input = parser.positionalArguments().at(1);
    // The kind decides both how INPUT is read and whether repeated pairs are held back.
    const FileKind kind = files::RowKind(path);
    // Every kind but vocabulary adds all rows that were read, so the reported count is simply
    // rows.size().
    if (kind != FileKind::Vocabulary) {
        const QList<QVariantList> rows = ReadDelimited(parser, input, kind);
        files::ImportRows(path, rows);
        PrintOut(QStringLiteral("%1: %2 rows added").arg(path).arg(rows.size()));
        return kExitSuccess;
    }
    // Vocabulary input goes through the lesson reader, which the help says also takes .ods and
    // .xlsx lists.
    const files::Lesson lesson = ReadLesson(parser, input);
    const QList<QVariantList> rows = LessonRows(lesson);
    // ImportNewRows returns how many rows the file already held. For example, 30 rows read with 4
    // held gives "26 rows added".
    const int held = files::ImportNewRows(path, rows);
    PrintOut(QStringLiteral("%1: %2 rows added").arg(path).arg(rows.size() - held));
    ReportLesson(lesson);
    if (held > 0)
        PrintOut(
            QCoreApplication::translate("dbtool", "pairs the file holds already, not added again: %n", nullptr, held));
    return kExitSuccess;
}

}  // namespace

}  // namespace tools
