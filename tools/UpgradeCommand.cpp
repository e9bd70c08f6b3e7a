// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CommandSupport.h"
#include "ToolText.h"

namespace tools {

namespace {

// Declared ahead so that kUpgradeCommand can name it as its run function before the definition
// further down.
int RunUpgrade(const QStringList& arguments);

}  // namespace

// QT_TRANSLATE_NOOP only marks the help under the "dbtool" context for the translation tools and
// leaves a plain const char*, so the text can sit in this constant and be translated when shown.
extern const Command kUpgradeCommand{
    "upgrade",
    "FILE",
    QT_TRANSLATE_NOOP("dbtool",
                      "Brings a dictionary or postal-code file up to date, in place.\n"
                      "\n"
                      "Files made by an earlier dbtool sort a clicked column by the letters' codes,\n"
                      "so that \"Ábelová\" comes after \"Zvolen\". Upgraded, they sort it in the Slovak\n"
                      "alphabetical order (a, á, ä, b, c, č, ..., h, ch, i, ..., z, ž), the English\n"
                      "column in the English order. A new version of the system's ICU library may\n"
                      "change the order of a few letters; upgrade such a file again.\n"
                      "\n"
                      "Every row stays as it was. The work is done in one transaction: when it\n"
                      "fails, the file is left as it was. A file whose table has columns, indexes\n"
                      "or triggers of its own is refused, since the upgrade would lose them.\n"
                      "\n"
                      "Example:\n"
                      "  dbtool upgrade rsp.dat"),
    RunUpgrade,
};

namespace {

int RunUpgrade(const QStringList& arguments)
{
    QCommandLineParser parser;
    // Exactly one positional argument, the FILE of the usage line, so at(0) below always exists
    // once parsing succeeds.
    if (!ParseArguments(parser, kUpgradeCommand, arguments, 1, 1))
        return kExitUsage;
    const QString& path = parser.positionalArguments().at(0);
    // Any failure, such as a refused table or a failed transaction, leaves UpgradeFile as a
    // DataError that main reports; the result only tells "already current" from "upgraded".
    if (files::UpgradeFile(path) == files::Upgrade::AlreadyCurrent)
        PrintOut(Text::tr("%1: already up to date").arg(path));
    else
        PrintOut(Text::tr("%1: upgraded").arg(path));
    return kExitSuccess;
}

}  // namespace

}  // namespace tools
