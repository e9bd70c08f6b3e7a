// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "UserFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QStandardPaths>

namespace desktop {

namespace {

// Copies every file and folder below `from` into `to`, which exists; returns what failed, or empty.
QString CopyTree(const QString& from, const QString& to)
{
    const QDir source(from);
    QDirIterator entries(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QFileInfo entry(entries.next());
        const QString target = to + u'/' + source.relativeFilePath(entry.filePath());
        if (entry.isDir()) {
            if (!QDir().mkpath(target))
                return QStringLiteral("priečinok %1 sa nedá vytvoriť").arg(target);
        } else if (!QFile::copy(entry.filePath(), target)) {
            return QStringLiteral("súbor %1 sa nedá skopírovať do %2").arg(entry.filePath(), target);
        } else {
            // Installed samples are read-only; the user's copies are theirs to change.
            QFile::setPermissions(target, QFile::permissions(target) | QFile::WriteOwner | QFile::ReadOwner);
        }
    }
    return {};
}

QString MakeFolder(const QString& folder, const QString& samples)
{
    const QFileInfo info(folder);
    if (!QDir().mkpath(info.path()))
        return QStringLiteral("priečinok %1 sa nedá vytvoriť").arg(info.path());
    // Filled under another name and renamed at the end, so that a start cut short leaves no half-filled
    // folder that would then be taken as the user's own.
    QDir partial(info.path() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".partial"));
    if (partial.exists() && !partial.removeRecursively())
        return QStringLiteral("priečinok %1 sa nedá vymazať").arg(partial.path());
    if (!QDir().mkpath(partial.path()))
        return QStringLiteral("priečinok %1 sa nedá vytvoriť").arg(partial.path());
    QString problem = QFileInfo(samples).isDir() ? CopyTree(samples, partial.path()) : QString();
    if (problem.isEmpty() && !QDir().rename(partial.path(), folder))
        problem = QStringLiteral("priečinok %1 sa nedá premenovať na %2").arg(partial.path(), folder);
    if (!problem.isEmpty())
        partial.removeRecursively();
    return problem;
}

}  // namespace

QString UserFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Lexora");
}

QString EnterUserFolder(const QString& folder, const QString& samples)
{
    if (!QFileInfo(folder).isDir()) {
        if (QString problem = MakeFolder(folder, samples); !problem.isEmpty())
            return problem;
    }
    if (!QDir::setCurrent(folder))
        return QStringLiteral("do priečinka %1 sa nedá prejsť").arg(folder);
    return {};
}

}  // namespace desktop
