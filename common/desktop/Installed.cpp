#include "Installed.h"

#include <QCoreApplication>
#include <QDir>

namespace desktop {

QString InstalledFolder(const QString& name)
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/lexora/") + name);
}

}  // namespace desktop
