// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CommandSupport.h"
#include "ToolText.h"

#include "common/DataError.h"
#include "common/FileSystem.h"

namespace tools {

namespace {

// Declared ahead so kExportCommand below can name RunExport before its body appears in the second
// anonymous namespace.
int RunExport(const QStringList& arguments);

}  // namespace

// The command's name, usage line and help text. HelpCommand takes the first help line as the
// summary in its overview. QT_TRANSLATE_NOOP only marks the text for translation under "dbtool";
// it is not translated here.
extern const Command kExportCommand{
    "export",
    "FILE [OUTPUT] [--separator CHAR] [--force]",
    QT_TRANSLATE_NOOP("dbtool",
                      "Writes the rows of a database file as CSV or TSV text with a header line.\n"
                      "\n"
                      "Without OUTPUT, or with \"-\", the text goes to standard output. An OUTPUT ending in\n"
                      ".tsv gets tabs, any other commas. Null is written as an empty field, empty text\n"
                      "as \"\", so the text imports back unchanged. Hangman files are written as their\n"
                      "seven stored fields 1 to 7.\n"
                      "\n"
                      "Options:\n"
                      "  --separator CHAR  the field separator: one character, tab, comma or semicolon\n"
                      "  --force           replace OUTPUT when it exists\n"
                      "\n"
                      "Examples:\n"
                      "  dbtool export lekcia1.ang lekcia1.csv\n"
                      "  dbtool export zvierata.man zvierata.tsv\n"
                      "  dbtool export rsp.dat --separator ';'"),
    RunExport,
};

namespace {

// Shared by addOption and isSet, so the option that is registered and the option that is tested
// cannot drift apart.
constexpr QLatin1String kForceOption("force");

void WriteOutput(const QString& path, const QByteArray& text, bool force)
{
    // An empty path comes from a missing OUTPUT, because positional.value(1) returns an empty
    // string then. Both cases write to standard output.
    if (path.isEmpty() || path == QLatin1String("-")) {
        WriteOut(text);
        return;
    }
    // The existence check comes before any write, so a refused export leaves the old file
    // untouched.
    if (common::PathExists(path) && !force)
        throw common::DataError(Text::tr("%1: already exists (--force replaces it)").arg(path));
    // Written whole or not at all: a failed export never leaves half a file in place of a good one.
    QString reason;
    // On failure, reason is filled in and becomes part of the message.
    if (!common::WriteWholeFile(path, text, &reason))
        throw common::DataError(Text::tr("%1: cannot be written: %2").arg(path, reason));
}

int RunExport(const QStringList& arguments)
{
    QCommandLineParser parser;
    AddSeparatorOption(parser);
    parser.addOption({kForceOption, Text::tr("replace OUTPUT")});
    // Takes one or two positional arguments, FILE and an optional OUTPUT; a bad command line ends
    // with kExitUsage.
    if (!ParseArguments(parser, kExportCommand, arguments, 1, 2))
        return kExitUsage;
    const QStringList positional = parser.positionalArguments();
    const QString output = positional.value(1);
    // The whole export is built before WriteOutput runs. So an OUTPUT that exists without --force
    // is only reported after FILE has been read, and a FILE that cannot be read fails before
    // OUTPUT is checked. SeparatorFor receives OUTPUT so the separator can follow its name.
    WriteOutput(output, files::ExportDelimited(positional.at(0), SeparatorFor(parser, output)),
                parser.isSet(kForceOption));
    return kExitSuccess;
}

}  // namespace

}  // namespace tools
