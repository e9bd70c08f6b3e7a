// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Translations.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace common {

bool InstallTranslation(const QString& name)
{
    // Parented to the application, a loaded translator lives until the application ends; one that
    // fails to load or install is deleted here.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral(":/translations/%1.qm").arg(name))
        || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    return true;
}

bool InstallCommandLineTranslation()
{
    return InstallTranslation(QStringLiteral("commandline_sk"));
}

bool SystemLocaleIsSlovak()
{
    // Only the locale's language is compared, so any country of Slovak counts.
    return QLocale::system().language() == QLocale::Slovak;
}

}  // namespace common
