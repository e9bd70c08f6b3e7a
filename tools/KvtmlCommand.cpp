// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CommandSupport.h"
#include "ToolText.h"
#include "files/Kvtml.h"

#include "common/DataError.h"

namespace tools {

namespace {

// Declared ahead so kKvtmlCommand can name RunKvtml.
int RunKvtml(const QStringList& arguments);

}  // namespace

extern const Command kKvtmlCommand{
    "kvtml",
    "KIND FILE INPUT.kvtml... [--pair]",
    QT_TRANSLATE_NOOP("dbtool",
                      "Makes a new database file from KVTML files, KDE's vocabulary format.\n"
                      "\n"
                      "KVTML files (version 2) come from KDE's learning programs: Parley, KWordQuiz,\n"
                      "KHangMan. Debian's package kdeedu-kvtml-data installs word lists in\n"
                      "/usr/share/apps/kvtml.\n"
                      "\n"
                      "KIND is hangman, vocabulary or dictionary; FILE must not exist yet.\n"
                      "  hangman     keeps the words of one to six letters a to z, each with its\n"
                      "              comment as the clue (words without a comment get no clue)\n"
                      "  vocabulary  reads files with two languages: English goes to Anglicky,\n"
                      "  dictionary  Slovak (else Czech, else the other language) to Cesky\n"
                      "Entries that do not fit are skipped, and an entry read before is kept once.\n"
                      "A file that cannot be read stops the command, and no file is made.\n"
                      "\n"
                      "--pair  reads two INPUT files of one language each, such as KDE's word lists\n"
                      "        of one name in two languages, for a vocabulary or dictionary file:\n"
                      "        the entries of both with the same id make one pair. An entry\n"
                      "        without its partner is skipped.\n"
                      "\n"
                      "Examples:\n"
                      "  dbtool kvtml hangman slova.man /usr/share/apps/kvtml/en/*.kvtml\n"
                      "  dbtool kvtml vocabulary lekcia1.ang lekcia1.kvtml\n"
                      "  dbtool kvtml vocabulary lahke.ang --pair /usr/share/apps/kvtml/en/easy.kvtml \\\n"
                      "        /usr/share/apps/kvtml/sk/easy.kvtml"),
    RunKvtml,
};

namespace {

int RunKvtml(const QStringList& arguments)
{
    QCommandLineParser parser;
    // Kept as an object because the same option is both added to the parser and tested with isSet
    // twice below.
    const QCommandLineOption pair(QStringLiteral("pair"), Text::tr("Pair two files of one language each by entry id."));
    parser.addOption(pair);
    // At least three positionals: KIND, FILE and one INPUT; the usage line allows more INPUT
    // files.
    if (!ParseArguments(parser, kKvtmlCommand, arguments, 3, -1))
        return kExitUsage;
    const QStringList positional = parser.positionalArguments();
    const FileKind kind = KindArgument(positional.at(0));
    // KindArgument may accept other kinds, but only these three can be made from KVTML; any other
    // gives a usage error.
    if (kind != FileKind::Hangman && kind != FileKind::Vocabulary && kind != FileKind::Dictionary)
        return UsageError(kKvtmlCommand, Text::tr("KIND must be hangman, vocabulary or dictionary"));
    const QString& path = positional.at(1);
    // Every positional after FILE is an INPUT.
    const QStringList inputs = positional.mid(2);
    // Pairing needs exactly two files, because entries are matched by id across the two. Hangman
    // rows are not pairs, so that kind is refused with --pair.
    if (parser.isSet(pair) && (inputs.size() != 2 || kind == FileKind::Hangman))
        return UsageError(kKvtmlCommand, Text::tr("--pair takes two INPUT files for a vocabulary or dictionary file"));

    // One reader collects rows, skipped entries and duplicates across all the files read, so the
    // duplicate check spans files.
    files::KvtmlReader reader(kind);
    if (parser.isSet(pair)) {
        // Each input goes in as its contents and its name. Errors from ReadPair are not given a
        // file prefix here, unlike those in the loop below.
        reader.ReadPair({ReadInput(inputs.at(0)), inputs.at(0)}, {ReadInput(inputs.at(1)), inputs.at(1)});
    } else {
        for (const QString& input : inputs) {
            // A failing file is named in the rethrown message. The exception leaves RunKvtml
            // before CreateFile, so no file is made.
            try {
                reader.Read(ReadInput(input));
            } catch (const common::DataError& error) {
                throw common::DataError(QStringLiteral("%1: %2").arg(input, error.message()));
            }
        }
    }
    // No fitting entry in any file means no file is created, and the message names the kind.
    if (reader.Rows().isEmpty())
        throw common::DataError(
            Text::tr("no entry of the KVTML files fits a %1 file; nothing made").arg(common::schema::KindName(kind)));
    files::CreateFile(path, kind, reader.Rows());
    // The file count is the number of INPUT arguments, including files that gave no rows.
    PrintOut(Text::tr("%1: %2 rows from %3 files (%4 skipped, %5 repeated)")
                 .arg(path)
                 .arg(reader.Rows().size())
                 .arg(inputs.size())
                 .arg(reader.Skipped())
                 .arg(reader.Duplicates()));
    return kExitSuccess;
}

}  // namespace

}  // namespace tools
