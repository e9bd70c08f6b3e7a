#include "WordFiles.h"

#include "RowRules.h"
#include "SqliteFile.h"

#include "common/DataControl.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryFile>

namespace tools {

namespace schema = common::schema;

namespace {

// Every integer from Vocabulary's value through Postcodes' is taken as a kind by OwnKind; any
// user_version outside that range reads as Foreign.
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
    // Only a file carrying the suite's application id is trusted for its user_version; a stray
    // user_version in someone else's file is ignored.
    const int kind = file.PragmaValue(QStringLiteral("user_version"));
    return kind >= kFirstKind && kind <= kLastKind ? static_cast<FileKind>(kind) : FileKind::Foreign;
}

QString TableOf(FileKind rowKind)
{
    return QString::fromLatin1(rows::HoldsWordPairs(rowKind) ? schema::kWordPairTable : schema::kHangmanTable);
}

Layout FindLayout(SqliteFile& file)
{
    // Names leaves out SQLite's own sqlite_ tables and lists the rest in the order they were made.
    const QStringList tables = file.Names(QStringLiteral("table"));
    FileKind rowKind = OwnKind(file);
    // A foreign file is read by its tables; the word-pair table wins when it has both.
    if (rowKind == FileKind::Foreign) {
        // Matched without regard to case: a foreign file with a table "anglictina" and no
        // application id is read as vocabulary, as the test of "info" shows.
        if (!FindName(tables, TableOf(FileKind::Vocabulary)).isEmpty())
            rowKind = FileKind::Vocabulary;
        else if (!FindName(tables, TableOf(FileKind::Hangman)).isEmpty())
            rowKind = FileKind::Hangman;
        else
            file.Fail(QStringLiteral("has neither the table %1 nor %2").arg(schema::kWordPairTable, schema::kHangmanTable));
    }
    Layout layout{rowKind, FindName(tables, TableOf(rowKind)), {}};
    if (layout.table.isEmpty())
        file.Fail(QStringLiteral("has no table %1").arg(TableOf(rowKind)));
    // Columns are taken in the order rows::StoredColumns gives, not the file's order, so reads and
    // inserts line up with the rows; extra columns of the file are ignored, and a missing one
    // fails naming it.
    const QStringList columns = file.Columns(layout.table);
    for (const QString& wanted : rows::StoredColumns(rowKind)) {
        const QString column = FindName(columns, wanted);
        if (column.isEmpty())
            file.Fail(QStringLiteral("the table %1 has no column \"%2\"").arg(layout.table, wanted));
        layout.columns << column;
    }
    return layout;
}

// Stops at the first bad row and numbers it from 1; it runs before any transaction, so a bad row
// means nothing is written.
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

// The statement is prepared once and run per row; rows::Stored turns each incoming row into the
// values of the layout's columns in order. It must run inside InTransaction so that a failing row
// undoes the earlier ones.
void InsertRows(SqliteFile& file, const Layout& layout, const QList<QVariantList>& rows)
{
    const QStringList marks(layout.columns.size(), QStringLiteral("?"));
    QSqlQuery insert(file.Db());
    if (!insert.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(Quoted(layout.table), ColumnList(layout.columns), marks.join(QStringLiteral(", "))))) {
        file.Fail(QStringLiteral("cannot be written: %1").arg(insert.lastError().databaseText()));
    }
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QVariantList values = rows::Stored(layout.rowKind, rows.at(i));
        for (qsizetype column = 0; column < values.size(); ++column)
            insert.bindValue(static_cast<int>(column), values.at(column));
        if (!insert.exec())
            file.Fail(QStringLiteral("row %1 cannot be stored: %2").arg(i + 1).arg(insert.lastError().databaseText()));
    }
}

// Runs `work` in one transaction: everything it writes is stored, or nothing when it throws.
template <typename Work>
void InTransaction(SqliteFile& file, Work work)
{
    if (!file.Db().transaction())
        file.Fail(QStringLiteral("cannot be written: %1").arg(file.Db().lastError().databaseText()));
    try {
        // Any exception, a DataError or another, rolls back first and is then rethrown unchanged
        // for main to report.
        work();
    } catch (...) {
        file.Rollback();
        throw;
    }
    if (!file.Db().commit()) {
        // The reason is kept before Rollback, whose own query would replace lastError.
        const QString reason = file.Db().lastError().databaseText();
        file.Rollback();
        file.Fail(QStringLiteral("cannot be written: %1").arg(reason));
    }
}

// The upgrade makes the table anew from its two texts: anything else on it would be lost.
void CheckUpgradable(SqliteFile& file)
{
    // Runs `check` on each row that the query lists for the word-pair table.
    const auto each = [&](const char* sql, const auto& check) {
        // Each query binds the word-pair table's name as ?1 and yields two columns; where the
        // second is written NULL it reaches check as an empty string.
        QSqlQuery query(file.Db());
        query.prepare(QLatin1String(sql));
        query.addBindValue(QLatin1String(schema::kWordPairTable));
        if (!query.exec())
            file.Fail(QStringLiteral("cannot read the table %1: %2").arg(schema::kWordPairTable, query.lastError().databaseText()));
        while (query.next())
            check(query.value(0).toString(), query.value(1).toString());
    };
    const auto refuse = [&](const char* what, const QString& name) {
        file.Fail(QStringLiteral("the table %1 has a %2 of its own, \"%3\"; not upgraded")
                      .arg(schema::kWordPairTable, QLatin1String(what), name));
    };
    // The six columns the upgrade rebuilds; any other, including hidden ones that table_xinfo
    // lists and table_info does not, makes the file refused.
    const QStringList columns{schema::kEnglishColumn,   schema::kSlovakColumn,        schema::kEnglishKeyColumn,
                              schema::kSlovakKeyColumn, schema::kEnglishSortKeyColumn, schema::kSlovakSortKeyColumn};
    each("SELECT name, NULL FROM pragma_table_xinfo(?1)", [&](const QString& name, const QString&) {
        if (FindName(columns, name).isEmpty())
            refuse("column", name);
    });
    // The layout's indexes are known by the statements that made them.
    const QStringList indexes = schema::LookupIndexStatements();
    // An index is accepted only when its CREATE text equals one of the layout's statements
    // character for character; COLLATE NOCASE finds the table whatever the letter case of its
    // name.
    each("SELECT name, sql FROM sqlite_master WHERE type = 'index' AND tbl_name = ?1 COLLATE NOCASE",
         [&](const QString& name, const QString& made) {
             if (!indexes.contains(made))
                 refuse("index", name);
         });
    // Every trigger on the table is refused, whatever it does.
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
    // Foreign is not a kind one can make; the message lists the names that are.
    if (kind == FileKind::Foreign)
        throw common::DataError(QStringLiteral("%1: choose a kind (%2)").arg(path, schema::KindNames().join(u", ")));
    CheckRows(kind, rows);
    const QFileInfo info(path);
    // A dangling symbolic link does not exist for QFileInfo, so it is checked apart; the rename
    // would otherwise be aimed at the link's name.
    if (info.exists() || info.isSymLink())
        throw common::DataError(QStringLiteral("%1: already exists; choose a new name").arg(path));
    if (!info.absoluteDir().exists())
        throw common::DataError(QStringLiteral("%1: the folder %2 does not exist").arg(path, info.absolutePath()));

    // Made under a temporary name beside it and renamed at the end, so a failure leaves no half-made file.
    QTemporaryFile temporary(info.absoluteDir().filePath(QStringLiteral(".%1.XXXXXX").arg(info.fileName())));
    // Opened only to reserve a unique name, then closed so that SQLite opens it itself;
    // Access::Create skips the header check that this empty file would fail.
    if (!temporary.open())
        throw common::DataError(QStringLiteral("%1: cannot be written: %2").arg(path, temporary.errorString()));
    temporary.close();
    {
        // The block ends the connection before the rights are set and the file renamed; if
        // anything throws, QTemporaryFile removes the half-made file as it goes out of scope.
        SqliteFile file(temporary.fileName(), Access::Create);
        // The layout is taken from the kind rather than read back, since the tables are made in
        // this same transaction with the program's own spelling.
        const Layout layout{kind, TableOf(kind), rows::StoredColumns(kind)};
        InTransaction(file, [&] {
            for (const QString& statement : schema::CreateStatements(kind))
                file.Exec(statement, QStringLiteral("cannot be made"));
            InsertRows(file, layout, rows);
        });
    }
    // Widens the temporary file's owner-only rights to read and write for the owner and read for
    // everyone else.
    temporary.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser |
                             QFile::ReadGroup | QFile::ReadOther);
    // rename never replaces a file that appeared under the name in the meantime.
    if (!QFile::rename(temporary.fileName(), path))
        throw common::DataError(QStringLiteral("%1: cannot be written (does it exist already?)").arg(path));
}

void ImportRows(const QString& path, const QList<QVariantList>& rows)
{
    SqliteFile file(path, Access::Write);
    // The rows are checked against the kind the file turns out to have, so a hangman file refuses
    // word pairs before the transaction starts.
    const Layout layout = FindLayout(file);
    CheckRows(layout.rowKind, rows);
    InTransaction(file, [&] { InsertRows(file, layout, rows); });
}

Upgrade UpgradeFile(const QString& path)
{
    SqliteFile file(path, Access::Write);
    const FileKind kind = OwnKind(file);
    // Only these two kinds carry sort keys; a foreign file fails here, even one that has the
    // word-pair table.
    if (kind != FileKind::Dictionary && kind != FileKind::Postcodes)
        file.Fail(QStringLiteral("is no dictionary or postal-code file of the suite; only those have sort keys"));
    // A file already in the current order is left untouched, with no transaction opened.
    if (common::ReadTableKeys(file.Db()).order == common::TableKeys::Order::Current)
        return Upgrade::AlreadyCurrent;
    // The refusal comes before the transaction, so a refused file is never written.
    CheckUpgradable(file);
    InTransaction(file, [&] {
        for (const QString& statement : schema::UpgradeStatements())
            file.Exec(statement, QStringLiteral("cannot be upgraded"));
    });
    return Upgrade::Done;
}

// For a foreign file this is the kind it would be read as, chosen by its tables.
FileKind RowKind(const QString& path)
{
    SqliteFile file(path, Access::Read);
    return FindLayout(file).rowKind;
}

QList<QVariantList> ReadRows(const QString& path)
{
    SqliteFile file(path, Access::Read);
    const Layout layout = FindLayout(file);
    QSqlQuery query(file.Db());
    // Forward-only, so the driver does not keep rows already read while they are copied out.
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(ColumnList(layout.columns), Quoted(layout.table))))
        file.Fail(QStringLiteral("cannot read the table %1: %2").arg(layout.table, query.lastError().databaseText()));
    QList<QVariantList> rows;
    while (query.next()) {
        QVariantList row;
        // Values stay QVariants, so Null stays apart from empty text.
        for (int column = 0; column < layout.columns.size(); ++column)
            row << query.value(column);
        rows << row;
    }
    return rows;
}

FileSummary Inspect(const QString& path)
{
    SqliteFile file(path, Access::Read);
    FileSummary summary;
    // ours and kind are read apart: a file with the suite's id but an unknown user_version shows
    // "ours" with kind Foreign.
    summary.ours = IsOurs(file);
    summary.kind = OwnKind(file);
    summary.keys = common::ReadTableKeys(file.Db());
    // Every table is counted, not just the one a layout would pick.
    for (const QString& table : file.Names(QStringLiteral("table")))
        summary.rowCounts << qMakePair(table, file.CountRows(table));
    summary.views = file.Names(QStringLiteral("view"));
    return summary;
}

}  // namespace tools
