// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NativeFiles.h"

#include "common/FileSystem.h"

#include <QFile>

#include <algorithm>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace testsupport {

QByteArray NativePath(const QString& folder, const QByteArray& name)
{
    // QFile::encodeName turns the folder into the system's bytes, while the name is appended
    // untouched, so it may hold bytes that are not valid in the local encoding.
    return QFile::encodeName(folder) + '/' + name;
}

bool WriteNative(const QByteArray& path, const QByteArray& content, mode_t mode)
{
    // O_TRUNC empties an existing file; the mode only applies when the file is created.
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, content.constData(), static_cast<size_t>(content.size())) == content.size();
    // The descriptor is closed even after a short write, and a failed close also makes the result
    // false.
    return ::close(fd) == 0 && written;
}

QByteArray ReadNative(const QByteArray& path)
{
    QFile file;
    QString reason;
    if (!common::OpenForReading(file, common::DecodeFileName(path), &reason))
        return QByteArrayLiteral("<unreadable>");
    const QByteArray content = file.readAll();
    return file.error() == QFileDevice::NoError ? content : QByteArrayLiteral("<unreadable>");
}

QList<QByteArray> NativeEntries(const QByteArray& folder)
{
    QList<QByteArray> names;
    // A folder that cannot be opened gives an empty list; sorting by bytes makes the order
    // independent of the order readdir returns.
    if (DIR* listing = ::opendir(folder.constData())) {
        while (const dirent* entry = ::readdir(listing)) {
            const QByteArray name(entry->d_name);
            if (name != "." && name != "..")
                names << name;
        }
        ::closedir(listing);
    }
    std::sort(names.begin(), names.end());
    return names;
}

namespace {

// Removes what the folder holds, folders in it too, by the system's names.
void RemoveContents(const QByteArray& folder)
{
    for (const QByteArray& name : NativeEntries(folder)) {
        const QByteArray entry = folder + '/' + name;
        struct stat status {};
        // lstat keeps a link to a folder from being followed: the link itself is unlinked, not the
        // folder it points to.
        if (::lstat(entry.constData(), &status) == 0 && S_ISDIR(status.st_mode)) {
            RemoveContents(entry);
            ::rmdir(entry.constData());
        } else {
            ::unlink(entry.constData());
        }
    }
}

}  // namespace

// Only the contents are removed here; the emptied folder itself is left to QTemporaryDir's
// destructor, which runs afterwards.
TemporaryFolder::~TemporaryFolder()
{
    // Qt skips names it cannot decode, and would leave the folder behind.
    RemoveContents(QFile::encodeName(path()));
}

}  // namespace testsupport
