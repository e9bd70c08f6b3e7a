// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QSqlError;

// Why a write failed, in the words the user is shown: the common reasons in Slovak, the system's own
// text for the rest. Every message that reports a failed write takes its reason from here.
namespace common {

enum class WriteFailure {
    NoPermission,
    DiskFull,
    ReadOnlyFileSystem,
    FolderOfThatName,
    LockedByAnotherProgram,
    Other,
};

// The reason as the user reads it; `systemText` stands for Other.
QString WriteFailureText(WriteFailure failure, const QString& systemText);

// A file that could not be written at `path`, given the system's text (a QFileDevice's errorString()).
QString FileWriteFailure(const QString& path, const QString& systemText);

// A write to the SQLite file at `path` that failed with `error`.
QString DatabaseWriteFailure(const QString& path, const QSqlError& error);

}  // namespace common
