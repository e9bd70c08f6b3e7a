// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CommandSupport.h"

namespace tools {

namespace {

int RunHelp(const QStringList& arguments);

}  // namespace

extern const Command kHelpCommand{
    "help",
    "[COMMAND]",
    "Explains every command, or the one named.\n"
    "\n"
    "\"dbtool --help\" is the same as \"dbtool help\", and \"dbtool COMMAND --help\"\n"
    "the same as \"dbtool help COMMAND\".\n"
    "\n"
    "Examples:\n"
    "  dbtool help\n"
    "  dbtool help create",
    RunHelp,
};

namespace {

// The name column's width: arg with a negative width left-aligns, so "help" is padded with 11
// spaces to 15 characters before its summary.
constexpr int kNameWidth = 15;

QString Summary(const Command& command)
{
    // The text up to the first newline, that is, the help's first sentence.
    return QString::fromUtf8(command.help).section(u'\n', 0, 0);
}

QString Details(const Command& command)
{
    return QStringLiteral("dbtool %1 %2\n\n%3\n")
        .arg(QLatin1String(command.name), QLatin1String(command.usage), QString::fromUtf8(command.help));
}

QString Overview()
{
    QString text = QStringLiteral(
        "dbtool makes and reads the database files of Lexora and Tarvik: vocabulary,\n"
        "hangman, dictation, dictionary and postal-code files (SQLite).\n"
        "\n"
        "usage: dbtool COMMAND ARGUMENTS...\n"
        "\n"
        "Commands:\n");
    // One line for each command that Commands() returns, in its order.
    for (const Command* command : Commands())
        text += QStringLiteral("  %1 %2\n").arg(QLatin1String(command->name), -kNameWidth).arg(Summary(*command));
    text += QStringLiteral(
        "\n"
        "Exit status: 0 done, 1 failed (the file is left as it was), 2 wrong command line.\n");
    return text;
}

int RunHelp(const QStringList& arguments)
{
    QCommandLineParser parser;
    // Zero or one positional: no name gives everything, a name gives one command.
    if (!ParseArguments(parser, kHelpCommand, arguments, 0, 1))
        return kExitUsage;
    if (!parser.positionalArguments().isEmpty()) {
        const QString& name = parser.positionalArguments().at(0);
        const Command* command = FindCommand(name);
        // An unknown name is a command-line error, with the usage exit status rather than a
        // failure.
        if (command == nullptr)
            return UsageError(kHelpCommand, QStringLiteral("unknown command \"%1\"").arg(name));
        PrintOut(Details(*command));
        return kExitSuccess;
    }
    QString text = Overview();
    // Without a name, the overview comes first, then each command's full details, each behind a
    // rule of 72 dashes.
    for (const Command* command : Commands())
        text += u'\n' + QString(72, u'-') + u'\n' + Details(*command);
    PrintOut(text);
    return kExitSuccess;
}

}  // namespace

}  // namespace tools
