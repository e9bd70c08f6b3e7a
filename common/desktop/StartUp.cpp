// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StartUp.h"

#include "Installed.h"
#include "Translation.h"
#include "UserFolder.h"
#include "common/widgets/Messages.h"

#include <QApplication>
#include <QDir>

namespace desktop {

void StartProgram(QApplication& application, const QString& name, const CommandLine& commandLine)
{
    QApplication::setApplicationName(name);
    QApplication::setApplicationVersion(QStringLiteral(LEXORA_VERSION));
    // Lets the desktop match the windows with the menu entry and its icon.
    QApplication::setDesktopFileName(QStringLiteral("sk.lexora.") + name);
    // Qt's Slovak texts are installed before any message, so the warning below shows its standard
    // buttons in Slovak.
    LoadQtTranslation(application);
    if (commandLine.userFolder) {
        const QString folder = UserFolder();
        // The sample files are taken from the installed "samples" folder; a non-empty result is
        // the text of the problem.
        const QString problem = EnterUserFolder(folder, InstalledFolder(QStringLiteral("samples")));
        if (!problem.isEmpty()) {
            // QDir::currentPath() is still the folder the program was started in, because a folder
            // that could not be entered leaves it there.
            common::ShowMessage(nullptr, name,
                                QStringLiteral("Priečinok %1 sa nedá pripraviť: %2.\nProgram pracuje v priečinku %3.")
                                    .arg(folder, problem, QDir::currentPath()),
                                QMessageBox::Warning);
        }
    }
}

}  // namespace desktop
