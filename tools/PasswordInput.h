// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFile>
#include <QString>

namespace tools {

// Passwords read from standard input, one line each, so that they never stand on a command line: at a
// terminal each is asked for on standard error and typed unseen; from a pipe the lines are taken as
// they come. Throws common::DataError when standard input cannot be read.
class PasswordInput {
public:
    PasswordInput();

    // One line without its line end; every other character, spaces included, counts.
    QString Read(const QString& prompt);
    // A new password: at a terminal asked for twice, and refused when the two differ.
    QString ReadNew(const QString& prompt);

private:
    QFile input_;
};

}  // namespace tools
