// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

namespace desktop {

// The option that the desktop entries pass: the program works in the per-user folder instead of the
// folder it was started in.
inline constexpr auto kUserFolderOption = "user-folder";

// What the command line asks of a program.
struct CommandLine {
    bool userFolder = false;
    // A file to open at start, absolute (taken against the folder the program was started in), or empty.
    QString file;
};

// Reads `arguments` (the program's name first). `fileHelp` describes the one file the program may be
// given; empty when it takes none. --help, --version and a mistake print their text and end the
// process, as command-line programs do.
CommandLine ReadCommandLine(const QStringList& arguments, const QString& fileHelp);

// The same for the program `name` before its QApplication exists, so that --help and --version work in
// a terminal without a display.
CommandLine ReadCommandLine(int argc, char* argv[], const QString& name, const QString& fileHelp);

}  // namespace desktop
