// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CommandSupport.h"
#include "Freedict.h"
#include "ToolText.h"

#include "common/DataError.h"

namespace tools {

namespace {

// Declared ahead so kFreedictCommand can name RunFreedict.
int RunFreedict(const QStringList& arguments);

}  // namespace

extern const Command kFreedictCommand{
    "freedict",
    "FILE INDEX DICT",
    QT_TRANSLATE_NOOP("dbtool",
                      "Makes a new dictionary file from a FreeDict dictionary in dictd format.\n"
                      "\n"
                      "INDEX is the dictionary's .index file and DICT its .dict file, uncompressed\n"
                      "(\"-\" reads standard input). The headwords go to Cesky and their translations\n"
                      "to Anglicky, one row for each translation of a comma-separated list. The\n"
                      "pronunciation after a headword and the numbers of senses are left out.\n"
                      "The Slovak-English dictionary stores every letter š as Š in its headwords;\n"
                      "they are read back as š. FILE must not exist yet.\n"
                      "\n"
                      "Example (Debian's package dict-freedict-slk-eng):\n"
                      "  zcat /usr/share/dictd/freedict-slk-eng.dict.dz > slk-eng.dict\n"
                      "  dbtool freedict data/Slovnik.slo /usr/share/dictd/freedict-slk-eng.index slk-eng.dict"),
    RunFreedict,
};

namespace {

int RunFreedict(const QStringList& arguments)
{
    QCommandLineParser parser;
    // Exactly three positionals: FILE, INDEX and DICT.
    if (!ParseArguments(parser, kFreedictCommand, arguments, 3, 3))
        return kExitUsage;
    const QStringList positional = parser.positionalArguments();
    const QString& path = positional.at(0);
    // The index is decoded as UTF-8 text. The dict stays raw bytes because ReadFreedict cuts
    // entries out by byte offset and length, and only then decodes each one.
    const QString index = QString::fromUtf8(ReadInput(positional.at(1)));
    const QByteArray dict = ReadInput(positional.at(2));
    QList<QVariantList> rows;
    try {
        rows = ReadFreedict(index, dict);
    } catch (const common::DataError& error) {
        throw common::DataError(QStringLiteral("%1: %2").arg(positional.at(1), error.message()));
    }
    // An index with only database entries, or only empty headwords, gives no rows; then no file is
    // created.
    if (rows.isEmpty())
        throw common::DataError(Text::tr("%1: no entries; nothing made").arg(positional.at(1)));
    files::CreateFile(path, FileKind::Dictionary, rows);
    PrintOut(Text::tr("%1: dictionary file made with %2 rows").arg(path).arg(rows.size()));
    return kExitSuccess;
}

}  // namespace

}  // namespace tools
