// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TableKeys.h"

#include "Collation.h"
#include "Schema.h"

#include <QSet>
#include <QSqlQuery>
#include <QVariant>

namespace common {

namespace {

// Every key of an index lies between its first and its last, and the keys of one version of the
// collation lie together, since they all begin with it.
bool AllCurrent(QSqlQuery& query, int firstColumn, Alphabet alphabet)
{
    // Where no collation is found for the alphabet, any key that is present counts as not current.
    const Collation* collation = Collation::Of(alphabet);
    // The two columns hold the minimum and then the maximum of one sort key column, in the order
    // ReadTableKeys selects them.
    for (const int column : {firstColumn, firstColumn + 1}) {
        const QVariant key = query.value(column);
        // A null end means the column holds no keys at all, so it does not make the file stale.
        if (!key.isNull() && (!collation || !collation->IsCurrent(key.toByteArray())))
            return false;
    }
    return true;
}

}  // namespace

TableKeys ReadTableKeys(const QSqlDatabase& db)
{
    TableKeys keys;
    QSqlQuery columns(db);
    // A statement that cannot be prepared or run leaves the defaults: not folded, order None.
    if (!columns.prepare(QStringLiteral("SELECT lower(name) FROM pragma_table_xinfo(?)")))
        return keys;
    columns.addBindValue(QLatin1String(schema::kWordPairTable));
    if (!columns.exec())
        return keys;
    QSet<QString> names;
    while (columns.next())
        names.insert(columns.value(0).toString());
    const auto has = [&](const char* column) { return names.contains(QString::fromLatin1(column).toLower()); };
    keys.folded = has(schema::kSlovakKeyColumn) && has(schema::kEnglishKeyColumn);
    if (!has(schema::kSlovakSortKeyColumn) || !has(schema::kEnglishSortKeyColumn))
        return keys;

    // The order stays Stale unless every end below proves current, including when the query fails.
    keys.order = TableKeys::Order::Stale;
    QSqlQuery ends(db);
    const QString end = QStringLiteral("(SELECT %1(%2) FROM %3)");
    QStringList values;
    for (const char* column : {schema::kSlovakSortKeyColumn, schema::kEnglishSortKeyColumn}) {
        for (const char* function : {"min", "max"})
            values << end.arg(QLatin1String(function), QLatin1String(column), QLatin1String(schema::kWordPairTable));
    }
    // One row of four values, Slovak minimum and maximum at columns 0 and 1 and English at 2 and
    // 3, each a subquery such as "(SELECT min(column) FROM table)".
    if (ends.exec(QStringLiteral("SELECT ") + values.join(QStringLiteral(", "))) && ends.next()
        && AllCurrent(ends, 0, Alphabet::Slovak) && AllCurrent(ends, 2, Alphabet::English)) {
        keys.order = TableKeys::Order::Current;
    }
    return keys;
}

}  // namespace common
