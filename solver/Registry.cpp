// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Registry.h"

namespace solver {

// This system has no registry: every value is unreadable.
bool GetKeyValue(RegistryRoot, const QString&, const QString&, QString& KeyVal)
{
    KeyVal.clear();
    return false;
}

}  // namespace solver
