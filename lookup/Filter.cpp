#include "Filter.h"

#include "common/LikePattern.h"
#include "common/Schema.h"
#include "common/SqlFunctions.h"
#include "common/Units.h"

#include <QStringList>

#include <string>

namespace lookup {

namespace {

namespace schema = common::schema;

constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr char32_t kFirstSurrogate = 0xD800;
constexpr char32_t kLastSurrogate = 0xDFFF;

// The grid writes edits back by the base table's key, so every statement carries it.
QString SelectRows()
{
    return QStringLiteral("SELECT rowid AS %1, %2, %3 FROM %4")
        .arg(QLatin1String(schema::kRowKeyColumn), QLatin1String(schema::kSlovakColumn),
             QLatin1String(schema::kEnglishColumn), QLatin1String(schema::kWordPairTable));
}

}  // namespace

FilterQuery MakeFilter(int changed, const QString& text0, const QString& text1, bool keyed)
{
    const QString table = QLatin1String(schema::kWordPairTable);
    FilterQuery query;
    if (text0.trimmed().isEmpty() && text1.trimmed().isEmpty()) {
        query.shown = QStringLiteral("SELECT * FROM %1").arg(table);
        query.sql = SelectRows();
        return query;
    }
    const bool slovak = changed == 0;
    const QString column = QLatin1String(slovak ? schema::kSlovakColumn : schema::kEnglishColumn);
    const QString keyColumn = QLatin1String(slovak ? schema::kSlovakKeyColumn : schema::kEnglishKeyColumn);
    const QString pattern = (slovak ? text0 : text1) + u'*';
    query.shown = QStringLiteral("SELECT * FROM %1 WHERE %2 Like '%3'").arg(table, column, pattern);

    const common::LikePattern like(pattern);
    if (like.MatchesAnyText()) {
        query.sql = SelectRows() + QStringLiteral(" WHERE %1 IS NOT NULL").arg(column);
        return query;
    }
    QStringList conditions;
    const QString prefix = like.LiteralPrefix();
    if (keyed && !prefix.isEmpty()) {
        // The folded key of every matching row begins with the pattern's folded literal prefix, so
        // the index narrows the rows to that range and the Like test only checks what is left.
        conditions << QStringLiteral("%1 >= ?").arg(keyColumn);
        query.values << prefix;
        if (const QString upper = PrefixUpperBound(prefix); !upper.isEmpty()) {
            conditions << QStringLiteral("%1 < ?").arg(keyColumn);
            query.values << upper;
        }
    }
    conditions << QStringLiteral("%1(?, %2)").arg(QLatin1String(common::kAccessLikeFunction), column);
    query.values << pattern;
    query.sql = SelectRows() + QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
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

int CentredEdge(double screenTwips, double windowTwips)
{
    return common::RoundHalfEven(screenTwips - windowTwips) / 2;
}

}  // namespace lookup
