#pragma once

#include "CommandLine.h"

class QApplication;

namespace desktop {

// The start of each program, before its first window: names it (`name` is also the last part of its
// desktop entry's name, "sk.lexora.NAME"), loads Qt's Slovak texts, reads the command line and, for a
// start from the menu, moves into the per-user folder, made at the first start. A folder that cannot be
// made is reported; the program then works in the folder it was started in.
CommandLine StartProgram(QApplication& application, const QString& name, const QString& fileHelp);

}  // namespace desktop
