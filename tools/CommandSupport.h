// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Commands.h"
#include "files/Lesson.h"
#include "files/WordFiles.h"

#include "common/DataError.h"

#include <QByteArray>
#include <QCommandLineParser>
#include <QString>

// What the commands of dbtool share: messages, arguments, input and output.
namespace tools {

using common::schema::FileKind;

// A wrong option value found while a command runs; dbtool reports it as a wrong command line.
class ArgumentError : public common::DataError {
public:
    using DataError::DataError;
};

void PrintError(const QString& message);  // "dbtool: message" on stderr
// A line on stdout; throws common::DataError with the system's reason when it cannot be written.
void PrintOut(const QString& text);
// Bytes on stdout, and the last of them flushed, each checked as PrintOut is.
void WriteOut(const QByteArray& bytes);
void FlushOut();

// Reports a wrong command line with the command's usage; returns kExitUsage.
int UsageError(const Command& command, const QString& problem);

// Parses the arguments of `command`: false (after UsageError) when they are wrong or their number
// is not between `least` and `most` (-1 for no limit).
bool ParseArguments(QCommandLineParser& parser, const Command& command, const QStringList& arguments, int least,
                    int most);

// The kind named on the command line; Foreign for an unknown name.
FileKind KindArgument(const QString& name);

// The option --separator, and the separator it gives for `path`: tabs for a .tsv name, else commas.
void AddSeparatorOption(QCommandLineParser& parser);
QChar SeparatorFor(const QCommandLineParser& parser, const QString& path);

// The options of commands that read delimited text: --separator, --header, --no-header, --columns.
void AddDelimitedOptions(QCommandLineParser& parser);
// The options for reading `input` ("-" is standard input); throws ArgumentError for a bad option.
files::DelimitedOptions DelimitedOptionsFor(const QCommandLineParser& parser, const QString& input);
// Reads delimited rows of `kind` from `input`; a bad line throws with the input's name and line number.
QList<QVariantList> ReadDelimited(const QCommandLineParser& parser, const QString& input, FileKind kind);

// The word pairs of a vocabulary word list in `input` ("-" is standard input): a spreadsheet or
// delimited text, under the lesson rules (files/Lesson.h) and the options --separator, --header,
// --no-header and --columns. A row with more than two fields throws with its line and what to change,
// as does a text that no separator splits into two columns.
files::Lesson ReadLesson(const QCommandLineParser& parser, const QString& input);

// Says on stdout what the lesson rules left out or changed: the header, trimmed values, rows with an
// empty side and repeats, each with their lines.
void ReportLesson(const files::Lesson& lesson);

// The lesson's pairs as rows [Anglicky, Cesky].
QList<QVariantList> LessonRows(const files::Lesson& lesson);

// The whole content of a file, or of standard input for "-"; throws common::DataError.
QByteArray ReadInput(const QString& path);

}  // namespace tools
