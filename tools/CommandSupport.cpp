// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CommandSupport.h"

#include "files/RowRules.h"
#include "files/Spreadsheet.h"

#include "common/FileSystem.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>

namespace tools {

namespace {

// Shared helpers for the dbtool commands. They parse arguments and report usage errors, turn
// --separator, --header, --no-header and --columns into read options, read a file or standard
// input whole, build a vocabulary lesson from text or a spreadsheet, and write checked output.
// ReadLesson is the longest path: it validates the options, reads a sheet, refuses rows whose
// field count cannot be a word pair, builds the lesson, and rebuilds it swapped when --columns
// disagrees with what MakeLesson chose. Errors leave as common::DataError or its subclass
// ArgumentError, with the input's name put in front of messages that lack it.
constexpr QLatin1String kStandardStream("-");
constexpr QLatin1String kSeparatorOption("separator");
constexpr QLatin1String kHeaderOption("header");
constexpr QLatin1String kNoHeaderOption("no-header");
constexpr QLatin1String kColumnsOption("columns");

// Names match exactly, so "Tab" falls through to the one-character rule and fails. A double quote
// is refused, while any other single character such as "|" is taken as it is.
QChar SeparatorFromName(const QString& value)
{
    if (value == u"tab" || value == u"\\t")
        return u'\t';
    if (value == u"comma")
        return u',';
    if (value == u"semicolon")
        return u';';
    if (value.size() == 1 && value != u"\"")
        return value.at(0);
    throw ArgumentError(QStringLiteral("--separator takes one character (not a quote), tab, comma or semicolon"));
}

// How many line numbers a message lists before it says "…".
constexpr int kListedLines = 20;

// count is passed as the plural number that %n takes; the default -1 asks for no plural form.
QString Tr(const char* text, int count = -1)
{
    return QCoreApplication::translate("dbtool", text, nullptr, count);
}

QString SeparatorName(QChar separator)
{
    // Tab is written as a word, and any other separator is shown in double quotes, so ';' appears
    // as ";".
    return separator == u'\t' ? Tr("tab") : QStringLiteral("\"%1\"").arg(separator);
}

// With 25 lines, the first 20 are listed followed by "…"; with 20 or fewer, every line appears and
// no ellipsis is added.
QString LineList(const QList<int>& lines)
{
    QStringList texts;
    for (qsizetype i = 0; i < std::min<qsizetype>(lines.size(), kListedLines); ++i)
        texts << QString::number(lines.at(i));
    if (lines.size() > kListedLines)
        texts << QStringLiteral("…");
    return texts.join(QStringLiteral(", "));
}

// The separator given, one for a .tsv name, or a null one: found in the text.
QChar InputSeparator(const QCommandLineParser& parser, const QString& input)
{
    // An explicit --separator wins over the file name.
    if (parser.isSet(kSeparatorOption))
        return SeparatorFromName(parser.value(kSeparatorOption));
    const QString suffix = QFileInfo(input).suffix().toLower();
    // Unlike SeparatorFor, any other name gives a null QChar, so the separator is found in the
    // text.
    return suffix == u"tsv" || suffix == u"tab" ? QChar(u'\t') : QChar();
}

// Whether --columns puts the Slovak words first; throws ArgumentError for other names.
bool SlovakFirstColumns(const QCommandLineParser& parser)
{
    // Each name is trimmed and compared without case against the stored vocabulary columns, so "
    // cesky , ANGLICKY" is accepted for the swapped order. One name or three names throw.
    const QStringList names = parser.value(kColumnsOption).split(u',');
    const QStringList stored = files::rows::StoredColumns(FileKind::Vocabulary);
    if (names.size() == 2) {
        // The stored order (false) is tried first, then the swapped one.
        for (const bool slovakFirst : {false, true}) {
            const QString& first = stored.at(slovakFirst ? 1 : 0);
            const QString& second = stored.at(slovakFirst ? 0 : 1);
            if (names.at(0).trimmed().compare(first, Qt::CaseInsensitive) == 0
                && names.at(1).trimmed().compare(second, Qt::CaseInsensitive) == 0)
                return slovakFirst;
        }
    }
    throw ArgumentError(Tr("--columns takes %1,%2 or %2,%1 for word pairs").arg(stored.at(0), stored.at(1)));
}

// A text split into the wrong columns is refused with the line to look at and the way out.
void CheckColumns(const files::Sheet& sheet)
{
    // A sheet with a null separator was not split at a character, so the hint below would have
    // nothing to name and no check is made.
    if (sheet.separator.isNull())
        return;
    const QString hint = Tr("the fields were split at %1; if the file separates them by another character, "
                            "name it, for example --separator ';' (a field holding the separator goes in "
                            "double quotes)")
                             .arg(SeparatorName(sheet.separator));
    for (const files::SheetRow& row : sheet.rows) {
        // Only non-empty fields past the first kWordPairFields count. Trailing empty or blank
        // fields, such as a line ending in a separator gives, are let through.
        for (qsizetype i = files::rows::kWordPairFields; i < row.cells.size(); ++i) {
            if (!row.cells.at(i).trimmed().isEmpty()) {
                throw common::DataError(
                    Tr("line %1: %2 fields, but a word pair has 2: %3").arg(row.line).arg(row.cells.size()).arg(hint));
            }
        }
    }
    // When no row reaches two cells, the separator never split the text; the first row's line is
    // reported.
    const bool twoColumns = std::any_of(sheet.rows.cbegin(), sheet.rows.cend(),
                                        [](const files::SheetRow& row) { return row.cells.size() >= 2; });
    if (!sheet.rows.isEmpty() && !twoColumns)
        throw common::DataError(
            Tr("line %1: one column only, but a word pair has 2: %2").arg(sheet.rows.first().line).arg(hint));
}

}  // namespace

// A file's name in a message comes out as the bytes the user gave, whether they are UTF-8 or not.
void PrintError(const QString& message)
{
    // The whole line, prefix and newline included, goes through EncodeFileName before it reaches
    // stderr.
    std::fputs(common::EncodeFileName(QStringLiteral("dbtool: %1\n").arg(message)).constData(), stderr);
}

void PrintOut(const QString& text)
{
    WriteOut(common::EncodeFileName(text + u'\n'));
}

// A short write throws with errno's text. The bytes land in stdout's buffer, so a later failure
// may only show in FlushOut.
void WriteOut(const QByteArray& bytes)
{
    if (std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout)
        != static_cast<size_t>(bytes.size()))
        throw common::DataError(QStringLiteral("standard output: cannot be written: %1").arg(qt_error_string(errno)));
}

void FlushOut()
{
    // Bytes that fwrite accepted into the buffer can still fail to be written here, and that
    // failure throws like WriteOut's.
    if (std::fflush(stdout) != 0)
        throw common::DataError(QStringLiteral("standard output: cannot be written: %1").arg(qt_error_string(errno)));
}

int UsageError(const Command& command, const QString& problem)
{
    // For example: "dbtool: check: too many arguments", then "usage: dbtool check FILE", then the
    // pointer to "dbtool help check".
    PrintError(QStringLiteral("%1: %2\nusage: dbtool %1 %3\n(see \"dbtool help %1\")")
                   .arg(QLatin1String(command.name), problem, QLatin1String(command.usage)));
    return kExitUsage;
}

bool ParseArguments(QCommandLineParser& parser, const Command& command, const QStringList& arguments, int least,
                    int most)
{
    // Single-dash words such as -separator are read as long options, the same as --separator.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // A program name is put in front because QCommandLineParser::parse skips the first element.
    if (!parser.parse(QStringList{QStringLiteral("dbtool")} + arguments)) {
        UsageError(command, parser.errorText());
        return false;
    }
    const qsizetype count = parser.positionalArguments().size();
    // A negative most means no upper limit. With least 2 and most 3, one argument gives "too few
    // arguments" and four give "too many arguments".
    if (count < least || (most >= 0 && count > most)) {
        UsageError(command, count < least ? QStringLiteral("too few arguments") : QStringLiteral("too many arguments"));
        return false;
    }
    return true;
}

FileKind KindArgument(const QString& name)
{
    // Lower-cased first, so "Vocabulary" and "VOCABULARY" name the same kind.
    return common::schema::KindFromName(name.toLower());
}

void AddSeparatorOption(QCommandLineParser& parser)
{
    parser.addOption({kSeparatorOption, QStringLiteral("field separator"), QStringLiteral("CHAR")});
}

QChar SeparatorFor(const QCommandLineParser& parser, const QString& path)
{
    if (parser.isSet(kSeparatorOption))
        return SeparatorFromName(parser.value(kSeparatorOption));
    const QString suffix = QFileInfo(path).suffix().toLower();
    // Without --separator, the result is a tab for a .tsv or .tab suffix in any case, and a comma
    // otherwise.
    return suffix == u"tsv" || suffix == u"tab" ? u'\t' : u',';
}

void AddDelimitedOptions(QCommandLineParser& parser)
{
    AddSeparatorOption(parser);
    parser.addOption({kHeaderOption, QStringLiteral("the first line is a header")});
    parser.addOption({kNoHeaderOption, QStringLiteral("the first line is data")});
    parser.addOption({kColumnsOption, QStringLiteral("the input's columns"), QStringLiteral("LIST")});
}

files::DelimitedOptions DelimitedOptionsFor(const QCommandLineParser& parser, const QString& input)
{
    files::DelimitedOptions options;
    options.separator = InputSeparator(parser, input);
    // InputSeparator runs first, so a bad --separator is reported before conflicting header
    // options.
    if (parser.isSet(kHeaderOption) && parser.isSet(kNoHeaderOption))
        throw ArgumentError(QStringLiteral("--header and --no-header exclude each other"));
    if (parser.isSet(kHeaderOption))
        options.header = files::HeaderMode::Present;
    if (parser.isSet(kNoHeaderOption))
        options.header = files::HeaderMode::Absent;
    // The list is split at commas here but neither trimmed nor checked.
    if (parser.isSet(kColumnsOption))
        options.columns = parser.value(kColumnsOption).split(u',');
    return options;
}

QList<QVariantList> ReadDelimited(const QCommandLineParser& parser, const QString& input, FileKind kind)
{
    const files::DelimitedOptions options = DelimitedOptionsFor(parser, input);
    const QByteArray text = ReadInput(input);
    try {
        // A DataError from parsing is rethrown with the input's name in front; ReadInput's errors
        // come from before the try and pass unchanged.
        return files::ParseDelimited(text, options, kind);
    } catch (const common::DataError& error) {
        throw common::DataError(QStringLiteral("%1: %2").arg(input, error.message()));
    }
}

files::Lesson ReadLesson(const QCommandLineParser& parser, const QString& input)
{
    if (parser.isSet(kHeaderOption) && parser.isSet(kNoHeaderOption))
        throw ArgumentError(QStringLiteral("--header and --no-header exclude each other"));
    files::LessonOptions options;
    if (parser.isSet(kHeaderOption))
        options.header = files::HeaderChoice::Present;
    if (parser.isSet(kNoHeaderOption))
        options.header = files::HeaderChoice::Absent;
    const bool columnsGiven = parser.isSet(kColumnsOption);
    // SlovakFirstColumns, which throws on bad names, runs only when --columns is set.
    const bool slovakFirst = columnsGiven && SlovakFirstColumns(parser);
    const QChar separator = InputSeparator(parser, input);
    try {
        // Standard input is read whole and split as text, while a named file is handed to
        // ReadSheet by its path.
        const files::Sheet sheet = input == kStandardStream ? files::ReadDelimitedSheet(ReadInput(input), separator)
                                                            : files::ReadSheet(input, separator);
        CheckColumns(sheet);
        files::Lesson lesson = files::MakeLesson(sheet, options);
        // --columns says which side is which, whatever a header says.
        if (columnsGiven && lesson.slovakFirst != slovakFirst) {
            // The lesson is built again from the same sheet with the sides swapped, and that
            // second build is what is returned.
            options.swapped = true;
            lesson = files::MakeLesson(sheet, options);
        }
        return lesson;
    } catch (const ArgumentError&) {
        // ArgumentError derives from DataError, so it is caught first to keep it out of the
        // rewrapping below.
        throw;
    } catch (const common::DataError& error) {
        // A message that already starts with "input:" passes unchanged, so the name is not
        // doubled.
        if (error.message().startsWith(input + u':'))
            throw;
        throw common::DataError(QStringLiteral("%1: %2").arg(input, error.message()));
    }
}

void ReportLesson(const files::Lesson& lesson)
{
    // Each note prints only when it applies, so a lesson the rules did not touch prints nothing.
    if (lesson.header)
        PrintOut(Tr("the first row names the columns and is not a word pair"));
    if (lesson.slovakFirst)
        PrintOut(Tr("the Slovak words are in the first column"));
    if (lesson.trimmed > 0)
        PrintOut(Tr("values whose spaces at the ends were removed: %n", lesson.trimmed));
    if (!lesson.emptySideLines.isEmpty()) {
        PrintOut(Tr("rows left out with one side empty: %n (lines %1)", static_cast<int>(lesson.emptySideLines.size()))
                     .arg(LineList(lesson.emptySideLines)));
    }
    if (!lesson.repeatLines.isEmpty()) {
        PrintOut(Tr("repeated pairs left out: %n (lines %1)", static_cast<int>(lesson.repeatLines.size()))
                     .arg(LineList(lesson.repeatLines)));
    }
}

QList<QVariantList> LessonRows(const files::Lesson& lesson)
{
    QList<QVariantList> rows;
    for (const files::LessonPair& pair : lesson.pairs)
        rows << QVariantList{pair.english, pair.slovak};
    return rows;
}

QByteArray ReadInput(const QString& path)
{
    QFile file;
    QString reason;
    // Only the exact text "-" means standard input; every other path is opened as a file.
    if (path == kStandardStream) {
        if (!file.open(stdin, QIODevice::ReadOnly))
            reason = file.errorString();
    } else {
        // A folder is refused with its own message before any open is tried.
        if (common::IsFolder(path))
            throw common::DataError(QStringLiteral("%1: is a folder").arg(path));
        common::OpenForReading(file, path, &reason);
    }
    // Both branches end here, and a failed open throws with the reason gathered above.
    if (!file.isOpen())
        throw common::DataError(QStringLiteral("%1: cannot be read: %2").arg(path, reason));
    QByteArray content = file.readAll();
    // readAll returns whatever it got, so the device error is checked to tell a failed read from
    // an empty file.
    if (file.error() != QFileDevice::NoError)
        throw common::DataError(QStringLiteral("%1: cannot be read: %2").arg(path, file.errorString()));
    return content;
}

}  // namespace tools
