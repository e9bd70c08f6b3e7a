// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

class QTextStream;

namespace solver {

inline constexpr char kMakePuzzleOption[] = "--make-puzzle";

// Whether the command line asks for a puzzle to be made instead of the window.
bool WantsMakePuzzle(int argc, char* argv[]);

// `vortana --make-puzzle WORDS.txt --message "…" --size 15x15 --seed N --out NAME` writes NAME.txt,
// NAME-slova.txt and NAME.pdf. The exit status: 0 when made, 1 when refused or not written, 2 for a
// command line it cannot read.
int RunMakePuzzle(const QStringList& arguments, QTextStream& out, QTextStream& err);

}  // namespace solver
