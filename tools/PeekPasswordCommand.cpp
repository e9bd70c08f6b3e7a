// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CommandSupport.h"
#include "PasswordInput.h"
#include "ToolText.h"

#include "trainer/PeekPassword.h"

namespace tools {

namespace {

// Declared ahead so that kPeekPasswordCommand below can name it as its run function before the
// definition in the second anonymous namespace.
int RunPeekPassword(const QStringList& arguments);

}  // namespace

extern const Command kPeekPasswordCommand{
    "peek-password",
    "[--reset]",
    "Sets the password with which Lexora shows the hidden answer (\"Pomoc\").\n"
    "\n"
    "The new password is read from standard input, one line, so that it never\n"
    "stands on a command line; at a terminal it is asked for twice and not\n"
    "shown. Letter case and spaces count. Only a salted hash is kept, in the\n"
    "trainer's settings file in the user's configuration folder\n"
    "(~/.config/Lexora/trainer.conf). --reset forgets the password set, and\n"
    "the default password \"tabun\" applies again.\n"
    "\n"
    "Examples:\n"
    "  dbtool peek-password\n"
    "  printf '%s\\n' 'nové heslo' | dbtool peek-password\n"
    "  dbtool peek-password --reset",
    RunPeekPassword,
};

namespace {

constexpr QLatin1String kResetOption("reset");

int RunPeekPassword(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.addOption({kResetOption, QStringLiteral("go back to the default password")});
    // The two zeros are the fewest and most positional arguments, so any file name or other word
    // is refused here with kExitUsage.
    if (!ParseArguments(parser, kPeekPasswordCommand, arguments, 0, 0))
        return kExitUsage;
    trainer::PeekPassword password;
    QString error;
    // With --reset no password is read from standard input at all; the stored hash is dropped and
    // the default named in the help applies.
    if (parser.isSet(kResetOption)) {
        if (!password.Reset(&error))
            throw common::DataError(error);
        PrintOut(
            QStringLiteral("The peek password is \"%1\" again.").arg(QLatin1String(trainer::kPeekPasswordDefault)));
        return kExitSuccess;
    }
    // ReadNew's text goes straight to Set, which keeps only its salted hash; a failure to store it
    // becomes a DataError, which main prints and ends with kExitFailure.
    if (!password.Set(PasswordInput().ReadNew(Text::tr("New peek password: ")), &error))
        throw common::DataError(error);
    PrintOut(QStringLiteral("The new peek password is set in %1.").arg(password.SettingsPath()));
    return kExitSuccess;
}

}  // namespace

}  // namespace tools
