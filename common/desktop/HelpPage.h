// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLatin1String>
#include <QString>

namespace desktop {

// The help page that "Help" and "About" open: the table of contents of the help pages.
inline constexpr QLatin1String kHelpPage("index.htm");

// The help page to open: `page` in the current folder, where a school may put a page of its own, or
// else the installed help pages' copy; empty where there is neither.
QString FindHelpPage(const QString& page = kHelpPage);

// Opens the help page through the desktop's handler for HTML or, on a desktop without one, in the
// program's own help window. A page found nowhere is ignored.
void ShowHelpPage(const QString& page = kHelpPage);

}  // namespace desktop
