// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "OrdinaryUser.h"

#include <QFile>
#include <QtGlobal>

#include <cerrno>
#include <cstring>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace testsupport {

namespace {

// The traditional ids of "nobody" and "nogroup", where the system names no such user.
constexpr uid_t kNobody = 65534;
constexpr gid_t kNoGroup = 65534;

QString SystemProblem(const char* step)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(step), QString::fromLocal8Bit(std::strerror(errno)));
}

}  // namespace

OrdinaryUser::OrdinaryUser(const QString& folder) : folder_(folder)
{
    if (::geteuid() != 0)
        return;
    const passwd* nobody = ::getpwnam("nobody");
    const uid_t uid = nobody ? nobody->pw_uid : kNobody;
    const gid_t gid = nobody ? nobody->pw_gid : kNoGroup;
    const QByteArray path = QFile::encodeName(folder_);
    struct stat info {};
    if (::stat(path.constData(), &info) != 0) {
        problem_ = SystemProblem("stat");
        return;
    }
    folderMode_ = info.st_mode & 07777;
    if (::chmod(path.constData(), 0777) != 0) {
        problem_ = SystemProblem("chmod");
        return;
    }
    // The group first: once the user is dropped, the group can no longer change.
    if (::setresgid(gid, gid, 0) != 0 || ::setresuid(uid, uid, 0) != 0) {
        problem_ = SystemProblem("setresuid");
        ::setresgid(0, 0, 0);
        ::chmod(path.constData(), folderMode_);
        return;
    }
    dropped_ = true;
    qInfo("running as root: this case runs as user %u", static_cast<unsigned>(uid));
}

OrdinaryUser::~OrdinaryUser()
{
    if (!dropped_)
        return;
    // Every later test would run without root's rights and prove nothing: stop here instead.
    if (::setresuid(0, 0, 0) != 0 || ::setresgid(0, 0, 0) != 0)
        qFatal("cannot return to root: %s", std::strerror(errno));
    if (::chmod(QFile::encodeName(folder_).constData(), folderMode_) != 0)
        qFatal("cannot restore the mode of %s: %s", qPrintable(folder_), std::strerror(errno));
}

}  // namespace testsupport
