// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CommandSupport.h"

#include "common/FileSystem.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>

namespace tools {

namespace {

constexpr QLatin1String kStandardStream("-");
constexpr QLatin1String kSeparatorOption("separator");
constexpr QLatin1String kHeaderOption("header");
constexpr QLatin1String kNoHeaderOption("no-header");
constexpr QLatin1String kColumnsOption("columns");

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

}  // namespace

// A file's name in a message comes out as the bytes the user gave, whether they are UTF-8 or not.
void PrintError(const QString& message)
{
    std::fputs(common::EncodeFileName(QStringLiteral("dbtool: %1\n").arg(message)).constData(), stderr);
}

void PrintOut(const QString& text)
{
    WriteOut(common::EncodeFileName(text + u'\n'));
}

void WriteOut(const QByteArray& bytes)
{
    if (std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout)
        != static_cast<size_t>(bytes.size()))
        throw common::DataError(QStringLiteral("standard output: cannot be written: %1").arg(qt_error_string(errno)));
}

void FlushOut()
{
    if (std::fflush(stdout) != 0)
        throw common::DataError(QStringLiteral("standard output: cannot be written: %1").arg(qt_error_string(errno)));
}

int UsageError(const Command& command, const QString& problem)
{
    PrintError(QStringLiteral("%1: %2\nusage: dbtool %1 %3\n(see \"dbtool help %1\")")
                   .arg(QLatin1String(command.name), problem, QLatin1String(command.usage)));
    return kExitUsage;
}

bool ParseArguments(QCommandLineParser& parser, const Command& command, const QStringList& arguments, int least,
                    int most)
{
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    if (!parser.parse(QStringList{QStringLiteral("dbtool")} + arguments)) {
        UsageError(command, parser.errorText());
        return false;
    }
    const qsizetype count = parser.positionalArguments().size();
    if (count < least || (most >= 0 && count > most)) {
        UsageError(command, count < least ? QStringLiteral("too few arguments") : QStringLiteral("too many arguments"));
        return false;
    }
    return true;
}

FileKind KindArgument(const QString& name)
{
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
    options.separator = SeparatorFor(parser, input);
    if (parser.isSet(kHeaderOption) && parser.isSet(kNoHeaderOption))
        throw ArgumentError(QStringLiteral("--header and --no-header exclude each other"));
    if (parser.isSet(kHeaderOption))
        options.header = files::HeaderMode::Present;
    if (parser.isSet(kNoHeaderOption))
        options.header = files::HeaderMode::Absent;
    if (parser.isSet(kColumnsOption))
        options.columns = parser.value(kColumnsOption).split(u',');
    return options;
}

QList<QVariantList> ReadDelimited(const QCommandLineParser& parser, const QString& input, FileKind kind)
{
    const files::DelimitedOptions options = DelimitedOptionsFor(parser, input);
    const QByteArray text = ReadInput(input);
    try {
        return files::ParseDelimited(text, options, kind);
    } catch (const common::DataError& error) {
        throw common::DataError(QStringLiteral("%1: %2").arg(input, error.message()));
    }
}

QByteArray ReadInput(const QString& path)
{
    QFile file;
    QString reason;
    if (path == kStandardStream) {
        if (!file.open(stdin, QIODevice::ReadOnly))
            reason = file.errorString();
    } else {
        if (common::IsFolder(path))
            throw common::DataError(QStringLiteral("%1: is a folder").arg(path));
        common::OpenForReading(file, path, &reason);
    }
    if (!file.isOpen())
        throw common::DataError(QStringLiteral("%1: cannot be read: %2").arg(path, reason));
    QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw common::DataError(QStringLiteral("%1: cannot be read: %2").arg(path, file.errorString()));
    return content;
}

}  // namespace tools
