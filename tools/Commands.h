// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QStringList>

// The commands of dbtool. Each lives in a file of its own that defines one Command, and Commands.cpp
// lists it with one line.
namespace tools {

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFailure = 1;  // the work failed; nothing was written
inline constexpr int kExitUsage = 2;    // the command line was wrong

struct Command {
    const char* name;
    const char* usage;                         // the arguments after the name
    const char* help;                          // a one-line summary, then details and examples
    int (*run)(const QStringList& arguments);  // the arguments after the name; may throw common::DataError
};

// Every command, in the order the help shows them.
const QList<const Command*>& Commands();
const Command* FindCommand(const QString& name);  // nullptr for an unknown name

}  // namespace tools
