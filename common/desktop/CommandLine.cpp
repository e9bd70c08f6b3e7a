// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CommandLine.h"

#include "common/FileSystem.h"
#include "common/Translations.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

namespace desktop {

namespace {

constexpr int kUsageError = 2;

[[noreturn]] void Fail(const QCommandLineParser& parser, const QString& problem)
{
    std::fprintf(stderr, "%s\n\n%s", qPrintable(problem), qPrintable(parser.helpText()));
    std::exit(kUsageError);
}

}  // namespace

CommandLine ReadCommandLine(const QStringList& arguments, const QString& fileHelp)
{
    QCommandLineParser parser;
    // Our own help and version options, so that their texts are Slovak like the rest.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Zobraziť túto pomoc."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Zobraziť verziu programu."));
    parser.addOption(help);
    parser.addOption(version);
    const QCommandLineOption userFolder(
        QString::fromLatin1(kUserFolderOption),
        QStringLiteral("Pracovať v priečinku používateľa (~/.local/share/Lexora) namiesto aktuálneho priečinka; "
                       "pri prvom spustení sa doň skopírujú ukážkové súbory."));
    parser.addOption(userFolder);
    if (!fileHelp.isEmpty())
        parser.addPositionalArgument(QStringLiteral("súbor"), fileHelp, QStringLiteral("[súbor]"));

    if (!parser.parse(arguments))
        Fail(parser, parser.errorText());
    if (parser.isSet(help))
        parser.showHelp(0);
    if (parser.isSet(version))
        parser.showVersion();
    const QStringList files = parser.positionalArguments();
    if (files.size() > (fileHelp.isEmpty() ? 0 : 1))
        Fail(parser, QStringLiteral("Priveľa argumentov: %1").arg(files.join(u' ')));

    CommandLine result;
    result.userFolder = parser.isSet(userFolder);
    // Made absolute now: the program may move to the per-user folder before it opens the file.
    if (!files.isEmpty())
        result.file = common::AbsoluteFileName(files.constFirst());
    return result;
}

CommandLine ReadCommandLine(int argc, char* argv[], const QString& name, const QString& fileHelp)
{
    // The usual starts, from a terminal and from the menu, ask nothing the parser must read; the application
    // object and the texts it needs would cost each of them a little time.
    const QByteArray userFolder = QByteArray("--") + kUserFolderOption;
    if (argc == 1)
        return {};
    if (argc == 2 && userFolder == argv[1])
        return {.userFolder = true, .file = {}};
    const QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(name);
    QCoreApplication::setApplicationVersion(QStringLiteral(LEXORA_VERSION));
    // The parser's headings and errors in Slovak, whatever the system's language, as the programs speak.
    common::InstallCommandLineTranslation();
    // The system's bytes, so that a file name that is not UTF-8 still finds its file.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << common::DecodeFileName(argv[i]);
    return ReadCommandLine(arguments, fileHelp);
}

}  // namespace desktop
