// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FullDisk.h"

#include <QFile>
#include <QProcess>

#include <cerrno>

#include <sys/mount.h>

namespace testsupport {

namespace {

// Lowers only the soft limit and keeps the hard limit as getrlimit read it. A bytes value of 0
// lets no file grow at all.
void Limit(qint64 bytes)
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = static_cast<rlim_t>(bytes);
    setrlimit(RLIMIT_FSIZE, &limit);
}

}  // namespace

// Saves both the limit and the SIGXFSZ action before changing them, so the destructor can restore
// both. With the signal ignored, a write past the limit fails instead of ending the test process.
FileSizeLimit::FileSizeLimit(qint64 bytes)
{
    getrlimit(RLIMIT_FSIZE, &saved_);
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &savedAction_);
    Limit(bytes);
}

// Restores the saved limit first and then the earlier signal action.
FileSizeLimit::~FileSizeLimit()
{
    setrlimit(RLIMIT_FSIZE, &saved_);
    sigaction(SIGXFSZ, &savedAction_, nullptr);
}

void LimitFileSize(QProcess& process, qint64 bytes)
{
    // An ignored signal stays ignored across exec.
    process.setChildProcessModifier([bytes] {
        // Runs in the child between fork and exec. The ignored disposition carries into the
        // started program.
        std::signal(SIGXFSZ, SIG_IGN);
        Limit(bytes);
    });
}

void LimitFileSizeOnly(QProcess& process, qint64 bytes)
{
    process.setChildProcessModifier([bytes] {
        // The default disposition ends the child when it writes past the limit, unless the child
        // ignores the signal itself.
        std::signal(SIGXFSZ, SIG_DFL);
        Limit(bytes);
    });
}

// The folder is encoded to the system's bytes, as mount() needs.
SmallFileSystem::SmallFileSystem(const QString& folder, qint64 bytes) : folder_(QFile::encodeName(folder))
{
    const QByteArray options = "size=" + QByteArray::number(bytes);
    // mounted_ is true only when mount returns 0, and errno is read at once for Problem().
    mounted_ = mount("tmpfs", folder_.constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) == 0;
    if (!mounted_)
        problem_ =
            QStringLiteral("a small tmpfs cannot be mounted here (it needs root): %1").arg(qt_error_string(errno));
}

SmallFileSystem::~SmallFileSystem()
{
    // MNT_DETACH detaches at once even while files in it are still open.
    if (mounted_)
        umount2(folder_.constData(), MNT_DETACH);
}

}  // namespace testsupport
