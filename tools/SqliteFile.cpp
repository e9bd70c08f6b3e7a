#include "SqliteFile.h"

#include "common/DataControl.h"
#include "common/SqlFunctions.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>

#include <atomic>

namespace tools {

namespace {

// Another program may hold the file for a moment (a teacher's trainer left open); wait that long.
constexpr int kBusyTimeoutMs = 3000;
constexpr char kSqliteHeader[] = "SQLite format 3";  // with its terminating zero, the first 16 bytes

QString NextConnectionName()
{
    static std::atomic<int> counter{0};
    return QStringLiteral("wordfiles#%1").arg(++counter);
}

void CheckExistingDatabase(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        throw common::DataError(QStringLiteral("%1: no such file").arg(path));
    if (info.isDir())
        throw common::DataError(QStringLiteral("%1: is a folder, not a database file").arg(path));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw common::DataError(QStringLiteral("%1: cannot be read: %2").arg(path, file.errorString()));
    // SQLite takes an empty file for an empty database; only a real database file is accepted here.
    if (file.read(sizeof kSqliteHeader) != QByteArray(kSqliteHeader, sizeof kSqliteHeader))
        throw common::DataError(QStringLiteral("%1: is not an SQLite database").arg(path));
}

}  // namespace

SqliteFile::SqliteFile(const QString& path, Access access) : path_(path), connectionName_(NextConnectionName())
{
    if (access != Access::Create)
        CheckExistingDatabase(path);
    // mode=rw and mode=ro never create a file, so a mistyped name cannot leave an empty database behind.
    QUrl url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    url.setQuery(access == Access::Read ? QStringLiteral("mode=ro") : QStringLiteral("mode=rw"));
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
    db_.setDatabaseName(url.toString(QUrl::FullyEncoded));
    db_.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
    const bool opened = db_.open() && common::RegisterSqlFunctions(db_);
    if (!opened) {
        const QString reason = db_.lastError().databaseText();
        Close();
        Fail(QStringLiteral("cannot be opened: %1").arg(reason));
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

void SqliteFile::Fail(const QString& reason) const
{
    throw common::DataError(QStringLiteral("%1: %2").arg(path_, reason));
}

void SqliteFile::Rollback()
{
    db_.rollback();
    // After an I/O error SQLite may have given up the transaction itself and left its journal for the
    // next reader to play back; one read here puts the file right before the tool ends.
    QSqlQuery(db_).exec(QStringLiteral("SELECT count(*) FROM sqlite_master"));
}

void SqliteFile::Exec(const QString& sql, const QString& what)
{
    QSqlQuery query(db_);
    if (!query.exec(sql))
        Fail(QStringLiteral("%1: %2").arg(what, query.lastError().databaseText()));
}

int SqliteFile::PragmaValue(const QString& pragma)
{
    QSqlQuery query(db_);
    if (!query.exec(QStringLiteral("PRAGMA %1").arg(pragma)) || !query.next())
        Fail(QStringLiteral("is not a database: %1").arg(query.lastError().databaseText()));
    return query.value(0).toInt();
}

QStringList SqliteFile::Names(const QString& type)
{
    QSqlQuery query(db_);
    query.prepare(QStringLiteral(
        "SELECT name FROM sqlite_master WHERE type = ? AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY rowid"));
    query.addBindValue(type);
    if (!query.exec())
        Fail(QStringLiteral("is not a database: %1").arg(query.lastError().databaseText()));
    QStringList names;
    while (query.next())
        names << query.value(0).toString();
    return names;
}

QStringList SqliteFile::Columns(const QString& table)
{
    QSqlQuery query(db_);
    if (!query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(Quoted(table))))
        Fail(QStringLiteral("cannot read the table %1: %2").arg(table, query.lastError().databaseText()));
    QStringList columns;
    while (query.next())
        columns << query.value(1).toString();
    return columns;
}

qint64 SqliteFile::CountRows(const QString& table)
{
    QSqlQuery query(db_);
    if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(Quoted(table))) || !query.next())
        Fail(QStringLiteral("cannot count the rows of %1: %2").arg(table, query.lastError().databaseText()));
    return query.value(0).toLongLong();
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

}  // namespace tools
