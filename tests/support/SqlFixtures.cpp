// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SqlFixtures.h"

#include "common/SqlFunctions.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <stdexcept>

namespace testsupport {

namespace {

constexpr int kHeaderSize = 100;

// A number of `size` bytes stored big-endian at `at`, as the file format stores them.
quint32 BigEndian(const QByteArray& bytes, qsizetype at, int size)
{
    // Bytes are shifted in most significant first; e.g. the bytes 0x10 0x00 at size 2 give 4096.
    quint32 value = 0;
    for (qsizetype i = 0; i < size; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes.at(at + i));
    return value;
}

qint64 PageSize(const QByteArray& header)
{
    // The page size stands big-endian at offset 16 of the header; 1 means 65536.
    const quint32 size = BigEndian(header, 16, 2);
    // Two bytes hold at most 65535, which is why the largest page size is written as 1.
    return size == 1 ? 65536 : size;
}

template <typename Work>
auto WithConnection(const QString& path, Work work)
{
    // Every call reuses this one connection name, which is why the connection is removed again
    // before returning.
    const QString name = QStringLiteral("fixture");
    // The result has the type the work returns, which must be default-constructible to be declared
    // here.
    decltype(work(std::declval<QSqlDatabase&>())) result;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        // A failure to open the file or to register the project's SQL functions is thrown with the
        // driver's last error.
        if (!db.open() || !common::RegisterSqlFunctions(db))
            throw std::runtime_error(db.lastError().text().toStdString());
        result = work(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return result;
}

void Check(bool ok, const QSqlQuery& query)
{
    // The message names the failing statement as well as the driver's error.
    if (!ok)
        throw std::runtime_error(query.lastError().text().toStdString() + " in: " + query.lastQuery().toStdString());
}

}  // namespace

void ExecSql(const QString& path, const QStringList& statements)
{
    WithConnection(path, [&](QSqlDatabase& db) {
        for (const QString& statement : statements) {
            QSqlQuery query(db);
            Check(query.exec(statement), query);
        }
        // The lambda returns a value only because WithConnection declares a result of its type.
        return true;
    });
}

QVariantList ColumnValues(const QString& path, const QString& sql)
{
    return WithConnection(path, [&](QSqlDatabase& db) {
        QVariantList values;
        QSqlQuery query(db);
        Check(query.exec(sql), query);
        while (query.next()) {
            // The values of all columns are appended flat; e.g. two rows of two columns give four
            // values, row by row.
            for (int i = 0; i < query.record().count(); ++i)
                values << query.value(i);
        }
        return values;
    });
}

void WriteFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

QString LongText()
{
    constexpr qsizetype kLength = 100'000;
    QString text;
    // Pieces are appended until the text reaches 100,000 characters, and the last piece is then
    // cut so the length is exact.
    for (int i = 0; text.size() < kLength; ++i)
        text += QStringLiteral("slovo %1 – čaj, ďateľ; ").arg(i);
    text.truncate(kLength);
    return text;
}

QStringList FormerLookupSchema(int kind)
{
    // kind becomes the user_version that the file reports.
    return {
        QStringLiteral("CREATE TABLE Anglictina (Anglicky TEXT, Cesky TEXT,"
                       " AnglickyKey TEXT GENERATED ALWAYS AS (fold_case(Anglicky)) STORED,"
                       " CeskyKey TEXT GENERATED ALWAYS AS (fold_case(Cesky)) STORED)"),
        QStringLiteral("CREATE INDEX AnglictinaCeskyKey ON Anglictina (CeskyKey)"),
        QStringLiteral("CREATE INDEX AnglictinaAnglickyKey ON Anglictina (AnglickyKey)"),
        QStringLiteral("CREATE VIEW Datum AS SELECT rowid AS RowKey, Cesky, Anglicky FROM Anglictina"),
        QStringLiteral(
            "CREATE VIEW Cesky AS SELECT rowid AS RowKey, Cesky, Anglicky FROM Anglictina ORDER BY CeskyKey"),
        QStringLiteral(
            "CREATE VIEW Anglicky AS SELECT rowid AS RowKey, Cesky, Anglicky FROM Anglictina ORDER BY AnglickyKey"),
        QStringLiteral("PRAGMA application_id = 1280856641"),
        QStringLiteral("PRAGMA user_version = %1").arg(kind),
    };
}

void DamageSecondHalf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        throw std::runtime_error("cannot open " + path.toStdString());
    const QByteArray header = file.read(kHeaderSize);
    if (header.size() != kHeaderSize)
        throw std::runtime_error(path.toStdString() + " is no database");
    const qint64 pageSize = PageSize(header);
    // Example: a file of 10 pages of 4096 bytes keeps pages 1 to 5 and zeroes the last 5; with 9
    // pages it keeps 4 and zeroes 5.
    const qint64 pages = file.size() / pageSize;
    const qint64 from = pages / 2 * pageSize;
    const QByteArray zeros(file.size() - from, '\0');
    // A file of fewer than four pages is refused before anything is written.
    if (pages < 4 || !file.seek(from) || file.write(zeros) != zeros.size() || !file.flush())
        throw std::runtime_error("cannot damage " + path.toStdString());
}

void DamageTablePage(const QString& path, const QString& table)
{
    // Exactly one row must name the table; its root page number counts from 1, as page() expects.
    const QVariantList root = ColumnValues(
        path, QStringLiteral("SELECT rootpage FROM sqlite_master WHERE type = 'table' AND name = '%1'").arg(table));
    QFile file(path);
    if (root.size() != 1 || !file.open(QIODevice::ReadWrite))
        throw std::runtime_error("cannot open the table " + table.toStdString() + " in " + path.toStdString());
    const qint64 pageSize = PageSize(file.read(kHeaderSize));
    const auto page = [&](qint64 number) {
        const QByteArray bytes = file.seek((number - 1) * pageSize) ? file.read(pageSize) : QByteArray();
        if (bytes.size() != pageSize)
            throw std::runtime_error("cannot read page " + std::to_string(number) + " of " + path.toStdString());
        return bytes;
    };
    // An interior table page (type 5) lists its children: four bytes of page number begin each cell.
    const qint64 rootNumber = root.first().toLongLong();
    const QByteArray interior = page(rootNumber);
    const quint32 cells = BigEndian(interior, 3, 2);
    // Page 1 is refused because it begins with the file header, so its b-tree header does not
    // start at offset 0.
    if (rootNumber == 1 || interior.at(0) != 5 || cells < 2)
        throw std::runtime_error("the table " + table.toStdString() + " has too few rows to damage one page");
    // The cell pointers follow the 12-byte interior header; with 5 cells the pointer at offset 16
    // is the third, and the first four bytes of that cell give its left child page.
    const qint64 leafNumber = BigEndian(interior, BigEndian(interior, 12 + 2 * (cells / 2), 2), 4);
    const QByteArray leaf = page(leafNumber);
    const quint32 leafCells = BigEndian(leaf, 3, 2);
    // Type 13 marks a table leaf page; a second interior level below the root is refused.
    if (leaf.at(0) != 13 || leafCells < 1)
        throw std::runtime_error("the table " + table.toStdString() + " has no leaf page below its root");
    // A leaf page's header is 8 bytes; the two-byte cell pointers follow it.
    const QByteArray flipped(2 * static_cast<qsizetype>(leafCells), '\xff');
    // Only the pointer array is overwritten, so every cell of this page is looked for at offset
    // 0xFFFF instead of its own.
    if (!file.seek((leafNumber - 1) * pageSize + 8) || file.write(flipped) != flipped.size() || !file.flush())
        throw std::runtime_error("cannot damage " + path.toStdString());
}

LockedFile::LockedFile(const QString& path, const QStringList& writes) : connection_(QStringLiteral("locked ") + path)
{
    // The connection name includes the path, so locks on several different files can be held at
    // once.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    db.setDatabaseName(path);
    if (!db.open())
        throw std::runtime_error("cannot open " + path.toStdString());
    QSqlQuery query(db);
    // BEGIN EXCLUSIVE takes the write lock at once, so other connections cannot write the file
    // until the rollback, and in SQLite's rollback-journal mode cannot read it either.
    Check(query.exec(QStringLiteral("BEGIN EXCLUSIVE")), query);
    for (const QString& statement : writes)
        Check(query.exec(statement), query);
}

LockedFile::~LockedFile()
{
    {
        QSqlDatabase db = QSqlDatabase::database(connection_);
        // Rolling back ends the lock, and none of the writes outlast the object.
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        db.close();
    }
    QSqlDatabase::removeDatabase(connection_);
}

}  // namespace testsupport
