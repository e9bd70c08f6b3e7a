// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SqliteFile.h"

#include "FileSystem.h"
#include "SqlFunctions.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

#include <sqlite3.h>

#include <atomic>

namespace common {

namespace {

// Another program may hold the file for a moment (a teacher's trainer left open); wait that long.
constexpr int kBusyTimeoutMs = 3000;
constexpr char kSqliteHeader[] = "SQLite format 3";  // with its terminating zero, the first 16 bytes
constexpr int kWriteVersionOffset = 18;              // the header's byte that is 2 in write-ahead mode
constexpr char kWriteAheadVersion = 2;
constexpr QLatin1String kJournalSuffix("-journal");  // SQLite's rollback journal beside the file

QString NextConnectionName(const QString& owner)
{
    static std::atomic<int> counter{0};
    return QStringLiteral("%1#%2").arg(owner).arg(++counter);
}

QString ModeOf(FileAccess access, const QString& path)
{
    const bool write = access == FileAccess::Write || access == FileAccess::Create
        || (access == FileAccess::AsAllowed && IsWritable(path));
    return write ? QStringLiteral("mode=rw") : QStringLiteral("mode=ro");
}

// A damaged page whose cells point outside it is refused as it is read, every time; unchecked, SQLite may
// read past the page and take whatever lies there for rows.
bool CheckPagesAsRead(const QSqlDatabase& db)
{
    QSqlQuery query(db);
    return query.exec(QStringLiteral("PRAGMA cell_size_check = ON"));
}

}  // namespace

SqliteFile::SqliteFile(const QString& path, FileAccess access, const QString& owner, FileWording wording,
                       const QString& shownPath)
    : path_(path),
      shownPath_(shownPath.isEmpty() ? path : shownPath),
      wording_(wording),
      connectionName_(NextConnectionName(owner))
{
    if (access != FileAccess::Create)
        CheckExistingDatabase();
    const bool waits = access != FileAccess::ReadWithoutWaiting;
    const QString mode = ModeOf(access, path);
    if (access != FileAccess::Create && mode == u"mode=ro" && waits)
        UndoInterruptedChange();
    // mode=rw and mode=ro never create a file, so a mistyped name cannot leave an empty database behind.
    // The file is reached by the name's own bytes, relative names by the current folder.
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
    db_.setDatabaseName(SqliteUri(path, mode));
    busyTimeoutMs_ = waits ? kBusyTimeoutMs : 0;
    db_.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs_));
    if (!db_.open() || !RegisterSqlFunctions(db_) || !ShutOffFileCode(db_) || !CheckPagesAsRead(db_)) {
        const QSqlError error = db_.lastError();
        Close();
        Fail(FileProblem::Kind::CannotOpen, {}, error);
    }
    try {
        if (access != FileAccess::Create)
            CheckReadable(waits);
    } catch (...) {
        Close();  // no destructor runs for an object whose constructor throws
        throw;
    }
}

SqliteFile::~SqliteFile()
{
    Close();
}

void SqliteFile::Close()
{
    db_.close();
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(connectionName_);
}

void SqliteFile::CheckExistingDatabase() const
{
    // By the name's own bytes: neither the name nor the current folder's need be UTF-8.
    if (!PathExists(path_))
        Fail(FileProblem::Kind::Missing, {}, QString());
    if (IsFolder(path_))
        Fail(FileProblem::Kind::Folder, {}, QString());
    // A pipe would keep us waiting for a writer that never comes.
    if (!IsRegularFile(path_))
        Fail(FileProblem::Kind::NotAFile, {}, QString());
    QFile file;
    QString reason;
    if (!OpenForReading(file, path_, &reason))
        Fail(FileProblem::Kind::Unreadable, {}, reason);
    // SQLite takes an empty file for an empty database; only a real database file is accepted.
    if (file.read(sizeof kSqliteHeader) != QByteArray(kSqliteHeader, sizeof kSqliteHeader))
        Fail(FileProblem::Kind::NotADatabase, {}, QString());
}

void SqliteFile::UndoInterruptedChange() const
{
    // A change cut off by a crash leaves its journal, which only a connection that may write plays
    // back; a reader alone would call the whole file unreadable. A short open for writing puts the
    // file as it was before the change, as the next writer would.
    if (!PathExists(path_ + kJournalSuffix) || !IsWritable(path_))
        return;
    const QString name = NextConnectionName(connectionName_ + QStringLiteral("-undo"));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(SqliteUri(path_, QStringLiteral("mode=rw")));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
        // What fails here is said by the read that follows.
        if (db.open() && ShutOffFileCode(db))
            QSqlQuery(db).exec(QStringLiteral("SELECT count(*) FROM sqlite_master"));
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

void SqliteFile::CheckReadable(bool busyFails)
{
    QSqlQuery query(db_);
    query.setForwardOnly(true);
    if (query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) && query.next())
        return;
    const QSqlError error = query.lastError();
    if (IsBusy(error)) {
        if (!busyFails)
            return;  // the reader waits for the file itself
        Fail(FileProblem::Kind::Busy, {}, error);
    }
    if (PathExists(path_ + kJournalSuffix))
        Fail(FileProblem::Kind::Interrupted, {}, ReasonOf(error));
    QFile file;
    QString reason;
    if (OpenForReading(file, path_, &reason) && file.seek(kWriteVersionOffset)) {
        char version = 0;
        if (file.getChar(&version) && version == kWriteAheadVersion)
            Fail(FileProblem::Kind::WriteAhead, {}, ReasonOf(error));
    }
    // Anything else is said by the reads of the callers, with the table they were reading.
}

void SqliteFile::Fail(FileProblem::Kind kind, const QString& table, const QString& reason) const
{
    throw DataError(wording_(FileProblem{kind, shownPath_, table, reason}));
}

void SqliteFile::Fail(FileProblem::Kind kind, const QString& table, const QSqlError& error) const
{
    Fail(IsBusy(error) ? FileProblem::Kind::Busy : kind, table, ReasonOf(error));
}

SqliteFile::NoBusyWait::NoBusyWait(SqliteFile& file) : file_(file)
{
    if (sqlite3* connection = HandleOf(file_.db_))
        sqlite3_busy_timeout(connection, 0);
}

SqliteFile::NoBusyWait::~NoBusyWait()
{
    if (sqlite3* connection = HandleOf(file_.db_))
        sqlite3_busy_timeout(connection, file_.busyTimeoutMs_);
}

QStringList SqliteFile::Names(const QString& type)
{
    QSqlQuery query(db_);
    query.setForwardOnly(true);
    QStringList names;
    if (query.prepare(QStringLiteral("SELECT name FROM sqlite_master WHERE type = ? AND name NOT LIKE 'sqlite\\_%' "
                                     "ESCAPE '\\' ORDER BY rowid"))) {
        query.addBindValue(type);
        if (query.exec()) {
            while (query.next())
                names << query.value(0).toString();
        }
    }
    // A read that stops on a damaged page is no end of the list.
    if (query.lastError().isValid())
        Fail(FileProblem::Kind::NotADatabase, {}, query.lastError());
    return names;
}

QStringList SqliteFile::Columns(const QString& table)
{
    QSqlQuery query(db_);
    query.setForwardOnly(true);
    QStringList columns;
    if (query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(Quoted(table)))) {
        while (query.next())
            columns << query.value(1).toString();
    }
    if (query.lastError().isValid())
        Fail(FileProblem::Kind::CannotRead, table, query.lastError());
    return columns;
}

qint64 SqliteFile::CountRows(const QString& table)
{
    QSqlQuery query(db_);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT count(*) FROM %1").arg(Quoted(table))) || !query.next())
        Fail(FileProblem::Kind::CannotCount, table, query.lastError());
    return query.value(0).toLongLong();
}

int SqliteFile::PragmaValue(const QString& pragma)
{
    QSqlQuery query(db_);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("PRAGMA %1").arg(pragma)) || !query.next())
        Fail(FileProblem::Kind::NotADatabase, {}, query.lastError());
    return query.value(0).toInt();
}

bool IsBusy(const QSqlError& error)
{
    // The driver gives SQLite's result code; the low byte is the primary one.
    bool number = false;
    const int code = error.nativeErrorCode().toInt(&number) & 0xff;
    return number && code == SQLITE_BUSY;
}

QString ReasonOf(const QSqlError& error)
{
    if (!error.databaseText().isEmpty())
        return error.databaseText();
    if (!error.driverText().isEmpty())
        return error.driverText();
    return QStringLiteral("unknown error");
}

QString Quoted(const QString& identifier)
{
    // Quoted by hand: the driver's own escaping splits names at dots.
    return u'"' + QString(identifier).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

QString FindName(const QStringList& names, const QString& wanted)
{
    for (const QString& name : names) {
        if (name.compare(wanted, Qt::CaseInsensitive) == 0)
            return name;
    }
    return {};
}

QString SlovakFileWording(const FileProblem& problem)
{
    using Kind = FileProblem::Kind;
    switch (problem.kind) {
    case Kind::Missing:
        return QStringLiteral("Súbor „%1“ neexistuje.").arg(problem.path);
    case Kind::Folder:
        return QStringLiteral("„%1“ je priečinok, nie súbor databázy.").arg(problem.path);
    case Kind::NotADatabase:
        if (problem.reason.isEmpty())
            return QStringLiteral("Súbor „%1“ nie je databáza.").arg(problem.path);
        return QStringLiteral("Súbor „%1“ nie je databáza: %2").arg(problem.path, problem.reason);
    case Kind::Busy:
        return QStringLiteral("Súbor „%1“ práve používa iný program.").arg(problem.path);
    case Kind::NotAFile:
        return QStringLiteral("„%1“ nie je obyčajný súbor (je to rúra alebo zariadenie), nie je to databáza.")
            .arg(problem.path);
    case Kind::Interrupted:
        return QStringLiteral(
                   "V súbore „%1“ ostala nedokončená zmena (napríklad po výpadku prúdu). Súbor nie je "
                   "stratený: zmena sa vráti späť, keď ho raz otvoríte tam, kde sa doň dá zapisovať.")
            .arg(problem.path);
    case Kind::WriteAhead:
        return QStringLiteral(
                   "Súbor „%1“ je databáza v režime WAL, ktorá sa nedá čítať tam, kde sa do nej nedá "
                   "zapisovať. Otvorte ho raz tam, kde sa doň dá zapisovať.")
            .arg(problem.path);
    case Kind::CannotOpen:
        if (problem.reason.isEmpty())
            return QStringLiteral("Súbor „%1“ sa nedá otvoriť.").arg(problem.path);
        return QStringLiteral("Súbor „%1“ sa nedá otvoriť: %2").arg(problem.path, problem.reason);
    case Kind::Unreadable:
    case Kind::CannotRead:
    case Kind::CannotCount:
        break;
    }
    return QStringLiteral("Súbor „%1“ sa nedá čítať: %2").arg(problem.path, problem.reason);
}

}  // namespace common
