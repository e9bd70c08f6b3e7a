// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SoundFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace trainer {

namespace {

constexpr qint64 kHeaderBytes = 12;

QString SoundExtension(const QString& name)
{
    const QString suffix = QFileInfo(name).suffix().toLower();
    static const QStringList allowed{QStringLiteral("wav"), QStringLiteral("mp3"), QStringLiteral("ogg"),
                                     QStringLiteral("flac")};
    return allowed.contains(suffix) ? suffix : QString();
}

// The file, when it is a regular file with a sound's extension.
QString ExistingFile(const QDir& base, const QString& name)
{
    const QFileInfo info(base, name);
    if (!info.isFile() || SoundExtension(info.fileName()).isEmpty() || SoundExtension(name).isEmpty())
        return {};
    return info.absoluteFilePath();
}

// Whether the file lies inside the folder once every symbolic link and ".." is followed.
bool IsInside(const QString& path, const QString& folder)
{
    const QString base = QDir(folder).canonicalPath();
    const QString file = QFileInfo(path).canonicalFilePath();
    return !base.isEmpty() && !file.isEmpty() && file.startsWith(base.endsWith(u'/') ? base : base + u'/');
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

QString FindAnywhere(const QString& stored, const QString& folder)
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

QString FindInFolder(const QString& stored, const QString& folder)
{
    const QString found = FindAnywhere(stored, folder);
    return IsInside(found, folder) ? found : QString();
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

bool HoldsSound(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(kHeaderBytes);
    const QString extension = SoundExtension(path);
    if (extension == u"wav")
        return (head.startsWith("RIFF") || head.startsWith("RF64")) && head.mid(8, 4) == "WAVE";
    if (extension == u"ogg")
        return head.startsWith("OggS");
    if (extension == u"flac")
        return head.startsWith("fLaC") || head.startsWith("ID3");
    if (extension == u"mp3") {
        // Tags first, or straight away an MPEG audio frame's eleven set sync bits.
        return head.startsWith("ID3")
            || (head.size() >= 2 && static_cast<unsigned char>(head[0]) == 0xFF
                && (static_cast<unsigned char>(head[1]) & 0xE0) == 0xE0);
    }
    return false;
}

}  // namespace trainer
