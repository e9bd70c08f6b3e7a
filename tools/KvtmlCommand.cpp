#include "CommandSupport.h"
#include "Kvtml.h"

#include "common/DataControl.h"

namespace tools {

namespace {

int RunKvtml(const QStringList& arguments);

}  // namespace

extern const Command kKvtmlCommand{
    "kvtml",
    "KIND FILE INPUT.kvtml...",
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
    "Examples:\n"
    "  dbtool kvtml hangman slova.man /usr/share/apps/kvtml/en/*.kvtml\n"
    "  dbtool kvtml vocabulary lekcia1.ang lekcia1.kvtml",
    RunKvtml,
};

namespace {

int RunKvtml(const QStringList& arguments)
{
    QCommandLineParser parser;
    if (!ParseArguments(parser, kKvtmlCommand, arguments, 3, -1))
        return kExitUsage;
    const QStringList positional = parser.positionalArguments();
    const FileKind kind = KindArgument(positional.at(0));
    if (kind != FileKind::Hangman && kind != FileKind::Vocabulary && kind != FileKind::Dictionary)
        return UsageError(kKvtmlCommand, QStringLiteral("KIND must be hangman, vocabulary or dictionary"));
    const QString& path = positional.at(1);
    const QStringList inputs = positional.mid(2);

    KvtmlReader reader(kind);
    for (const QString& input : inputs) {
        try {
            reader.Read(ReadInput(input));
        } catch (const common::DataError& error) {
            throw common::DataError(QStringLiteral("%1: %2").arg(input, error.message()));
        }
    }
    if (reader.Rows().isEmpty())
        throw common::DataError(QStringLiteral("no entry of the KVTML files fits a %1 file; nothing made")
                                    .arg(common::schema::KindName(kind)));
    CreateFile(path, kind, reader.Rows());
    PrintOut(QStringLiteral("%1: %2 rows from %3 files (%4 skipped, %5 repeated)")
                 .arg(path)
                 .arg(reader.Rows().size())
                 .arg(inputs.size())
                 .arg(reader.Skipped())
                 .arg(reader.Duplicates()));
    return kExitSuccess;
}

}  // namespace

}  // namespace tools
