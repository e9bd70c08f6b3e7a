// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "DataError.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>

// The one way the suite opens an SQLite file, for the programs' record sources and the database tool.
namespace common {

enum class FileAccess {
    Read,  // an existing database file, read only
    // Read only, for a reader that waits for a busy file itself, off the window's thread or not at all:
    // no busy wait, and a journal beside the file is left to the program that holds it.
    ReadWithoutWaiting,
    Write,      // an existing database file, for writing; never created
    AsAllowed,  // an existing database file, for writing where the system allows it, else read only
    Create,     // a new, empty file that becomes a database
};

// What went wrong with a file. Each program words it in its own language.
struct FileProblem {
    enum class Kind {
        Missing,
        Folder,
        Unreadable,    // the system would not let us read it (reason)
        NotADatabase,  // no SQLite header, or (with a reason) SQLite cannot read its schema
        CannotOpen,    // SQLite would not open it (reason)
        CannotRead,    // a table's columns cannot be read (table, reason)
        CannotCount,   // a table's rows cannot be counted (table, reason)
        Busy,          // another program holds the file locked for longer than we wait
        NotAFile,      // a pipe, device or socket, which would be waited on or read without end
        Interrupted,   // a change was cut off (a crash, a power cut) and cannot be undone here, read only
        WriteAhead,    // a file in write-ahead mode that cannot be read where it cannot be written
    };
    Kind kind;
    QString path;
    QString table;
    QString reason;  // SQLite's or the system's words; empty where there are none
};

// Makes the message for the user out of a problem.
using FileWording = QString (*)(const FileProblem& problem);

// The programs' words, in Slovak, for what went wrong with a file.
QString SlovakFileWording(const FileProblem& problem);

// One named connection to one SQLite file, closed and removed with the object. A file another
// program holds locked is retried for a moment; the suite's SQL functions are registered. Every
// failure throws DataError with the caller's wording.
class SqliteFile {
public:
    // `owner` begins the connection's name, which is unique in the process. Messages name the file
    // `shownPath`, the one the user asked for, where the file opened stands in for it; else `path`.
    SqliteFile(const QString& path, FileAccess access, const QString& owner, FileWording wording,
               const QString& shownPath = {});
    ~SqliteFile();
    SqliteFile(const SqliteFile&) = delete;
    SqliteFile& operator=(const SqliteFile&) = delete;

    QSqlDatabase& Db() { return db_; }

    // While it lives, a statement on the connection that finds the file held by another program fails at
    // once as busy instead of waiting for it: for writes on a window's thread, whose caller tries again by
    // itself, with pauses that keep the window going.
    class NoBusyWait {
    public:
        explicit NoBusyWait(SqliteFile& file);
        ~NoBusyWait();
        NoBusyWait(const NoBusyWait&) = delete;
        NoBusyWait& operator=(const NoBusyWait&) = delete;

    private:
        SqliteFile& file_;
    };

    // The file's name in messages.
    const QString& Path() const { return shownPath_; }

    // The names of the file's tables ("table") or saved queries ("view"), as the file spells them.
    QStringList Names(const QString& type);
    // The columns of a table, as the file spells them; generated columns are left out.
    QStringList Columns(const QString& table);
    qint64 CountRows(const QString& table);
    int PragmaValue(const QString& pragma);

    // Throws DataError with the caller's wording of the problem.
    [[noreturn]] void Fail(FileProblem::Kind kind, const QString& table, const QString& reason) const;
    // The same for a failed statement: a file held locked by another program is Busy, whatever `kind`.
    [[noreturn]] void Fail(FileProblem::Kind kind, const QString& table, const QSqlError& error) const;

private:
    void CheckExistingDatabase() const;
    void UndoInterruptedChange() const;
    void CheckReadable(bool busyFails);
    void Close();

    QString path_;
    QString shownPath_;
    FileWording wording_;
    QString connectionName_;
    QSqlDatabase db_;
    int busyTimeoutMs_ = 0;  // how long a statement waits for a file another program holds
};

// Whether a statement failed because another connection holds the file locked.
bool IsBusy(const QSqlError& error);

// SQLite's words for a failure, or the driver's where SQLite gave none.
QString ReasonOf(const QSqlError& error);

// An identifier taken from a file's own schema or from the program, quoted for SQL.
QString Quoted(const QString& identifier);

// The file's own spelling of a name, matched without regard to letter case; empty when it has none.
QString FindName(const QStringList& names, const QString& wanted);

}  // namespace common
