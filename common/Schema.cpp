// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Schema.h"

#include <QFile>
#include <QtEndian>

#include <array>
#include <utility>

namespace common::schema {

namespace {

// KindName, KindFromName, KindOfFile and KindNames all walk this table, so KindNames lists the
// kinds in this order.
constexpr std::array<std::pair<FileKind, const char*>, 6> kKindNames{{
    {FileKind::Foreign, "foreign"},
    {FileKind::Vocabulary, "vocabulary"},
    {FileKind::Hangman, "hangman"},
    {FileKind::Dictation, "dictation"},
    {FileKind::Dictionary, "dictionary"},
    {FileKind::Postcodes, "postcodes"},
}};

// Splits at every semicolon and drops blank pieces, so a trailing semicolon or newline adds no
// empty statement.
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

FileKind KindOfFile(const QString& path)
{
    // The SQLite header: its signature, user_version at byte 60 and application_id at 68, big-endian.
    constexpr qsizetype kUserVersionOffset = 60;
    constexpr qsizetype kApplicationIdOffset = 68;
    constexpr qsizetype kHeaderSize = 100;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return FileKind::Foreign;
    const QByteArray header = file.read(kHeaderSize);
    // A file shorter than the 100-byte header, without the 16-byte signature including its zero,
    // or with another application_id is foreign before its kind is read.
    if (header.size() < kHeaderSize || !header.startsWith(QByteArrayView("SQLite format 3\0", 16))
        || qFromBigEndian<qint32>(header.constData() + kApplicationIdOffset) != kApplicationId)
        return FileKind::Foreign;
    // Only a value equal to a listed kind counts: a user_version of 4 gives Dictionary, 9 falls
    // through to Foreign.
    const qint32 kind = qFromBigEndian<qint32>(header.constData() + kUserVersionOffset);
    for (const auto& [known, name] : kKindNames) {
        if (static_cast<qint32>(known) == kind)
            return known;
    }
    return FileKind::Foreign;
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
        statements << SplitStatements(kLookupWordPairTableSql) << SplitStatements(kLookupIndexesSql)
                   << SplitStatements(kLookupViewsSql);
        break;
    }
    // The marks come after the tables: Hangman gets its table, then application_id kApplicationId
    // and user_version 2, which KindOfFile reads back.
    statements << QStringLiteral("PRAGMA application_id = %1").arg(kApplicationId)
               << QStringLiteral("PRAGMA user_version = %1").arg(static_cast<int>(kind));
    return statements;
}

QStringList LookupIndexStatements()
{
    return SplitStatements(kLookupIndexesSql);
}

QStringList FormerSortKeyIndexStatements()
{
    return SplitStatements(kFormerSortKeyIndexesSql);
}

QStringList UpgradeStatements()
{
    // Views are dropped and the old table renamed before the new one is made, rows keep their
    // rowids as they are copied, and indexes and views follow the rows.
    return SplitStatements(kLookupUpgradeStartSql) + SplitStatements(kLookupWordPairTableSql)
        + SplitStatements(kLookupUpgradeCopySql) + SplitStatements(kLookupIndexesSql)
        + SplitStatements(kLookupViewsSql);
}

}  // namespace common::schema
