// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CommandSupport.h"

#include "trainer/PeekPassword.h"

#include <QFile>

#include <cstdio>

#ifdef Q_OS_UNIX
#include <termios.h>
#include <unistd.h>
#endif

namespace tools {

namespace {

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

#ifdef Q_OS_UNIX
// Keeps what is typed at a terminal off the screen while it lives.
class HiddenTyping {
public:
    HiddenTyping() : active_(isatty(STDIN_FILENO) == 1 && tcgetattr(STDIN_FILENO, &saved_) == 0)
    {
        if (!active_)
            return;
        termios quiet = saved_;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    }
    ~HiddenTyping()
    {
        if (active_)
            tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved_);
    }
    HiddenTyping(const HiddenTyping&) = delete;
    HiddenTyping& operator=(const HiddenTyping&) = delete;

private:
    termios saved_{};
    bool active_;
};

bool AtTerminal()
{
    return isatty(STDIN_FILENO) == 1;
}
#else
struct HiddenTyping {};
bool AtTerminal()
{
    return false;
}
#endif

// One line of standard input without its line end; every other character, spaces included, counts.
QString ReadLine(QFile& input, const char* prompt)
{
    if (AtTerminal())
        std::fputs(prompt, stderr);
    QByteArray line = input.readLine();
    if (AtTerminal())
        std::fputs("\n", stderr);
    if (line.endsWith('\n'))
        line.chop(1);
    if (line.endsWith('\r'))
        line.chop(1);
    return QString::fromUtf8(line);
}

QString ReadNewPassword()
{
    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly))
        throw common::DataError(QStringLiteral("cannot read standard input"));
    const HiddenTyping hidden;
    const QString password = ReadLine(input, "New peek password: ");
    if (AtTerminal() && ReadLine(input, "Again: ") != password)
        throw common::DataError(QStringLiteral("the two passwords differ; nothing was changed"));
    return password;
}

int RunPeekPassword(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.addOption({kResetOption, QStringLiteral("go back to the default password")});
    if (!ParseArguments(parser, kPeekPasswordCommand, arguments, 0, 0))
        return kExitUsage;
    trainer::PeekPassword password;
    QString error;
    if (parser.isSet(kResetOption)) {
        if (!password.Reset(&error))
            throw common::DataError(error);
        PrintOut(
            QStringLiteral("The peek password is \"%1\" again.").arg(QLatin1String(trainer::kPeekPasswordDefault)));
        return kExitSuccess;
    }
    if (!password.Set(ReadNewPassword(), &error))
        throw common::DataError(error);
    PrintOut(QStringLiteral("The new peek password is set in %1.").arg(password.SettingsPath()));
    return kExitSuccess;
}

}  // namespace

}  // namespace tools
