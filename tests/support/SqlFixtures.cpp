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

template <typename Work>
auto WithConnection(const QString& path, Work work)
{
    const QString name = QStringLiteral("fixture");
    decltype(work(std::declval<QSqlDatabase&>())) result;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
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

QStringList FormerLookupSchema(int kind)
{
    return {
        QStringLiteral("CREATE TABLE Anglictina (Anglicky TEXT, Cesky TEXT,"
                       " AnglickyKey TEXT GENERATED ALWAYS AS (fold_case(Anglicky)) STORED,"
                       " CeskyKey TEXT GENERATED ALWAYS AS (fold_case(Cesky)) STORED)"),
        QStringLiteral("CREATE INDEX AnglictinaCeskyKey ON Anglictina (CeskyKey)"),
        QStringLiteral("CREATE INDEX AnglictinaAnglickyKey ON Anglictina (AnglickyKey)"),
        QStringLiteral("CREATE VIEW Datum AS SELECT rowid AS RowKey, Cesky, Anglicky FROM Anglictina"),
        QStringLiteral("CREATE VIEW Cesky AS SELECT rowid AS RowKey, Cesky, Anglicky FROM Anglictina ORDER BY CeskyKey"),
        QStringLiteral("CREATE VIEW Anglicky AS SELECT rowid AS RowKey, Cesky, Anglicky FROM Anglictina ORDER BY AnglickyKey"),
        QStringLiteral("PRAGMA application_id = 1280856641"),
        QStringLiteral("PRAGMA user_version = %1").arg(kind),
    };
}

void DamageSecondHalf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        throw std::runtime_error("cannot open " + path.toStdString());
    // The page size stands big-endian at offset 16 of the header; 1 means 65536.
    const QByteArray header = file.read(kHeaderSize);
    if (header.size() != kHeaderSize)
        throw std::runtime_error(path.toStdString() + " is no database");
    const int size = (static_cast<unsigned char>(header[16]) << 8) | static_cast<unsigned char>(header[17]);
    const qint64 pageSize = size == 1 ? 65536 : size;
    const qint64 pages = file.size() / pageSize;
    const qint64 from = pages / 2 * pageSize;
    const QByteArray zeros(file.size() - from, '\0');
    if (pages < 4 || !file.seek(from) || file.write(zeros) != zeros.size() || !file.flush())
        throw std::runtime_error("cannot damage " + path.toStdString());
}

}  // namespace testsupport
