#include "Schema.h"

#include <array>
#include <utility>

namespace common::schema {

namespace {

constexpr std::array<std::pair<FileKind, const char*>, 6> kKindNames{{
    {FileKind::Foreign, "foreign"},
    {FileKind::Vocabulary, "vocabulary"},
    {FileKind::Hangman, "hangman"},
    {FileKind::Dictation, "dictation"},
    {FileKind::Dictionary, "dictionary"},
    {FileKind::Postcodes, "postcodes"},
}};

QStringList SplitStatements(const char* sql)
{
    QStringList statements;
    for (const QString& part : QString::fromUtf8(sql).split(u';')) {
        if (!part.trimmed().isEmpty())
            statements << part.trimmed();
    }
    return statements;
}

}  // namespace

QString KindName(FileKind kind)
{
    for (const auto& [k, name] : kKindNames) {
        if (k == kind)
            return QString::fromLatin1(name);
    }
    return QStringLiteral("foreign");
}

FileKind KindFromName(const QString& name)
{
    for (const auto& [k, n] : kKindNames) {
        if (name == QLatin1String(n))
            return k;
    }
    return FileKind::Foreign;
}

QStringList KindNames()
{
    QStringList names;
    for (const auto& [kind, name] : kKindNames) {
        if (kind != FileKind::Foreign)
            names << QString::fromLatin1(name);
    }
    return names;
}

QStringList CreateStatements(FileKind kind)
{
    QStringList statements;
    switch (kind) {
    case FileKind::Foreign:
        return statements;
    case FileKind::Hangman:
        statements << SplitStatements(kHangmanTableSql);
        break;
    case FileKind::Vocabulary:
    case FileKind::Dictation:
        statements << SplitStatements(kWordPairTableSql);
        break;
    case FileKind::Dictionary:
    case FileKind::Postcodes:
        statements << SplitStatements(kLookupWordPairTableSql) << SplitStatements(kLookupViewsSql);
        break;
    }
    statements << QStringLiteral("PRAGMA application_id = %1").arg(kApplicationId)
               << QStringLiteral("PRAGMA user_version = %1").arg(static_cast<int>(kind));
    return statements;
}

}  // namespace common::schema
