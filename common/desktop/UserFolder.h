// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace desktop {

// The per-user folder of the suite, "Lexora" in the XDG data folder (~/.local/share/Lexora): the three
// programs started from the menu keep their files there, as they keep them in the current folder when
// started from a terminal.
QString UserFolder();

// Makes `folder` the current folder, creating it first, when it does not exist yet, as a copy of
// `samples` (the sample files the package installs). A folder that exists is left as it is, so a file
// the user has there is never overwritten. Returns an empty text, or what went wrong (the current
// folder then stays as it was).
QString EnterUserFolder(const QString& folder, const QString& samples);

}  // namespace desktop
