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
#include <QWidget>

namespace desktop {

QString FindHelpPage(const QString& page)
{
    const QDir current = QDir::current();
    // A school's own contents in the working folder stands for the whole help: a window's page it lacks
    // leads there, not to ours.
    for (const QFileInfo& file :
         {QFileInfo(current.absoluteFilePath(page)), QFileInfo(current.absoluteFilePath(kHelpPage)),
          QFileInfo(QDir(InstalledFolder(QStringLiteral("help"))).absoluteFilePath(page))}) {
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

namespace {

constexpr char kHelpPageProperty[] = "helpPage";

}  // namespace

void SetHelpPage(QWidget* window, const QString& page)
{
    window->setProperty(kHelpPageProperty, page);
}

void ShowActiveWindowsHelp(const QString& fallback)
{
    const QWidget* active = QApplication::activeWindow();
    const QString page = active ? active->property(kHelpPageProperty).toString() : QString();
    ShowHelpPage(page.isEmpty() ? fallback : page);
}

}  // namespace desktop
