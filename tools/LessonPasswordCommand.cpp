// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CommandSupport.h"
#include "PasswordInput.h"
#include "ToolText.h"

#include "files/LessonPassword.h"

#include "common/DataError.h"

namespace tools {

namespace {

// Declared ahead so kLessonPasswordCommand can name RunLessonPassword.
int RunLessonPassword(const QStringList& arguments);

}  // namespace

extern const Command kLessonPasswordCommand{
    "lesson-password",
    "FILE [--remove]",
    QT_TRANSLATE_NOOP("dbtool",
                      "Sets the lesson's own password for the hidden answer (\"Pomoc\").\n"
                      "\n"
                      "With it, Lexora asks for this password when \"Pomoc\" is pressed in this\n"
                      "lesson; the peek password of the user's settings does not unlock it. Only a\n"
                      "salted hash is kept, in a small table of the lesson file; its words are left\n"
                      "as they are, and older programs still read them.\n"
                      "\n"
                      "The passwords are read from standard input, one line each, so that they\n"
                      "never stand on a command line. At a terminal they are not shown, and the new\n"
                      "one is asked for twice. When the lesson has a password, the current one is\n"
                      "asked for first (from a pipe: its line comes before the new one's).\n"
                      "--remove takes the password away: the lesson behaves as one without it.\n"
                      "\n"
                      "Examples:\n"
                      "  dbtool lesson-password lekcia1.ang\n"
                      "  printf '%s\\n' 'nové heslo' | dbtool lesson-password lekcia1.ang\n"
                      "  dbtool lesson-password lekcia1.ang --remove"),
    RunLessonPassword,
};

namespace {

// Shared by addOption and both isSet tests, so the registered name and the tested name stay the
// same.
constexpr QLatin1String kRemoveOption("remove");

// The current password, when the lesson has one that can be checked; a damaged one is said and left
// to be replaced, since it unlocks nothing anyway.
void AskCurrent(PasswordInput& input, const QString& path)
{
    // A lesson without a password has nothing to check, so nothing is read from input.
    if (!files::HasLessonPassword(path))
        return;
    // A damaged password is reported on standard error and not asked for, so the set or remove
    // that follows goes ahead.
    if (files::LessonPasswordIsDamaged(path)) {
        PrintError(Text::tr("%1: the lesson's password is damaged; it is replaced").arg(path));
        return;
    }
    // A wrong password throws before any write, so the lesson file keeps its old state.
    if (!files::LessonPasswordMatches(path, input.Read(Text::tr("Current lesson password: "))))
        throw common::DataError(Text::tr("%1: the password is wrong; nothing was changed").arg(path));
}

int RunLessonPassword(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.addOption({kRemoveOption, Text::tr("take the lesson's password away")});
    if (!ParseArguments(parser, kLessonPasswordCommand, arguments, 1, 1))
        return kExitUsage;
    const QString& path = parser.positionalArguments().at(0);
    // Checked before PasswordInput is made, so removing a password that does not exist never opens
    // or reads standard input.
    if (parser.isSet(kRemoveOption) && !files::HasLessonPassword(path)) {
        PrintOut(Text::tr("The lesson has no password."));
        return kExitSuccess;
    }
    // A single reader serves both AskCurrent and ReadNew. From a pipe the lines are consumed in
    // order: the current password's line first, then the new one's.
    PasswordInput input;
    AskCurrent(input, path);
    // Removing comes only after AskCurrent, so a lesson with a working password is unlocked only
    // by the right one.
    if (parser.isSet(kRemoveOption)) {
        files::RemoveLessonPassword(path);
        PrintOut(Text::tr("The lesson's password is removed."));
        return kExitSuccess;
    }
    // At a terminal this asks twice. From a pipe it takes one line, so a pipe gives no check that
    // the two match.
    const QString password = input.ReadNew(Text::tr("New lesson password: "));
    // An empty line, including end of input, is refused before anything is written.
    if (password.isEmpty())
        throw common::DataError(Text::tr("the password must not be empty; nothing was changed"));
    files::SetLessonPassword(path, password);
    PrintOut(Text::tr("The lesson's password is set: \"Pomoc\" in Lexora asks for it in this lesson."));
    return kExitSuccess;
}

}  // namespace

}  // namespace tools
