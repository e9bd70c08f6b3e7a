#include "WordFiles.h"

#include "RowRules.h"

#include "common/DataError.h"
#include "common/SqliteFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryFile>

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
    const auto said = [&](const QString& what) { return QStringLiteral("%1: %2").arg(problem.path, what); };
    switch (problem.kind) {
    case Kind::Missing:
        return said(QStringLiteral("no such file"));
    case Kind::Folder:
        return said(QStringLiteral("is a folder, not a database file"));
    case Kind::Unreadable:
        return said(QStringLiteral("cannot be read: %1").arg(problem.reason));
    case Kind::NotADatabase:
        if (problem.reason.isEmpty())
            return said(QStringLiteral("is not an SQLite database"));
        return said(QStringLiteral("is not a database: %1").arg(problem.reason));
    case Kind::CannotOpen:
        return said(QStringLiteral("cannot be opened: %1").arg(problem.reason));
    case Kind::CannotRead:
        return said(QStringLiteral("cannot read the table %1: %2").arg(problem.table, problem.reason));
    case Kind::CannotCount:
        return said(QStringLiteral("cannot count the rows of %1: %2").arg(problem.table, problem.reason));
    }
    return said(problem.reason);
}

// A failure of the file, with the file's name in front of the reason.
[[noreturn]] void Fail(const SqliteFile& file, const QString& reason)
{
    throw common::DataError(QStringLiteral("%1: %2").arg(file.Path(), reason));
}

SqliteFile Open(const QString& path, FileAccess access)
{
    return SqliteFile(path, access, QStringLiteral("wordfiles"), &EnglishWording);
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
        Fail(file, QStringLiteral("%1: %2").arg(what, query.lastError().databaseText()));
}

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
            Fail(file, QStringLiteral("has neither the table %1 nor %2").arg(schema::kWordPairTable, schema::kHangmanTable));
    }
    Layout layout{rowKind, FindName(tables, TableOf(rowKind)), {}};
    if (layout.table.isEmpty())
        Fail(file, QStringLiteral("has no table %1").arg(TableOf(rowKind)));
    const QStringList columns = file.Columns(layout.table);
    for (const QString& wanted : rows::StoredColumns(rowKind)) {
        const QString column = FindName(columns, wanted);
        if (column.isEmpty())
            Fail(file, QStringLiteral("the table %1 has no column \"%2\"").arg(layout.table, wanted));
        layout.columns << column;
    }
    return layout;
}

void CheckRows(FileKind kind, const QList<QVariantList>& rows)
{
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (const QString problem = rows::Problem(kind, rows.at(i)); !problem.isEmpty())
            throw common::DataError(QStringLiteral("row %1: %2").arg(i + 1).arg(problem));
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
        Fail(file, QStringLiteral("cannot be written: %1").arg(insert.lastError().databaseText()));
    }
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QVariantList values = rows::Stored(layout.rowKind, rows.at(i));
        for (qsizetype column = 0; column < values.size(); ++column)
            insert.bindValue(static_cast<int>(column), values.at(column));
        if (!insert.exec())
            Fail(file, QStringLiteral("row %1 cannot be stored: %2").arg(i + 1).arg(insert.lastError().databaseText()));
    }
}

// Runs `work` in one transaction: everything it writes is stored, or nothing when it throws.
template <typename Work>
void InTransaction(SqliteFile& file, Work work)
{
    if (!file.Db().transaction())
        Fail(file, QStringLiteral("cannot be written: %1").arg(file.Db().lastError().databaseText()));
    try {
        work();
    } catch (...) {
        Rollback(file);
        throw;
    }
    if (!file.Db().commit()) {
        const QString reason = file.Db().lastError().databaseText();
        Rollback(file);
        Fail(file, QStringLiteral("cannot be written: %1").arg(reason));
    }
}

// The upgrade makes the table anew from its two texts: anything else on it would be lost.
void CheckUpgradable(SqliteFile& file)
{
    // Runs `check` on each row that the query lists for the word-pair table.
    const auto each = [&](const char* sql, const auto& check) {
        QSqlQuery query(file.Db());
        query.prepare(QLatin1String(sql));
        query.addBindValue(QLatin1String(schema::kWordPairTable));
        if (!query.exec())
            Fail(file, QStringLiteral("cannot read the table %1: %2").arg(schema::kWordPairTable, query.lastError().databaseText()));
        while (query.next())
            check(query.value(0).toString(), query.value(1).toString());
    };
    const auto refuse = [&](const char* what, const QString& name) {
        Fail(file, QStringLiteral("the table %1 has a %2 of its own, \"%3\"; not upgraded")
                      .arg(schema::kWordPairTable, QLatin1String(what), name));
    };
    const QStringList columns{schema::kEnglishColumn,   schema::kSlovakColumn,        schema::kEnglishKeyColumn,
                              schema::kSlovakKeyColumn, schema::kEnglishSortKeyColumn, schema::kSlovakSortKeyColumn};
    each("SELECT name, NULL FROM pragma_table_xinfo(?1)", [&](const QString& name, const QString&) {
        if (FindName(columns, name).isEmpty())
            refuse("column", name);
    });
    // The layout's indexes are known by the statements that made them.
    const QStringList indexes = schema::LookupIndexStatements();
    each("SELECT name, sql FROM sqlite_master WHERE type = 'index' AND tbl_name = ?1 COLLATE NOCASE",
         [&](const QString& name, const QString& made) {
             if (!indexes.contains(made))
                 refuse("index", name);
         });
    each("SELECT name, NULL FROM sqlite_master WHERE type = 'trigger' AND tbl_name = ?1 COLLATE NOCASE",
         [&](const QString& name, const QString&) { refuse("trigger", name); });
}

}  // namespace

void CreateFile(const QString& path, FileKind kind)
{
    CreateFile(path, kind, {});
}

void CreateFile(const QString& path, FileKind kind, const QList<QVariantList>& rows)
{
    if (kind == FileKind::Foreign)
        throw common::DataError(QStringLiteral("%1: choose a kind (%2)").arg(path, schema::KindNames().join(u", ")));
    CheckRows(kind, rows);
    const QFileInfo info(path);
    if (info.exists() || info.isSymLink())
        throw common::DataError(QStringLiteral("%1: already exists; choose a new name").arg(path));
    if (!info.absoluteDir().exists())
        throw common::DataError(QStringLiteral("%1: the folder %2 does not exist").arg(path, info.absolutePath()));

    // Made under a temporary name beside it and renamed at the end, so a failure leaves no half-made file.
    QTemporaryFile temporary(info.absoluteDir().filePath(QStringLiteral(".%1.XXXXXX").arg(info.fileName())));
    if (!temporary.open())
        throw common::DataError(QStringLiteral("%1: cannot be written: %2").arg(path, temporary.errorString()));
    temporary.close();
    {
        SqliteFile file = Open(temporary.fileName(), FileAccess::Create);
        const Layout layout{kind, TableOf(kind), rows::StoredColumns(kind)};
        InTransaction(file, [&] {
            for (const QString& statement : schema::CreateStatements(kind))
                Exec(file, statement, QStringLiteral("cannot be made"));
            InsertRows(file, layout, rows);
        });
    }
    temporary.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser |
                             QFile::ReadGroup | QFile::ReadOther);
    // rename never replaces a file that appeared under the name in the meantime.
    if (!QFile::rename(temporary.fileName(), path))
        throw common::DataError(QStringLiteral("%1: cannot be written (does it exist already?)").arg(path));
}

void ImportRows(const QString& path, const QList<QVariantList>& rows)
{
    SqliteFile file = Open(path, FileAccess::Write);
    const Layout layout = FindLayout(file);
    CheckRows(layout.rowKind, rows);
    InTransaction(file, [&] { InsertRows(file, layout, rows); });
}

Upgrade UpgradeFile(const QString& path)
{
    SqliteFile file = Open(path, FileAccess::Write);
    const FileKind kind = OwnKind(file);
    if (kind != FileKind::Dictionary && kind != FileKind::Postcodes)
        Fail(file, QStringLiteral("is no dictionary or postal-code file of the suite; only those have sort keys"));
    if (common::ReadTableKeys(file.Db()).order == common::TableKeys::Order::Current)
        return Upgrade::AlreadyCurrent;
    CheckUpgradable(file);
    InTransaction(file, [&] {
        for (const QString& statement : schema::UpgradeStatements())
            Exec(file, statement, QStringLiteral("cannot be upgraded"));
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
    QSqlQuery query(file.Db());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(ColumnList(layout.columns), Quoted(layout.table))))
        file.Fail(common::FileProblem::Kind::CannotRead, layout.table, query.lastError().databaseText());
    QList<QVariantList> rows;
    while (query.next()) {
        QVariantList row;
        for (int column = 0; column < layout.columns.size(); ++column)
            row << query.value(column);
        rows << row;
    }
    return rows;
}

FileSummary Inspect(const QString& path)
{
    SqliteFile file = Open(path, FileAccess::Read);
    FileSummary summary;
    summary.ours = IsOurs(file);
    summary.kind = OwnKind(file);
    summary.keys = common::ReadTableKeys(file.Db());
    for (const QString& table : file.Names(QStringLiteral("table")))
        summary.rowCounts << qMakePair(table, file.CountRows(table));
    summary.views = file.Names(QStringLiteral("view"));
    return summary;
}

}  // namespace files
