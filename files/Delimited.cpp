// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DelimitedText.h"
#include "RowRules.h"
#include "WordFiles.h"

#include "common/DataError.h"

#include <QCoreApplication>

#include <algorithm>

namespace files {

namespace {

using text::Record;

// Prefixes the problem with its line number and throws; callers rely on it never returning.
[[noreturn]] void FailAt(int line, const QString& problem)
{
    throw common::DataError(QCoreApplication::translate("files", "line %1: %2").arg(line).arg(problem));
}

// A wrong number of fields most often means the file separates them by another character than the one used.
QString SeparatorHint(QChar separator)
{
    const QString name =
        separator == u'\t' ? QCoreApplication::translate("files", "tab") : QStringLiteral("\"%1\"").arg(separator);
    return QCoreApplication::translate("files",
                                       "; the fields were split at %1: if the file separates them by another "
                                       "character, name it, for example --separator ';'")
        .arg(name);
}

// Word pairs need exactly kWordPairFields fields, and hangman rows may have either of the two
// hangman counts. Used only to decide whether a message gets the separator hint.
bool FieldCountFits(FileKind kind, qsizetype count)
{
    if (rows::HoldsWordPairs(kind))
        return count == rows::kWordPairFields;
    return count == rows::kHangmanWordFields || count == rows::kHangmanFields;
}

// Where each input column goes in a row (its index in the names), or an empty list when the names
// are not one of the kind's header alternatives.
QList<int> ColumnOrder(FileKind kind, const QStringList& names)
{
    // Only alternatives of the same length as names are tried; each name, trimmed and compared
    // ignoring case, maps to its index there. With the alternative word, clue, the names Clue and
    // ' word ' give the order 1, 0.
    for (const QStringList& alternative : HeaderNames(kind)) {
        if (alternative.size() != names.size())
            continue;
        QList<int> order;
        for (const QString& name : names) {
            const auto found = std::find_if(alternative.cbegin(), alternative.cend(), [&](const QString& wanted) {
                return wanted.compare(name.trimmed(), Qt::CaseInsensitive) == 0;
            });
            const int index = static_cast<int>(found - alternative.cbegin());
            // A name that is not in the alternative, or one matched already (as in word, word),
            // ends the attempt; the order is then short, and the next alternative is tried.
            if (found == alternative.cend() || order.contains(index))
                break;
            order << index;
        }
        if (order.size() == names.size())
            return order;
    }
    return {};
}

// A Null field becomes empty text, which matches no header name.
QStringList TextsOf(const QVariantList& fields)
{
    QStringList texts;
    for (const QVariant& field : fields)
        texts << field.toString();
    return texts;
}

QString Alternatives(FileKind kind)
{
    QStringList alternatives;
    for (const QStringList& names : HeaderNames(kind))
        alternatives << names.join(u',');
    return alternatives.join(QStringLiteral(" or "));
}

// Null is written as nothing and empty text as "", so that splitting the line again tells Null and
// empty text apart. Text holding the separator, a quote or a line break is quoted, with its quotes
// doubled: a"b becomes "a""b".
QByteArray FormatField(const QVariant& value, QChar separator)
{
    if (value.isNull())
        return {};
    const QString text = value.toString();
    const bool quote = text.isEmpty() || text.contains(separator) || text.contains(u'"') || text.contains(u'\n')
        || text.contains(u'\r');
    if (!quote)
        return text.toUtf8();
    return '"' + QString(text).replace(u'"', QStringLiteral("\"\"")).toUtf8() + '"';
}

QByteArray FormatLine(const QVariantList& fields, QChar separator)
{
    QByteArray line;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        // The separator goes between fields only, and each line ends in LF.
        if (i > 0)
            line += QString(separator).toUtf8();
        line += FormatField(fields.at(i), separator);
    }
    return line + '\n';
}

}  // namespace

// Hangman files also accept the header word, clue; word-pair files accept only their stored column
// names.
QList<QStringList> HeaderNames(FileKind kind)
{
    if (rows::HoldsWordPairs(kind))
        return {rows::StoredColumns(kind)};
    return {{QStringLiteral("word"), QStringLiteral("clue")}, rows::StoredColumns(kind)};
}

QList<QVariantList> ParseDelimited(const QByteArray& text, QChar separator, FileKind kind)
{
    DelimitedOptions options;
    options.separator = separator;
    return ParseDelimited(text, options, kind);
}

QList<QVariantList> ParseDelimited(const QByteArray& text, const DelimitedOptions& options, FileKind kind)
{
    // Foreign names no row layout, so there is nothing to check rows against.
    if (kind == FileKind::Foreign)
        throw common::DataError(QStringLiteral("the kind of rows to read is not known"));
    const QString decoded = text::Decode(text);
    // A null separator in the options asks for detection from the decoded text.
    const QChar separator = options.separator.isNull() ? text::DetectSeparator(decoded) : options.separator;
    text::CheckSeparator(separator);
    QList<Record> records = text::Split(decoded, separator);

    QList<int> order;
    // Columns given in the options must form a whole alternative, and they take precedence over a
    // header's order.
    if (!options.columns.isEmpty()) {
        order = ColumnOrder(kind, options.columns);
        if (order.isEmpty())
            throw common::DataError(QStringLiteral("the columns must be %1").arg(Alternatives(kind)));
    }
    // With the header mode Present, the first record is dropped even when it matches no
    // alternative; its order is then empty, and the columns stay as read. With any mode other than
    // Present or Absent, it is dropped only when it is a recognised header. Absent keeps it as
    // data.
    if (!records.isEmpty() && options.header != HeaderMode::Absent) {
        const QList<int> headerOrder = ColumnOrder(kind, TextsOf(records.first().fields));
        if (options.header == HeaderMode::Present || !headerOrder.isEmpty()) {
            if (order.isEmpty())
                order = headerOrder;
            records.removeFirst();
        }
    }

    QList<QVariantList> rows;
    for (const Record& record : records) {
        QVariantList row = record.fields;
        // Without an order the fields stay as read. With one, input field i moves to position
        // order[i]: the order 1, 0 turns the line clue,word into the row word, clue.
        if (!order.isEmpty()) {
            if (row.size() != order.size())
                FailAt(record.line,
                       QCoreApplication::translate("files", "expected %1 fields, found %2")
                               .arg(order.size())
                               .arg(row.size())
                           + SeparatorHint(separator));
            for (qsizetype i = 0; i < order.size(); ++i)
                row[order.at(i)] = record.fields.at(i);
        }
        // rows::Problem judges the row; the separator hint follows only when its field count does
        // not fit the kind.
        if (const QString problem = rows::Problem(kind, row); !problem.isEmpty())
            FailAt(record.line, FieldCountFits(kind, row.size()) ? problem : problem + SeparatorHint(separator));
        rows << row;
    }
    return rows;
}

// The header line is the kind's stored column names, which HeaderNames lists for every kind, so
// ParseDelimited recognises it when the output is read back.
QByteArray ExportDelimited(const QString& path, QChar separator)
{
    const FileKind kind = RowKind(path);
    const QStringList names = rows::StoredColumns(kind);
    QByteArray text = FormatLine(QVariantList(names.cbegin(), names.cend()), separator);
    for (const QVariantList& row : ReadRows(path))
        text += FormatLine(row, separator);
    return text;
}

}  // namespace files
