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

}  // namespace testsupport
