// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WriteFailure.h"

#include <QFileInfo>
#include <QSqlError>
#include <QStorageInfo>

#include <sqlite3.h>

#include <cerrno>

namespace common {

namespace {

// The driver gives SQLite's extended result code; its low byte is the primary one.
constexpr int kPrimaryCodeMask = 0xFF;

// The system's texts for the errors that have a reason of their own.
WriteFailure FromSystemText(const QString& systemText)
{
    const struct {
        int error;
        WriteFailure failure;
    } known[] = {
        {EACCES, WriteFailure::NoPermission},
        {EPERM, WriteFailure::NoPermission},
        {ENOSPC, WriteFailure::DiskFull},
        {EDQUOT, WriteFailure::DiskFull},
        {EROFS, WriteFailure::ReadOnlyFileSystem},
        {EISDIR, WriteFailure::FolderOfThatName},
        {EBUSY, WriteFailure::LockedByAnotherProgram},
        {ETXTBSY, WriteFailure::LockedByAnotherProgram},
        {EAGAIN, WriteFailure::LockedByAnotherProgram},
    };
    for (const auto& [error, failure] : known) {
        if (systemText.contains(qt_error_string(error), Qt::CaseInsensitive))
            return failure;
    }
    return WriteFailure::Other;
}

}  // namespace

QString WriteFailureText(WriteFailure failure, const QString& systemText)
{
    switch (failure) {
    case WriteFailure::NoPermission:
        return QStringLiteral("nemáte povolenie zapisovať do tohto súboru alebo priečinka");
    case WriteFailure::DiskFull:
        return QStringLiteral("disk je plný");
    case WriteFailure::ReadOnlyFileSystem:
        return QStringLiteral("disk alebo médium je určené iba na čítanie");
    case WriteFailure::FolderOfThatName:
        return QStringLiteral("na tom mieste je priečinok s rovnakým menom");
    case WriteFailure::LockedByAnotherProgram:
        return QStringLiteral("súbor práve používa iný program");
    case WriteFailure::Other:
        break;
    }
    return systemText;
}

QString FileWriteFailure(const QString& path, const QString& systemText)
{
    // Qt words a folder in the way in its own English, not the system's, so the path itself is asked.
    if (QFileInfo(path).isDir())
        return WriteFailureText(WriteFailure::FolderOfThatName, systemText);
    return WriteFailureText(FromSystemText(systemText), systemText);
}

QString DatabaseWriteFailure(const QString& path, const QSqlError& error)
{
    const QString systemText = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    bool numeric = false;
    const int code = error.nativeErrorCode().toInt(&numeric) & kPrimaryCodeMask;
    if (!numeric)
        return systemText;
    switch (code) {
    case SQLITE_PERM:
        return WriteFailureText(WriteFailure::NoPermission, systemText);
    // SQLITE_LOCKED comes from within our own connection, not from another program.
    case SQLITE_BUSY:
        return WriteFailureText(WriteFailure::LockedByAnotherProgram, systemText);
    case SQLITE_FULL:
        return WriteFailureText(WriteFailure::DiskFull, systemText);
    case SQLITE_READONLY:
        // SQLite says read-only both for a read-only medium and for a file the user may not write.
        return WriteFailureText(QStorageInfo(QFileInfo(path).absolutePath()).isReadOnly()
                                    ? WriteFailure::ReadOnlyFileSystem
                                    : WriteFailure::NoPermission,
                                systemText);
    default:
        return systemText;
    }
}

}  // namespace common
