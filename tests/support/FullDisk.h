// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QtGlobal>

#include <csignal>

#include <sys/resource.h>

class QProcess;

// Full disks for tests, faked where any user can and real where the test may mount one.
namespace testsupport {

// Lets no file of this process grow past `bytes` while it lives, as a full disk would: a write past
// that fails with EFBIG ("File too large") instead of ending the process with SIGXFSZ.
class FileSizeLimit {
public:
    explicit FileSizeLimit(qint64 bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    struct sigaction savedAction_ {};
};

// Starts a child process under the same limit, set between its fork and its exec.
void LimitFileSize(QProcess& process, qint64 bytes);
// The same limit with the signal left as the system sets it, which ends a program that does not ignore
// it itself.
void LimitFileSizeOnly(QProcess& process, qint64 bytes);

// A small real file system (tmpfs) mounted on an empty folder while it lives, for the system's own
// "No space left on device". Mounting needs root; without it IsMounted() is false and Problem() says why.
class SmallFileSystem {
public:
    SmallFileSystem(const QString& folder, qint64 bytes);
    ~SmallFileSystem();
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool IsMounted() const { return mounted_; }
    const QString& Problem() const { return problem_; }

private:
    QByteArray folder_;
    bool mounted_ = false;
    QString problem_;
};

}  // namespace testsupport
