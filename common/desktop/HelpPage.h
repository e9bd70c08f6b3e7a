// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLatin1String>
#include <QString>

class QWidget;

namespace desktop {

// The help page that "Help" and "About" open: the table of contents of the help pages.
inline constexpr QLatin1String kHelpPage("index.htm");

// The help page to open: `page` in the current folder, where a school may put a page of its own, else
// the school's own contents there, else the installed help pages' copy; empty where there is none.
QString FindHelpPage(const QString& page = kHelpPage);

// Opens the help page through the desktop's handler for HTML or, on a desktop without one, in the
// program's own help window. A page found nowhere is ignored.
void ShowHelpPage(const QString& page = kHelpPage);

// The help page of `window`, a tool window whose owner's help key (F1) works in it too: that key then
// opens this page. Every page links to the table of contents.
void SetHelpPage(QWidget* window, const QString& page);

// Opens the help page of the active window, or `fallback` where it has none.
void ShowActiveWindowsHelp(const QString& fallback);

}  // namespace desktop
