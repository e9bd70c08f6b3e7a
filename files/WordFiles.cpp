// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WordFiles.h"
#include "FileText.h"

#include "RowRules.h"
#include "WordFileAccess.h"

#include "common/DataError.h"
#include "common/FileSystem.h"
#include "common/SqliteFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

namespace files {

namespace schema = common::schema;

using common::FileAccess;
using common::FindName;
using common::Quoted;
using common::SqliteFile;

namespace {

// The database tool's words for what went wrong with a file.
QString EnglishWording(const common::FileProblem& problem)
{
    using Kind = common::FileProblem::Kind;
    const auto said = [&](const QString& what) { return FileText::tr("%1: %2").arg(problem.path, what); };
    switch (problem.kind) {
    case Kind::Missing:
        return said(FileText::tr("no such file"));
    case Kind::Folder:
        return said(FileText::tr("is a folder, not a database file"));
    case Kind::Unreadable:
        return said(FileText::tr("cannot be read: %1").arg(problem.reason));
    case Kind::NotADatabase:
        if (problem.reason.isEmpty())
            return said(FileText::tr("is not an SQLite database"));
        return said(FileText::tr("is not a database: %1").arg(problem.reason));
    case Kind::CannotOpen:
        return said(FileText::tr("cannot be opened: %1").arg(problem.reason));
    case Kind::CannotRead:
        return said(FileText::tr("cannot read the table %1: %2").arg(problem.table, problem.reason));
    case Kind::CannotCount:
        return said(FileText::tr("cannot count the rows of %1: %2").arg(problem.table, problem.reason));
    case Kind::Busy:
        return said(FileText::tr("is in use by another program; try again when it has let the file go"));
    case Kind::NotAFile:
        return said(FileText::tr("is not a regular file (a pipe or a device), so no database file"));
    case Kind::Interrupted:
        return said(
            FileText::tr("holds a change that was cut off (by a crash or a power cut); the file is not "
                         "lost: the change is undone when it is opened once where it can be written"));
    case Kind::WriteAhead:
        return said(
            FileText::tr("is a database in write-ahead (WAL) mode, which cannot be read where it cannot "
                         "be written; open it once where it can be written"));
    }
    return said(problem.reason);
}

// A failure of the file, with the file's name in front of the reason.
[[noreturn]] void Fail(const SqliteFile& file, const QString& reason)
{
    throw common::DataError(FileText::tr("%1: %2").arg(file.Path(), reason));
}

// A failed statement: `what` went wrong, for SQLite's reason; a file another program holds is said so.
[[noreturn]] void Fail(const SqliteFile& file, const QString& what, const QSqlError& error)
{
    if (common::IsBusy(error))
        file.Fail(common::FileProblem::Kind::Busy, {}, error);
    Fail(file, FileText::tr("%1: %2").arg(what, common::ReasonOf(error)));
}

SqliteFile Open(const QString& path, FileAccess access, const QString& shownPath = {})
{
    return SqliteFile(path, access, QStringLiteral("wordfiles"), &EnglishWording, shownPath);
}

// Undoes the open transaction, so that the file is as it was before it.
void Rollback(SqliteFile& file)
{
    file.Db().rollback();
    // After an I/O error SQLite may have given up the transaction itself and left its journal for the
    // next reader to play back; one read here puts the file right before the tool ends.
    QSqlQuery(file.Db()).exec(QStringLiteral("SELECT count(*) FROM sqlite_master"));
}

// Runs a statement of the tool's own; a failure names `what` went wrong and SQLite's reason.
void Exec(SqliteFile& file, const QString& sql, const QString& what)
{
    QSqlQuery query(file.Db());
    if (!query.exec(sql))
        Fail(file, what, query.lastError());
}

// SQLite counts a table's rows from its pages without reading them: a file whose rows cannot be read
// would still show its full counts, so its pages are checked first. A write into a damaged file could
// spread the damage, so writes into an existing file check it first too.
void CheckIntact(SqliteFile& file)
{
    QSqlQuery query(file.Db());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("PRAGMA quick_check(1)")) || !query.next())
        file.Fail(common::FileProblem::Kind::NotADatabase, {}, query.lastError());
    if (const QString verdict = query.value(0).toString(); verdict != u"ok")
        Fail(file, FileText::tr("is damaged: %1").arg(verdict.section(u'\n', -1)));
}

constexpr int kWorkFileMarks = 6;              // the XXXXXX of a work file's name
constexpr QLatin1String kJournal("-journal");  // SQLite's journal is the file's name with this added

constexpr int kFirstKind = static_cast<int>(FileKind::Vocabulary);
constexpr int kLastKind = static_cast<int>(FileKind::Postcodes);

// The table a file's rows go to, with its columns in row order, all spelled as the file spells them.
struct Layout {
    FileKind rowKind = FileKind::Vocabulary;
    QString table;
    QStringList columns;
};

bool IsOurs(SqliteFile& file)
{
    return file.PragmaValue(QStringLiteral("application_id")) == schema::kApplicationId;
}

FileKind OwnKind(SqliteFile& file)
{
    if (!IsOurs(file))
        return FileKind::Foreign;
    const int kind = file.PragmaValue(QStringLiteral("user_version"));
    return kind >= kFirstKind && kind <= kLastKind ? static_cast<FileKind>(kind) : FileKind::Foreign;
}

QString TableOf(FileKind rowKind)
{
    return QString::fromLatin1(rows::HoldsWordPairs(rowKind) ? schema::kWordPairTable : schema::kHangmanTable);
}

Layout FindLayout(SqliteFile& file)
{
    const QStringList tables = file.Names(QStringLiteral("table"));
    FileKind rowKind = OwnKind(file);
    // A foreign file is read by its tables; the word-pair table wins when it has both.
    if (rowKind == FileKind::Foreign) {
        if (!FindName(tables, TableOf(FileKind::Vocabulary)).isEmpty())
            rowKind = FileKind::Vocabulary;
        else if (!FindName(tables, TableOf(FileKind::Hangman)).isEmpty())
            rowKind = FileKind::Hangman;
        else
            Fail(file,
                 FileText::tr("has neither the table %1 nor %2").arg(schema::kWordPairTable, schema::kHangmanTable));
    }
    Layout layout{rowKind, FindName(tables, TableOf(rowKind)), {}};
    if (layout.table.isEmpty())
        Fail(file, FileText::tr("has no table %1").arg(TableOf(rowKind)));
    const QStringList columns = file.Columns(layout.table);
    for (const QString& wanted : rows::StoredColumns(rowKind)) {
        const QString column = FindName(columns, wanted);
        if (column.isEmpty())
            Fail(file, FileText::tr("the table %1 has no column \"%2\"").arg(layout.table, wanted));
        layout.columns << column;
    }
    return layout;
}

void CheckRows(FileKind kind, const QList<QVariantList>& rows)
{
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (const QString problem = rows::Problem(kind, rows.at(i)); !problem.isEmpty())
            throw common::DataError(FileText::tr("row %1: %2").arg(i + 1).arg(problem));
    }
}

QString ColumnList(const QStringList& columns)
{
    QStringList quoted;
    for (const QString& column : columns)
        quoted << Quoted(column);
    return quoted.join(QStringLiteral(", "));
}

void InsertRows(SqliteFile& file, const Layout& layout, const QList<QVariantList>& rows)
{
    const QStringList marks(layout.columns.size(), QStringLiteral("?"));
    QSqlQuery insert(file.Db());
    if (!insert.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(Quoted(layout.table), ColumnList(layout.columns), marks.join(QStringLiteral(", "))))) {
        Fail(file, FileText::tr("cannot be written"), insert.lastError());
    }
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QVariantList values = rows::Stored(layout.rowKind, rows.at(i));
        for (qsizetype column = 0; column < values.size(); ++column)
            insert.bindValue(static_cast<int>(column), values.at(column));
        if (!insert.exec())
            Fail(file, FileText::tr("row %1 cannot be stored").arg(i + 1), insert.lastError());
    }
}

// Runs `work` in one transaction: everything it writes is stored, or nothing when it throws.
template <typename Work>
void InTransaction(SqliteFile& file, Work work)
{
    if (!file.Db().transaction())
        Fail(file, FileText::tr("cannot be written"), file.Db().lastError());
    try {
        work();
    } catch (...) {
        Rollback(file);
        throw;
    }
    if (!file.Db().commit()) {
        const QSqlError error = file.Db().lastError();
        Rollback(file);
        Fail(file, FileText::tr("cannot be written"), error);
    }
}

// The upgrade makes the table anew from its two texts: anything else on it would be lost.
void CheckUpgradable(SqliteFile& file)
{
    // Runs `check` on each row that the query lists for the word-pair table.
    const auto each = [&](const char* sql, const auto& check) {
        QSqlQuery query(file.Db());
        query.setForwardOnly(true);
        if (query.prepare(QLatin1String(sql))) {
            query.addBindValue(QLatin1String(schema::kWordPairTable));
            if (query.exec()) {
                while (query.next())
                    check(query.value(0).toString(), query.value(1).toString());
            }
        }
        if (query.lastError().isValid())
            file.Fail(common::FileProblem::Kind::CannotRead, QLatin1String(schema::kWordPairTable), query.lastError());
    };
    const auto refuse = [&](const char* what, const QString& name) {
        Fail(file,
             FileText::tr("the table %1 has a %2 of its own, \"%3\"; not upgraded")
                 .arg(schema::kWordPairTable, QLatin1String(what), name));
    };
    const QStringList columns{schema::kEnglishColumn,   schema::kSlovakColumn,         schema::kEnglishKeyColumn,
                              schema::kSlovakKeyColumn, schema::kEnglishSortKeyColumn, schema::kSlovakSortKeyColumn};
    each("SELECT name, NULL FROM pragma_table_xinfo(?1)", [&](const QString& name, const QString&) {
        if (FindName(columns, name).isEmpty())
            refuse("column", name);
    });
    // The layout's indexes, and their former forms, are known by the statements that made them.
    const QStringList indexes = schema::LookupIndexStatements() + schema::FormerSortKeyIndexStatements();
    each("SELECT name, sql FROM sqlite_master WHERE type = 'index' AND tbl_name = ?1 COLLATE NOCASE",
         [&](const QString& name, const QString& made) {
             if (!indexes.contains(made))
                 refuse("index", name);
         });
    each("SELECT name, NULL FROM sqlite_master WHERE type = 'trigger' AND tbl_name = ?1 COLLATE NOCASE",
         [&](const QString& name, const QString&) { refuse("trigger", name); });
}

// Sort-key indexes made before they held the other column's key, which a search's screen needs.
bool HasFormerIndexes(SqliteFile& file)
{
    QSqlQuery query(file.Db());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'index'")))
        file.Fail(common::FileProblem::Kind::CannotRead, {}, query.lastError());
    const QStringList former = schema::FormerSortKeyIndexStatements();
    while (query.next()) {
        if (former.contains(query.value(0).toString()))
            return true;
    }
    if (query.lastError().isValid())
        file.Fail(common::FileProblem::Kind::CannotRead, {}, query.lastError());
    return false;
}

// Whether `name` is what CreateFile makes beside `target` while it works: ".TARGET.XXXXXX", or that
// file's journal.
bool IsWorkFileOf(const QString& name, const QString& target)
{
    const QString prefix = common::WorkFilePrefix(target);
    if (!name.startsWith(prefix))
        return false;
    QStringView rest = QStringView(name).mid(prefix.size());
    if (rest.endsWith(kJournal))
        rest.chop(kJournal.size());
    return rest.size() == kWorkFileMarks
        && std::all_of(rest.begin(), rest.end(), [](QChar c) { return c.isLetterOrNumber() && c.unicode() < 128; });
}

// Whether another create is writing the work file now: it holds the file locked until it is done.
bool IsBeingWritten(const QString& path)
{
    try {
        SqliteFile file = Open(path, FileAccess::Create);
        QSqlQuery query(file.Db());
        if (query.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
            Rollback(file);
            return false;
        }
        return common::IsBusy(query.lastError());
    } catch (const common::DataError&) {
        return false;  // not even SQLite can open it: no create is writing it
    }
}

// A create that was killed leaves its work file beside the target, with its journal unless it was
// killed before its first write; the next create of that target removes them. A work file with no
// journal and content is left alone: it may be a file of the user's own under such a name.
void ClearLeftovers(const QFileInfo& target)
{
    const QDir folder = target.absoluteDir();
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!IsWorkFileOf(name, target.fileName()))
            continue;
        const QString path = folder.filePath(name);
        if (name.endsWith(kJournal)) {
            // A journal whose file is gone belongs to nothing.
            if (!QFileInfo::exists(path.chopped(kJournal.size())))
                QFile::remove(path);
        } else if (QFileInfo(path).size() == 0 || (QFileInfo::exists(path + kJournal) && !IsBeingWritten(path))) {
            QFile::remove(path);
            QFile::remove(path + kJournal);
        }
    }
}

}  // namespace

void CreateFile(const QString& path, FileKind kind)
{
    CreateFile(path, kind, {});
}

void CreateFile(const QString& path, FileKind kind, const QList<QVariantList>& rows)
{
    if (kind == FileKind::Foreign)
        throw common::DataError(FileText::tr("%1: choose a kind (%2)").arg(path, schema::KindNames().join(u", ")));
    CheckRows(kind, rows);
    const QFileInfo info(path);
    if (common::PathExists(path))
        throw common::DataError(FileText::tr("%1: already exists; choose a new name").arg(path));
    if (!common::IsFolder(info.path()))
        throw common::DataError(FileText::tr("%1: the folder %2 does not exist").arg(path, info.absolutePath()));

    ClearLeftovers(info);
    // Made under a temporary name beside it and renamed at the end, so a failure leaves no half-made file.
    common::FileBeside temporary(path);
    QString reason;
    if (!temporary.Create(&reason))
        throw common::DataError(FileText::tr("%1: cannot be written: %2").arg(path, reason));
    {
        SqliteFile file = Open(temporary.Name(), FileAccess::Create, path);
        const Layout layout{kind, TableOf(kind), rows::StoredColumns(kind)};
        InTransaction(file, [&] {
            for (const QString& statement : schema::CreateStatements(kind))
                Exec(file, statement, FileText::tr("cannot be made"));
            InsertRows(file, layout, rows);
        });
    }
    if (!temporary.MoveToTarget(&reason))
        throw common::DataError(FileText::tr("%1: cannot be written: %2").arg(path, reason));
}

namespace {

// Every row of the layout's table in its stored order.
QList<QVariantList> ReadLayoutRows(SqliteFile& file, const Layout& layout)
{
    QSqlQuery query(file.Db());
    query.setForwardOnly(true);
    QList<QVariantList> rows;
    if (query.exec(
            QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(ColumnList(layout.columns), Quoted(layout.table)))) {
        while (query.next()) {
            QVariantList row;
            for (int column = 0; column < layout.columns.size(); ++column)
                row << query.value(column);
            rows << row;
        }
    }
    // A read that stops on a damaged page is no end of the table.
    if (query.lastError().isValid())
        file.Fail(common::FileProblem::Kind::CannotRead, layout.table, query.lastError());
    return rows;
}

// The texts of a row, by which an import tells the rows a file holds already.
QStringList TextsOf(const QVariantList& row)
{
    QStringList texts;
    for (const QVariant& value : row)
        texts << value.toString();
    return texts;
}

}  // namespace

void ImportRows(const QString& path, const QList<QVariantList>& rows)
{
    SqliteFile file = Open(path, FileAccess::Write);
    CheckIntact(file);
    const Layout layout = FindLayout(file);
    CheckRows(layout.rowKind, rows);
    InTransaction(file, [&] { InsertRows(file, layout, rows); });
}

int ImportNewRows(const QString& path, const QList<QVariantList>& rows)
{
    SqliteFile file = Open(path, FileAccess::Write);
    CheckIntact(file);
    const Layout layout = FindLayout(file);
    CheckRows(layout.rowKind, rows);
    int held = 0;
    InTransaction(file, [&] {
        QSet<QStringList> texts;
        for (const QVariantList& row : ReadLayoutRows(file, layout))
            texts.insert(TextsOf(rows::Stored(layout.rowKind, row)));
        QList<QVariantList> fresh;
        for (const QVariantList& row : rows) {
            if (texts.contains(TextsOf(rows::Stored(layout.rowKind, row))))
                ++held;
            else
                fresh << row;
            texts.insert(TextsOf(rows::Stored(layout.rowKind, row)));
        }
        InsertRows(file, layout, fresh);
    });
    return held;
}

Upgrade UpgradeFile(const QString& path)
{
    SqliteFile file = Open(path, FileAccess::Write);
    CheckIntact(file);
    const FileKind kind = OwnKind(file);
    if (kind != FileKind::Dictionary && kind != FileKind::Postcodes)
        Fail(file, FileText::tr("is no dictionary or postal-code file of the suite; only those have sort keys"));
    if (common::ReadTableKeys(file.Db()).order == common::TableKeys::Order::Current && !HasFormerIndexes(file))
        return Upgrade::AlreadyCurrent;
    CheckUpgradable(file);
    InTransaction(file, [&] {
        for (const QString& statement : schema::UpgradeStatements())
            Exec(file, statement, FileText::tr("cannot be upgraded"));
    });
    return Upgrade::Done;
}

FileKind RowKind(const QString& path)
{
    SqliteFile file = Open(path, FileAccess::Read);
    return FindLayout(file).rowKind;
}

QList<QVariantList> ReadRows(const QString& path)
{
    SqliteFile file = Open(path, FileAccess::Read);
    const Layout layout = FindLayout(file);
    return ReadLayoutRows(file, layout);
}

FileSummary Inspect(const QString& path)
{
    SqliteFile file = Open(path, FileAccess::Read);
    CheckIntact(file);
    FileSummary summary;
    summary.ours = IsOurs(file);
    summary.kind = OwnKind(file);
    summary.keys = common::ReadTableKeys(file.Db());
    for (const QString& table : file.Names(QStringLiteral("table")))
        summary.rowCounts << qMakePair(table, file.CountRows(table));
    summary.views = file.Names(QStringLiteral("view"));
    return summary;
}

SqliteFile OpenWordFile(const QString& path, FileAccess access, const QString& shownPath)
{
    return Open(path, access, shownPath);
}

}  // namespace files
