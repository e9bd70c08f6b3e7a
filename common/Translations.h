// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Translations built into the programs from their .ts files (":/translations/NAME.qm").
namespace common {

// Installs the built-in translation `name` (for example "dbtool_sk") for the running application;
// false when the program carries none of that name.
bool InstallTranslation(const QString& name);

// The Slovak texts of Qt's command-line parser: its headings, its own options and its errors.
bool InstallCommandLineTranslation();

// Whether the user's locale (LC_ALL, LC_MESSAGES or LANG) asks for Slovak.
bool SystemLocaleIsSlovak();

}  // namespace common
