// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Installed.h"

#include <QCoreApplication>
#include <QDir>

namespace desktop {

QString InstalledFolder(const QString& name)
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/lexora/") + name);
}

}  // namespace desktop
