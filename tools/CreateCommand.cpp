// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CommandSupport.h"

namespace tools {

namespace {

// Implements "dbtool create". RunCreate takes a kind, a new file path and an optional input, turns
// the input into rows, passes them to files::CreateFile and reports the row count. For vocabulary
// the input goes through ReadLesson, which applies the lesson rules, and ReportLesson then says
// what was dropped or changed. Every other kind is parsed by ReadDelimited under that kind's own
// rules. Without an input the file is created with no rows.
int RunCreate(const QStringList& arguments);

}  // namespace

extern const Command kCreateCommand{
    "create",
    "KIND FILE [INPUT] [--separator CHAR] [--header | --no-header] [--columns LIST]",
    "Makes a new database file, empty or filled from a word list or CSV/TSV text.\n"
    "\n"
    "KIND is one of:\n"
    "  vocabulary  word pairs for the quiz (offered as *.ang)\n"
    "  hangman     words of up to six letters, each with a clue (*.man)\n"
    "  dictation   sentences and their sound files (*.dat)\n"
    "  dictionary  the dictionary data/Slovnik.slo, with its saved queries\n"
    "  postcodes   the postal codes rsp.dat, with its saved queries\n"
    "FILE must not exist yet. Without INPUT the new file is empty.\n"
    "\n"
    "INPUT is text, one row a line (\"-\" reads standard input), in UTF-8 (with or\n"
    "without BOM), UTF-16 with BOM, or Windows-1250. Its fields are separated by\n"
    "commas, semicolons or tabs: the one that splits its first lines into columns\n"
    "is taken (tabs for a name ending in .tsv), unless --separator names it.\n"
    "For vocabulary, INPUT may also be a LibreOffice (.ods) or Excel (.xlsx) file:\n"
    "the first two non-empty columns of its first sheet are read. A row holds:\n"
    "  vocabulary, dictionary  English word, Slovak word   (columns Anglicky, Cesky)\n"
    "  dictation               sound file, sentence        (Anglicky, Cesky)\n"
    "  postcodes               postal code, town           (Anglicky, Cesky)\n"
    "  hangman                 word, clue (the word has one to six letters),\n"
    "                          or the seven stored fields 1, 2, 3, 4, 5, 6, 7\n"
    "A field holding the separator, a quote or a line break is put in double quotes,\n"
    "and a quote inside it is doubled (\"\"). An empty field is Null; \"\" is empty text.\n"
    "\n"
    "A vocabulary word list is read as a teacher writes it: spaces at the ends of a\n"
    "word are removed (inner spaces stay), rows with one side empty and repeated\n"
    "pairs are left out, and the command says which lines it left out. A first row\n"
    "that names the columns is a header: Anglicky, Angličtina, English, Slovensky,\n"
    "Slovenčina, Česky, slovo, preklad, word, translation ... in any case, with or\n"
    "without accents; when it names Slovak first, the columns are taken that way.\n"
    "For the other kinds a first line naming the columns (Anglicky,Cesky or\n"
    "word,clue or 1,...,7, in any order and letter case) is a header, and the rows\n"
    "follow its order.\n"
    "\n"
    "Options:\n"
    "  --separator CHAR  the field separator: one character, tab, comma or semicolon\n"
    "  --header          the first line is a header, even when it names no column\n"
    "  --no-header       the first line is data, even when it names the columns\n"
    "  --columns LIST    the input's columns in order, for example Cesky,Anglicky\n"
    "\n"
    "A bad line stops the command with its line number and what to change, and no\n"
    "file is made.\n"
    "\n"
    "Examples:\n"
    "  dbtool create vocabulary lekcia1.ang\n"
    "  dbtool create vocabulary lekcia1.ang lekcia1.csv\n"
    "  dbtool create vocabulary lekcia2.ang lekcia2.xlsx\n"
    "  dbtool create hangman zvierata.man zvierata.tsv\n"
    "  dbtool create postcodes rsp.dat psc.csv --separator ';' --header --columns Cesky,Anglicky",
    RunCreate,
};

namespace {

int RunCreate(const QStringList& arguments)
{
    QCommandLineParser parser;
    AddDelimitedOptions(parser);
    // Two or three positionals are accepted: KIND, FILE and an optional INPUT.
    if (!ParseArguments(parser, kCreateCommand, arguments, 2, 3))
        return kExitUsage;
    const QStringList positional = parser.positionalArguments();
    const FileKind kind = KindArgument(positional.at(0));
    // An unknown kind is a usage error that lists every name KindNames gives, and nothing is read
    // or created.
    if (kind == FileKind::Foreign) {
        return UsageError(kCreateCommand,
                          QStringLiteral("unknown kind \"%1\"; choose %2")
                              .arg(positional.at(0), common::schema::KindNames().join(u", ")));
    }
    const QString& path = positional.at(1);
    QList<QVariantList> rows;
    // Stays default-built unless a word list is read, and only then is it reported.
    files::Lesson lesson;
    // True only for vocabulary with an INPUT. Vocabulary without one, like any kind without one,
    // leaves rows empty.
    const bool wordList = positional.size() > 2 && kind == FileKind::Vocabulary;
    if (wordList) {
        lesson = ReadLesson(parser, positional.at(2));
        rows = LessonRows(lesson);
    } else if (positional.size() > 2) {
        rows = ReadDelimited(parser, positional.at(2), kind);
    }
    // All rows are read before the file is created, so a bad input line throws before CreateFile
    // runs.
    files::CreateFile(path, kind, rows);
    PrintOut(
        QStringLiteral("%1: %2 file made with %3 rows").arg(path, common::schema::KindName(kind)).arg(rows.size()));
    // Printed after the summary line, so the row count comes first and the notes on left-out rows
    // follow it.
    if (wordList)
        ReportLesson(lesson);
    return kExitSuccess;
}

}  // namespace

}  // namespace tools
