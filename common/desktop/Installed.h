// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace desktop {

// A folder the package installs beside the programs, "share/lexora/NAME" under the prefix; found from
// the program's own place, so that a build tree (build/bin, build/share) works the same way.
QString InstalledFolder(const QString& name);

}  // namespace desktop
