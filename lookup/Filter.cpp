// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Filter.h"

#include "common/Collation.h"
#include "common/LikePattern.h"
#include "common/Schema.h"
#include "common/SqlFunctions.h"

#include <QStringList>

#include <algorithm>
#include <string>

namespace lookup {

namespace {

namespace schema = common::schema;
using Order = common::TableKeys::Order;

constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr char32_t kFirstSurrogate = 0xD800;
constexpr char32_t kLastSurrogate = 0xDFFF;

// A searched column with its key columns.
struct Column {
    QLatin1String name;
    QLatin1String folded;
    QLatin1String sorted;
    common::Alphabet alphabet;
};

Column ColumnOf(int box)
{
    if (box == 0)
        return {QLatin1String(schema::kSlovakColumn), QLatin1String(schema::kSlovakKeyColumn),
                QLatin1String(schema::kSlovakSortKeyColumn), common::Alphabet::Slovak};
    return {QLatin1String(schema::kEnglishColumn), QLatin1String(schema::kEnglishKeyColumn),
            QLatin1String(schema::kEnglishSortKeyColumn), common::Alphabet::English};
}

// The sort-key columns the rows of the box's column are ordered by: its own, then, among rows alike
// there (the towns of one postal code), the other column's in its own language.
QString SortKeys(int box)
{
    return QStringLiteral("%1, %2").arg(ColumnOf(box).sorted, ColumnOf(1 - box).sorted);
}

// The grid writes edits back by the base table's key, so every statement carries it.
QString SelectRows(const QString& alsoColumn = {})
{
    QString columns = QStringLiteral("rowid AS %1, %2, %3")
                          .arg(QLatin1String(schema::kRowKeyColumn), QLatin1String(schema::kSlovakColumn),
                               QLatin1String(schema::kEnglishColumn));
    if (!alsoColumn.isEmpty())
        columns += QStringLiteral(", ") + alsoColumn;
    return QStringLiteral("SELECT %1 FROM %2").arg(columns, QLatin1String(schema::kWordPairTable));
}

// Blank for the filter means empty or plain spaces: a tab or a no-break space is searched for.
bool IsBlank(const QString& text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c == u' '; });
}

QString LikeCondition(const Column& column)
{
    return QStringLiteral("%1(?, %2)").arg(QLatin1String(common::kAccessLikeFunction), column.name);
}

// The rows whose sort key lies in one of the prefix's ranges and that match the pattern, one range
// after the other: each range is read in its index's order and the ranges lie in key order, so
// SQLite merges them without sorting a row.
bool SelectSortKeyRanges(FilterQuery& query, int box, const QString& prefix, const QString& pattern)
{
    const Column column = ColumnOf(box);
    const common::Collation* collation = common::Collation::Of(column.alphabet);
    if (!collation)
        return false;
    QStringList ranges;
    for (const common::Collation::KeyRange& range : collation->PrefixRanges(prefix)) {
        QString select = SelectRows(SortKeys(box)) + QStringLiteral(" WHERE %1 >= ?").arg(column.sorted);
        query.values << range.first;
        if (!range.last.isEmpty()) {
            select += QStringLiteral(" AND %1 < ?").arg(column.sorted);
            query.values << range.last;
        }
        ranges << select + QStringLiteral(" AND ") + LikeCondition(column);
        query.values << pattern;
    }
    const QString orderBy = QStringLiteral(" ORDER BY %1").arg(SortKeys(box));
    query.sql = ranges.size() == 1
        ? ranges.first() + orderBy
        : QStringLiteral("SELECT %1, %2, %3 FROM (%4%5)")
              .arg(QLatin1String(schema::kRowKeyColumn), QLatin1String(schema::kSlovakColumn),
                   QLatin1String(schema::kEnglishColumn), ranges.join(QStringLiteral(" UNION ALL ")), orderBy);
    return true;
}

}  // namespace

FilterQuery MakeFilter(int changed, const QString& text0, const QString& text1, const common::TableKeys& keys)
{
    const QString table = QLatin1String(schema::kWordPairTable);
    const Column column = ColumnOf(changed);
    // A file without sort keys keeps the order it always had.
    const QString orderBy =
        keys.order == Order::None ? QString() : QStringLiteral(" ORDER BY %1").arg(SortKeys(changed));
    FilterQuery query;
    if (IsBlank(text0) && IsBlank(text1)) {
        query.shown = QStringLiteral("SELECT * FROM %1").arg(table);
        query.sql = SelectRows() + orderBy;
        return query;
    }
    const QString pattern = (changed == 0 ? text0 : text1) + u'*';
    query.shown = QStringLiteral("SELECT * FROM %1 WHERE %2 Like '%3'").arg(table, column.name, pattern);

    const common::LikePattern like(pattern);
    if (like.MatchesAnyText()) {
        query.sql = SelectRows() + QStringLiteral(" WHERE %1 IS NOT NULL").arg(column.name) + orderBy;
        return query;
    }
    const QString prefix = like.LiteralPrefix();
    if (keys.order == Order::Current && !prefix.isEmpty() && SelectSortKeyRanges(query, changed, prefix, pattern))
        return query;
    QStringList conditions;
    if (keys.folded && !prefix.isEmpty()) {
        // The folded key of every matching row begins with the pattern's folded literal prefix, so
        // the index narrows the rows to that range and the Like test only checks what is left.
        conditions << QStringLiteral("%1 >= ?").arg(column.folded);
        query.values << prefix;
        if (const QString upper = PrefixUpperBound(prefix); !upper.isEmpty()) {
            conditions << QStringLiteral("%1 < ?").arg(column.folded);
            query.values << upper;
        }
    }
    conditions << LikeCondition(column);
    query.values << pattern;
    query.sql = SelectRows() + QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND ")) + orderBy;
    return query;
}

QString PrefixUpperBound(const QString& prefix)
{
    std::u32string codePoints;
    for (const char32_t c : prefix.toUcs4())
        codePoints.push_back(c);
    while (!codePoints.empty() && codePoints.back() == kLastCodePoint)
        codePoints.pop_back();
    if (codePoints.empty())
        return {};
    char32_t& last = codePoints.back();
    ++last;
    if (last >= kFirstSurrogate && last <= kLastSurrogate)
        last = kLastSurrogate + 1;
    return QString::fromUcs4(codePoints.data(), static_cast<qsizetype>(codePoints.size()));
}

}  // namespace lookup
