// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace solver {

enum class RegistryRoot { LocalMachine };

// Reads one value of the Windows registry into KeyVal, opening the key with read access only. False, with
// KeyVal empty, when the key or value cannot be read, which is always so where there is no registry, as on
// the systems this suite is built for.
bool GetKeyValue(RegistryRoot KeyRoot, const QString& KeyName, const QString& SubKeyRef, QString& KeyVal);

}  // namespace solver
