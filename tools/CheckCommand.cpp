// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CommandSupport.h"
#include "ToolText.h"

#include "files/Lesson.h"
#include "files/SpellCheck.h"

#include "common/DataError.h"

#include <QFile>

namespace tools {

namespace {

// Implements the "check" command of dbtool. RunCheck takes exactly one FILE and requires it to
// start with the SQLite header. It reads the file's word pairs through LessonPairs and hands them
// to files::SpellCheck. It prints a note for each language whose dictionary is missing, then one
// line per flag from SpellCheck::Check, then a count of pairs and flags. It returns kExitSuccess
// however many words were flagged, and data problems leave as common::DataError thrown to the
// caller of Command::run.
int RunCheck(const QStringList& arguments);

}  // namespace

extern const Command kCheckCommand{
    "check",
    "FILE",
    QT_TRANSLATE_NOOP("dbtool",
                      "Lists the words of a lesson that are likely misspelt.\n"
                      "\n"
                      "FILE is a lesson (.ang) or a word list: CSV or TSV text, or a LibreOffice\n"
                      "(.ods) or Excel (.xlsx) sheet, read as \"create\" reads it. English words are\n"
                      "checked against the system's English dictionary (Debian package\n"
                      "hunspell-en-us or hunspell-en-gb), Slovak words against the Slovak one\n"
                      "(hunspell-sk). Each word the dictionary does not know is printed with its\n"
                      "line and language. A flag is a hint, not a fault: proper names and rare\n"
                      "words are flagged too, and the exit status is 0 all the same.\n"
                      "\n"
                      "Example:\n"
                      "  dbtool check lekcia1.ang\n"
                      "prints\n"
                      "  line 3, English: hause\n"
                      "  Word pairs checked: 24, likely misspellings: 1"),
    RunCheck,
};

namespace {

// True only when the file opens and its first 16 bytes are the header text with its closing zero
// byte; a shorter or unreadable file gives false.
bool IsDatabase(const QString& path)
{
    // Built with an explicit size so that the trailing zero byte is among the 16 compared bytes.
    static const QByteArray kSqliteMagic("SQLite format 3\0", 16);
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(kSqliteMagic.size()) == kSqliteMagic;
}

// The pairs of a lesson file, each with its row number as its line.
QList<files::LessonPair> LessonPairs(const QString& path)
{
    // A database of another kind is refused here, before any row is read.
    if (files::RowKind(path) != FileKind::Vocabulary)
        throw common::DataError(Text::tr("%1: holds no word pairs; only a lesson is checked").arg(path));
    QList<files::LessonPair> pairs;
    int line = 0;
    // Lines count rows from 1 in the order ReadRows yields them, and each row's first two values
    // become the pair's words.
    for (const QVariantList& row : files::ReadRows(path))
        pairs << files::LessonPair{++line, row.value(0).toString(), row.value(1).toString()};
    return pairs;
}

QString LanguageName(files::Language language)
{
    // Any language other than English is named Slovak.
    return language == files::Language::English ? Text::tr("English") : Text::tr("Slovak");
}

int RunCheck(const QStringList& arguments)
{
    QCommandLineParser parser;
    if (!ParseArguments(parser, kCheckCommand, arguments, 1, 1))
        return kExitUsage;
    const QString& path = parser.positionalArguments().at(0);
    if (!IsDatabase(path))
        throw common::DataError(Text::tr("%1: is no lesson file (.ang)").arg(path));
    const QList<files::LessonPair> pairs = LessonPairs(path);

    const files::SpellCheck check;
    // A missing dictionary only prints a note; the check still runs and that language's words go
    // unchecked.
    if (!check.HasDictionary(files::Language::English))
        PrintOut(
            Text::tr("No English dictionary is installed (Debian package hunspell-en-us); English words "
                     "are not checked."));
    if (!check.HasDictionary(files::Language::Slovak))
        PrintOut(
            Text::tr("No Slovak dictionary is installed (Debian package hunspell-sk); Slovak words are "
                     "not checked."));
    const QList<files::SpellingFlag> flags = check.Check(pairs);
    for (const files::SpellingFlag& flag : flags)
        PrintOut(Text::tr("line %1, %2: %3").arg(flag.line).arg(LanguageName(flag.language), flag.word));
    // pairs.size() counts every row read, flagged or not, so the two numbers differ whenever some
    // pairs pass.
    PrintOut(Text::tr("Word pairs checked: %1, likely misspellings: %2").arg(pairs.size()).arg(flags.size()));
    return kExitSuccess;
}

}  // namespace

}  // namespace tools
