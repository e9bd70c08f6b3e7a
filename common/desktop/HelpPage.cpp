// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HelpPage.h"

#include "HelpWindow.h"
#include "Installed.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace desktop {

QString FindHelpPage(const QString& page)
{
    for (const QDir& folder : {QDir::current(), QDir(InstalledFolder(QStringLiteral("help")))}) {
        const QFileInfo file(folder.absoluteFilePath(page));
        if (file.isFile())
            return file.absoluteFilePath();
    }
    return {};
}

void ShowHelpPage(const QString& page)
{
    const QString path = FindHelpPage(page);
    if (path.isEmpty())
        return;
    // No shell and no command line: the desktop's own handler, which reports whether there is one.
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        return;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* help = qobject_cast<HelpWindow*>(window)) {
            help->ShowPage(path);
            return;
        }
    }
    (new HelpWindow)->ShowPage(path);
}

}  // namespace desktop
