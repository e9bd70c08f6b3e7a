#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// One named connection to one SQLite file for the length of one operation of the database tool.
namespace tools {

enum class Access {
    Read,    // an existing database file, opened read-only
    Write,   // an existing database file, opened for writing; never created
    Create,  // a new, empty file that becomes a database
};

class SqliteFile {
public:
    // Throws common::DataError naming the file when it is missing, not a database or cannot be opened.
    SqliteFile(const QString& path, Access access);
    ~SqliteFile();
    SqliteFile(const SqliteFile&) = delete;
    SqliteFile& operator=(const SqliteFile&) = delete;

    QSqlDatabase& Db() { return db_; }
    const QString& Path() const { return path_; }

    // Undoes the open transaction, so that the file is as it was before it.
    void Rollback();
    // Runs a statement of the program's own; throws DataError with `what` and SQLite's reason.
    void Exec(const QString& sql, const QString& what);
    int PragmaValue(const QString& pragma);
    QStringList Names(const QString& type);  // "table" or "view", as the file spells them
    QStringList Columns(const QString& table);
    qint64 CountRows(const QString& table);

    // A failure of this file, with the file's name in front of the reason.
    [[noreturn]] void Fail(const QString& reason) const;

private:
    void Close();

    QString path_;
    QString connectionName_;
    QSqlDatabase db_;
};

// An identifier taken from a file's own schema or from the program, quoted for SQL.
QString Quoted(const QString& identifier);

// The file's own spelling of a name, matched without regard to letter case; empty when it has none.
QString FindName(const QStringList& names, const QString& wanted);

}  // namespace tools
