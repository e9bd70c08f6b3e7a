// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LessonPassword.h"

#include "RowRules.h"
#include "WordFileAccess.h"
#include "WordFiles.h"

#include "common/DataError.h"
#include "common/PasswordHash.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>

#include <optional>

namespace files {

using common::FileAccess;
using common::SqliteFile;

namespace {

QString Table()
{
    return QString::fromLatin1(kLessonPasswordTable);
}

// The message is prefixed with the file's path, as in "path: reason".
[[noreturn]] void Fail(const SqliteFile& file, const QString& reason)
{
    throw common::DataError(QStringLiteral("%1: %2").arg(file.Path(), reason));
}

// A busy database is handed to the file's Busy problem first; any other error puts its reason into
// a DataError that names the file.
[[noreturn]] void FailStatement(const SqliteFile& file, const QSqlError& error)
{
    if (common::IsBusy(error))
        file.Fail(common::FileProblem::Kind::Busy, {}, error);
    Fail(file,
         QCoreApplication::translate("files", "the lesson's password cannot be written: %1")
             .arg(common::ReasonOf(error)));
}

// The file's own spelling of the password table; empty when the lesson has no password.
QString FindTable(SqliteFile& file)
{
    return common::FindName(file.Names(QStringLiteral("table")), Table());
}

// The stored hash, or nothing when it cannot be checked.
std::optional<common::PasswordHash> ReadUsable(SqliteFile& file, const QString& table)
{
    QSqlQuery query(file.Db());
    // The rows are read once, in order, so the query needs no backward scrolling.
    query.setForwardOnly(true);
    // The table name comes from the file, so it is quoted before it goes into the statement.
    if (!query.exec(QStringLiteral("SELECT Algorithm, Rounds, Salt, Hash FROM %1").arg(common::Quoted(table))))
        file.Fail(common::FileProblem::Kind::CannotRead, table, query.lastError());
    common::PasswordHash stored;
    int rows = 0;
    bool isNumber = false;
    // Every row is read and the last one kept; the count lets a table with no rows or with several
    // be rejected below, instead of one row being picked.
    while (query.next()) {
        ++rows;
        stored.algorithm = query.value(0).toString();
        // Only the last row's Rounds sets the flag; a value that is not an integer, such as the
        // text "many", leaves it false.
        stored.rounds = query.value(1).toInt(&isNumber);
        stored.salt = query.value(2).toByteArray();
        stored.hash = query.value(3).toByteArray();
    }
    // A read failure part way through ends next() just as the end of the rows does, so the error
    // is checked after the loop.
    if (query.lastError().isValid())
        file.Fail(common::FileProblem::Kind::CannotRead, table, query.lastError());
    // Rounds above kLessonPasswordMaxRounds, for example 200000, make the hash unusable, and it is
    // reported as damaged.
    if (rows != 1 || !isNumber || !common::IsUsable(stored, kLessonPasswordMaxRounds))
        return std::nullopt;
    return stored;
}

common::PasswordHash ReadStored(SqliteFile& file, const QString& table)
{
    const std::optional<common::PasswordHash> stored = ReadUsable(file, table);
    // Throwing here, rather than returning false, keeps a damaged table from ever yielding a match
    // in LessonPasswordMatches.
    if (!stored) {
        Fail(file,
             QCoreApplication::translate("files",
                                         "the lesson's password is damaged and unlocks nothing; "
                                         "set a new one or remove it"));
    }
    return *stored;
}

// Opens a lesson for writing its password: a file with the word-pair table, checked first.
SqliteFile OpenLesson(const QString& path)
{
    // The file's kind is checked before it is opened for writing, so a hangman file is refused
    // with its own message.
    if (!rows::HoldsWordPairs(RowKind(path)))
        throw common::DataError(
            QCoreApplication::translate("files", "%1: is no lesson; only a file of word pairs takes a password")
                .arg(path));
    return OpenWordFile(path, FileAccess::Write);
}

// Runs the statements in one transaction: all of them are stored, or none.
void Write(SqliteFile& file, const QStringList& statements, const QList<QVariantList>& values)
{
    if (!file.Db().transaction())
        FailStatement(file, file.Db().lastError());
    for (qsizetype i = 0; i < statements.size(); ++i) {
        QSqlQuery query(file.Db());
        bool done = query.prepare(statements.at(i));
        // The values list needs one entry per statement, even when that entry is empty; binding
        // stops once prepare has failed.
        for (int v = 0; done && v < values.at(i).size(); ++v)
            query.bindValue(v, values.at(i).at(v));
        if (!done || !query.exec()) {
            const QSqlError error = query.lastError();
            file.Db().rollback();
            FailStatement(file, error);
        }
    }
    if (!file.Db().commit()) {
        // The commit error is copied before the rollback, which could replace the database's last
        // error.
        const QSqlError error = file.Db().lastError();
        file.Db().rollback();
        FailStatement(file, error);
    }
}

}  // namespace

bool HasLessonPassword(const QString& path)
{
    // Read access is enough: the check only looks for the table's name.
    SqliteFile file = OpenWordFile(path, FileAccess::Read);
    return !FindTable(file).isEmpty();
}

bool LessonPasswordIsDamaged(const QString& path)
{
    SqliteFile file = OpenWordFile(path, FileAccess::Read);
    const QString table = FindTable(file);
    // A table that is present but whose stored hash ReadUsable rejects counts as damaged.
    return !table.isEmpty() && !ReadUsable(file, table);
}

bool LessonPasswordMatches(const QString& path, const QString& typed)
{
    SqliteFile file = OpenWordFile(path, FileAccess::Read);
    const QString table = FindTable(file);
    if (table.isEmpty())
        return false;
    return common::PasswordMatches(typed, ReadStored(file, table));
}

void SetLessonPassword(const QString& path, const QString& password)
{
    // An empty password is refused before the file is opened.
    if (password.isEmpty())
        throw common::DataError(QCoreApplication::translate("files", "the password must not be empty"));
    SqliteFile file = OpenLesson(path);
    // The new hash uses kLessonPasswordRounds, which is below the kLessonPasswordMaxRounds limit,
    // so ReadUsable accepts it later.
    const common::PasswordHash made = common::HashPassword(password, kLessonPasswordRounds);
    const QString table = common::Quoted(Table());
    // Dropping and recreating the table clears any earlier row, damaged ones included, so the file
    // ends with exactly one row; because all three statements share one transaction, a failure
    // leaves the old password in place.
    Write(file,
          {QStringLiteral("DROP TABLE IF EXISTS %1").arg(table),
           QStringLiteral("CREATE TABLE %1 (Algorithm TEXT NOT NULL, Rounds INTEGER NOT NULL, Salt BLOB NOT NULL, "
                          "Hash BLOB NOT NULL)")
               .arg(table),
           QStringLiteral("INSERT INTO %1 (Algorithm, Rounds, Salt, Hash) VALUES (?, ?, ?, ?)").arg(table)},
          {{}, {}, {made.algorithm, made.rounds, made.salt, made.hash}});
}

void RemoveLessonPassword(const QString& path)
{
    // This opens the word file directly, without the word-pair check of OpenLesson, so a password
    // can be removed from any word file.
    SqliteFile file = OpenWordFile(path, FileAccess::Write);
    const QString table = FindTable(file);
    // With no table there is nothing to remove, and no transaction is started.
    if (table.isEmpty())
        return;
    Write(file, {QStringLiteral("DROP TABLE %1").arg(common::Quoted(table))}, {{}});
}

}  // namespace files
