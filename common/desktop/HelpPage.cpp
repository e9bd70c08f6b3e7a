// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HelpPage.h"

#include "HelpWindow.h"
#include "Installed.h"

#include "common/FileSystem.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <QWidget>

namespace desktop {

namespace {

// The page's URL by the bytes of its name: a folder whose name is not UTF-8 is still reached.
QUrl PageUrl(const QString& path)
{
    const QByteArray bytes = common::EncodeFileName(path);
    if (bytes.isValidUtf8())
        return QUrl::fromLocalFile(path);
    return QUrl::fromEncoded("file://" + bytes.toPercentEncoding("/"), QUrl::StrictMode);
}

}  // namespace

QString FindHelpPage(const QString& page)
{
    // The working folder by its own bytes, which Qt would decode lossily where they are not UTF-8. A
    // school's own contents there stands for the whole help: a window's page it lacks leads there, not
    // to ours.
    for (const QString& local : {page, QString(kHelpPage)}) {
        if (common::IsRegularFile(local))
            return common::AbsoluteFileName(local);
    }
    const QFileInfo file(QDir(InstalledFolder(QStringLiteral("help"))).absoluteFilePath(page));
    return file.isFile() ? file.absoluteFilePath() : QString();
}

void ShowHelpPage(const QString& page)
{
    const QString path = FindHelpPage(page);
    if (path.isEmpty())
        return;
    // No shell and no command line: the desktop's own handler, which reports whether there is one.
    if (QDesktopServices::openUrl(PageUrl(path)))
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
