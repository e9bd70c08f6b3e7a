// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Commands.h"

namespace tools {

// Every command in the order the help shows them. A new command is a file of its own that defines
// `const Command k<Name>Command`, and one line here.
#define DBTOOL_COMMANDS(X) \
    X(Create)              \
    X(Import)              \
    X(Export)              \
    X(Info)                \
    X(Check)               \
    X(Upgrade)             \
    X(Kvtml)               \
    X(Freedict)            \
    X(Dictation)           \
    X(PeekPassword)        \
    X(LessonPassword)      \
    X(Help)                \
    /* end of the list */

#define DBTOOL_DECLARE(Name) extern const Command k##Name##Command;
DBTOOL_COMMANDS(DBTOOL_DECLARE)
#define DBTOOL_LIST(Name) &k##Name##Command,

const QList<const Command*>& Commands()
{
    static const QList<const Command*> commands{DBTOOL_COMMANDS(DBTOOL_LIST)};
    return commands;
}

const Command* FindCommand(const QString& name)
{
    for (const Command* command : Commands()) {
        if (name == QLatin1String(command->name))
            return command;
    }
    return nullptr;
}

}  // namespace tools
