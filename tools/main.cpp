// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CommandSupport.h"
#include "Commands.h"
#include "ToolText.h"

#include "common/FileSystem.h"
#include "common/Translations.h"

#include <QCoreApplication>

#include <csignal>

// dbtool: makes, fills, exports and describes the suite's database files (see "dbtool --help").
int main(int argc, char* argv[])
{
    // Past a file-size limit the system would end the tool without a word; ignored, the write fails
    // and is reported as a full disk is.
    std::signal(SIGXFSZ, SIG_IGN);
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("dbtool"));
    // The user's language: Slovak where the locale asks for it, else the English the texts are written in.
    if (common::SystemLocaleIsSlovak()) {
        common::InstallCommandLineTranslation();
        common::InstallTranslation(QStringLiteral("dbtool_sk"));
        common::InstallTranslation(QStringLiteral("files_sk"));
    }
    // File names are taken as the system's bytes, so that a name that is not UTF-8 still finds its file.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << common::DecodeFileName(argv[i]);
    const tools::Command* help = tools::FindCommand(QStringLiteral("help"));
    if (arguments.isEmpty()) {
        tools::PrintError(tools::Text::tr("no command given; \"dbtool --help\" lists them"));
        return tools::kExitUsage;
    }
    const QString name = arguments.takeFirst();
    const bool asksHelp = arguments.contains(u"--help") || arguments.contains(u"-h");
    const tools::Command* command = name == u"--help" || name == u"-h" ? help : tools::FindCommand(name);
    if (command == nullptr) {
        tools::PrintError(tools::Text::tr("unknown command \"%1\"; \"dbtool --help\" lists them").arg(name));
        return tools::kExitUsage;
    }
    try {
        const int status = asksHelp ? help->run({QLatin1String(command->name)}) : command->run(arguments);
        tools::FlushOut();
        return status;
    } catch (const tools::ArgumentError& error) {
        return tools::UsageError(*command, error.message());
    } catch (const common::DataError& error) {
        tools::PrintError(error.message());
        return tools::kExitFailure;
    }
}
