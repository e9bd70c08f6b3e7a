// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Freedict.h"
#include "ToolText.h"

#include "common/DataError.h"

#include <QPair>
#include <QRegularExpression>
#include <QSet>

#include <optional>

namespace tools {

namespace {

// dictd writes the offsets and lengths in the index as numbers in this base-64 alphabet.
constexpr QLatin1String kBase64Digits("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/");
constexpr int kBase64 = 64;
constexpr int kIndexFields = 3;

// A number written in those digits, or nullopt when it holds another character. A number past `limit`
// comes back as limit + 1 however many digits follow, so that none can overflow.
std::optional<qint64> Base64Number(const QString& digits, qint64 limit)
{
    if (digits.isEmpty())
        return std::nullopt;
    qint64 number = 0;
    for (const QChar digit : digits) {
        const qsizetype value = kBase64Digits.indexOf(digit);
        if (value < 0)
            return std::nullopt;
        if (number <= limit)
            number = value > limit || number > (limit - value) / kBase64 ? limit + 1 : number * kBase64 + value;
    }
    return number;
}

// The dictionary's own entries about itself ("00databaseinfo" and the like).
bool IsDatabaseEntry(const QString& headword)
{
    return headword.startsWith(QLatin1String("00database")) || headword.startsWith(QLatin1String("00-database"));
}

QString MendHeadword(QString headword)
{
    // The pronunciation follows the headword between slashes.
    static const QRegularExpression pronunciation(QStringLiteral("\\s+/[^/]*/\\s*$"));
    headword.remove(pronunciation);
    // The source has no capital Š of its own: it wrote every š so, at the start of words too.
    headword.replace(QChar(0x0160), QChar(0x0161));
    return headword.trimmed();
}

QStringList Translations(const QString& line)
{
    static const QRegularExpression senseNumber(QStringLiteral("^\\d+\\.\\s*"));
    QString text = line.trimmed();
    text.remove(senseNumber);
    text.replace(QChar(0x2010), u'-');  // the dictionary's hyphen, as users type it
    QStringList translations;
    for (const QString& part : text.split(u',')) {
        if (!part.trimmed().isEmpty())
            translations << part.trimmed();
    }
    return translations;
}

}  // namespace

QList<QVariantList> ReadFreedict(const QString& index, const QByteArray& dict)
{
    QList<QVariantList> rows;
    QSet<QPair<QString, QString>> seen;
    int lineNumber = 0;
    for (const QString& line : index.split(u'\n')) {
        ++lineNumber;
        if (line.trimmed().isEmpty())
            continue;
        const QStringList fields = line.split(u'\t');
        if (fields.size() < kIndexFields)
            throw common::DataError(Text::tr("index line %1 has not three fields").arg(lineNumber));
        if (IsDatabaseEntry(fields[0]))
            continue;
        const std::optional<qint64> offset = Base64Number(fields[1], dict.size());
        const std::optional<qint64> length = Base64Number(fields[2].trimmed(), dict.size());
        if (!offset || !length) {
            throw common::DataError(
                Text::tr("index line %1: the offset and length are not numbers in base 64").arg(lineNumber));
        }
        if (*length > dict.size() - *offset)
            throw common::DataError(Text::tr("index line %1 points outside the dictionary").arg(lineNumber));
        const QStringList entry = QString::fromUtf8(dict.mid(*offset, *length)).split(u'\n');
        const QString headword = MendHeadword(entry.value(0));
        if (headword.isEmpty())
            continue;
        for (qsizetype i = 1; i < entry.size(); ++i) {
            for (const QString& translation : Translations(entry[i])) {
                if (!seen.contains({headword, translation})) {
                    seen.insert({headword, translation});
                    rows << QVariantList{translation, headword};
                }
            }
        }
    }
    return rows;
}

}  // namespace tools
