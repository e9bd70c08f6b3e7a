// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "CommandLine.h"

class QApplication;

namespace desktop {

// The start of each program once its QApplication exists, with what its command line asked: names it
// (`name` is also the last part of its desktop entry's name, "sk.lexora.NAME"), loads Qt's Slovak texts
// and, for a start from the menu, moves into the per-user folder, made at the first start. A folder that
// cannot be made is reported; the program then works in the folder it was started in.
void StartProgram(QApplication& application, const QString& name, const CommandLine& commandLine);

}  // namespace desktop
