// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SoundFile.h"

#include <QDir>
#include <QFileInfo>

namespace trainer {

namespace {

QString ExistingFile(const QDir& base, const QString& name)
{
    const QFileInfo info(base, name);
    return info.isFile() ? info.absoluteFilePath() : QString();
}

// The entry of `folder` named `part`, spelled as given if there is one, else in any letter case (the
// first in name order when several differ only by case).
QString FindEntry(const QDir& folder, const QString& part, QDir::Filters kind)
{
    if (QFileInfo(folder, part).exists())
        return part;
    const QStringList entries = folder.entryList(kind | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& entry : entries) {
        if (entry.compare(part, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return {};
}

QString FindIgnoringCase(const QString& path, const QString& base)
{
    QDir folder(QDir::isAbsolutePath(path) ? QDir::rootPath() : base);
    const QStringList parts = path.split(u'/', Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return {};
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        const QString entry = FindEntry(folder, parts[i], QDir::Dirs);
        if (entry.isEmpty() || !folder.cd(entry))
            return {};
    }
    const QString name = FindEntry(folder, parts.constLast(), QDir::Files);
    return name.isEmpty() ? QString() : ExistingFile(folder, name);
}

QString FindInFolder(const QString& stored, const QString& folder)
{
    const QDir base(folder);
    if (QString found = ExistingFile(base, stored); !found.isEmpty())
        return found;
    const QString slashed = QString(stored).replace(u'\\', u'/');
    if (slashed != stored) {
        if (QString found = ExistingFile(base, slashed); !found.isEmpty())
            return found;
    }
    return FindIgnoringCase(slashed, folder);
}

}  // namespace

QString FindSoundFile(const QString& stored, const QStringList& folders)
{
    if (stored.isEmpty())
        return {};
    for (const QString& folder : folders) {
        if (folder.isEmpty())
            continue;  // no such folder, not the current one
        if (QString found = FindInFolder(stored, folder); !found.isEmpty())
            return found;
    }
    return {};
}

}  // namespace trainer
