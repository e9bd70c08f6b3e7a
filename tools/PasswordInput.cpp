// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PasswordInput.h"

#include "ToolText.h"

#include "common/DataError.h"
#include "common/FileSystem.h"

#include <cstdio>

#ifdef Q_OS_UNIX
#include <termios.h>
#include <unistd.h>
#endif

namespace tools {

namespace {

#ifdef Q_OS_UNIX
// Keeps what is typed at a terminal off the screen while it lives.
class HiddenTyping {
public:
    // saved_ is declared before active_, so it is zeroed before tcgetattr fills it in this
    // initializer; swapping the two fields would clear the saved settings. active_ is false off a
    // terminal or when the settings cannot be read.
    HiddenTyping() : active_(isatty(STDIN_FILENO) == 1 && tcgetattr(STDIN_FILENO, &saved_) == 0)
    {
        if (!active_)
            return;
        termios quiet = saved_;
        // Only echo is turned off; line editing and Enter still work.
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        // TCSAFLUSH also drops input typed but not yet read, so nothing typed earlier leaks into
        // the password.
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    }
    ~HiddenTyping()
    {
        // Restores the saved settings when the object goes out of scope, including on an
        // exception, so echo comes back.
        if (active_)
            tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved_);
    }
    // A copy would restore the terminal a second time, from a second destructor.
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
// Without the Unix terminal calls nothing is hidden. AtTerminal is false, so no prompt is shown
// and each password is read once.
struct HiddenTyping {};
bool AtTerminal()
{
    return false;
}
#endif

// Prompts go to standard error, keeping standard output for results. The flush is needed because
// the prompt ends without a newline.
void Prompt(const QString& text)
{
    std::fputs(common::EncodeFileName(text).constData(), stderr);
    std::fflush(stderr);
}

}  // namespace

PasswordInput::PasswordInput()
{
    // Standard input is wrapped in a QFile so that readLine returns raw bytes.
    if (!input_.open(stdin, QIODevice::ReadOnly))
        throw common::DataError(Text::tr("standard input cannot be read: %1").arg(input_.errorString()));
}

QString PasswordInput::Read(const QString& prompt)
{
    const bool terminal = AtTerminal();
    // Built even off a terminal, where it changes nothing.
    const HiddenTyping hidden;
    if (terminal)
        Prompt(prompt);
    QByteArray line = input_.readLine();
    // Enter was not echoed, so the newline is written here to move past the prompt.
    if (terminal)
        Prompt(QStringLiteral("\n"));
    // The line end is stripped as "\n" and then "\r", so "abc\r\n" gives "abc"; all other
    // characters are kept.
    if (line.endsWith('\n'))
        line.chop(1);
    if (line.endsWith('\r'))
        line.chop(1);
    return QString::fromUtf8(line);
}

QString PasswordInput::ReadNew(const QString& prompt)
{
    const QString password = Read(prompt);
    // The second read happens only at a terminal; && skips it for piped input.
    if (AtTerminal() && Read(Text::tr("Again: ")) != password)
        throw common::DataError(Text::tr("the two passwords differ; nothing was changed"));
    return password;
}

}  // namespace tools
