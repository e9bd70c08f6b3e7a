// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FileText.h"
#include "RowRules.h"
#include "WordFiles.h"

#include "common/DataError.h"

#include <QStringDecoder>

#include <algorithm>

namespace files {

namespace {

constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

// One record of the text with the line it starts on.
struct Record {
    int line = 0;
    QVariantList fields;
};

[[noreturn]] void FailAt(int line, const QString& problem)
{
    throw common::DataError(FileText::tr("line %1: %2").arg(line).arg(problem));
}

// Spreadsheets save a byte-order mark; a file saved in another code page is refused by its first bad line.
QString DecodeUtf8(QByteArray text)
{
    if (text.startsWith(kByteOrderMark))
        text.remove(0, static_cast<qsizetype>(sizeof kByteOrderMark) - 1);
    int line = 1;
    for (const QByteArray& bytes : text.split('\n')) {
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString decoded = decoder.decode(bytes);
        if (decoder.hasError())
            FailAt(line, FileText::tr("not UTF-8 text (save the file as UTF-8)"));
        ++line;
    }
    return QString::fromUtf8(text);
}

// Splits the text into records by the usual CSV rules: a field in double quotes may hold the separator,
// line breaks and doubled quotes; a CR before a line's LF is dropped. Quotes only count at a field's start.
class Splitter {
public:
    explicit Splitter(QChar separator) : separator_(separator) {}

    QList<Record> Split(const QString& text)
    {
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i);
            const QChar next = i + 1 < text.size() ? text.at(i + 1) : QChar();
            if (inQuotes_) {
                if (c == u'"' && next == u'"') {
                    field_ += c;
                    ++i;
                } else if (c == u'"') {
                    inQuotes_ = false;
                    closed_ = true;
                } else {
                    field_ += c;
                    if (c == u'\n')
                        ++line_;
                }
            } else if (c == separator_) {
                EndField();
            } else if (c == u'\n' || (c == u'\r' && next == u'\n')) {
                if (c == u'\r')
                    ++i;
                EndRecord();
                ++line_;
                recordLine_ = line_;
            } else if (closed_) {
                FailAt(line_,
                       FileText::tr("text after a closing quote (a quote inside a quoted field is written \"\")"));
            } else if (c == u'"' && field_.isEmpty()) {
                inQuotes_ = true;
                quoted_ = true;
                quoteLine_ = line_;
            } else {
                field_ += c;
            }
        }
        if (inQuotes_)
            FailAt(quoteLine_, FileText::tr("a quoted field is not closed"));
        EndRecord();
        return records_;
    }

private:
    void EndField()
    {
        // An unquoted empty field is Null; a quoted one is empty text.
        if (quoted_)
            fields_ << (field_.isEmpty() ? QStringLiteral("") : field_);
        else
            fields_ << (field_.isEmpty() ? QVariant() : QVariant(field_));
        field_.clear();
        quoted_ = false;
        closed_ = false;
    }

    void EndRecord()
    {
        const bool blank = fields_.isEmpty() && field_.isEmpty() && !quoted_;
        if (!blank) {
            EndField();
            records_ << Record{recordLine_, fields_};
        }
        fields_.clear();
    }

    QChar separator_;
    QList<Record> records_;
    QVariantList fields_;
    QString field_;
    bool inQuotes_ = false;
    bool quoted_ = false;  // the current field began with a quote
    bool closed_ = false;  // its closing quote has been read
    int line_ = 1;
    int recordLine_ = 1;
    int quoteLine_ = 1;
};

// Where each input column goes in a row (its index in the names), or an empty list when the names
// are not one of the kind's header alternatives.
QList<int> ColumnOrder(FileKind kind, const QStringList& names)
{
    for (const QStringList& alternative : HeaderNames(kind)) {
        if (alternative.size() != names.size())
            continue;
        QList<int> order;
        for (const QString& name : names) {
            const auto found = std::find_if(alternative.cbegin(), alternative.cend(), [&](const QString& wanted) {
                return wanted.compare(name.trimmed(), Qt::CaseInsensitive) == 0;
            });
            const int index = static_cast<int>(found - alternative.cbegin());
            if (found == alternative.cend() || order.contains(index))
                break;
            order << index;
        }
        if (order.size() == names.size())
            return order;
    }
    return {};
}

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
    return alternatives.join(FileText::tr(" or "));
}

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
        if (i > 0)
            line += QString(separator).toUtf8();
        line += FormatField(fields.at(i), separator);
    }
    return line + '\n';
}

}  // namespace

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
    if (kind == FileKind::Foreign)
        throw common::DataError(FileText::tr("the kind of rows to read is not known"));
    if (options.separator == u'"' || options.separator == u'\n' || options.separator == u'\r')
        throw common::DataError(FileText::tr("a quote or a line break cannot separate fields"));
    QList<Record> records = Splitter(options.separator).Split(DecodeUtf8(text));

    QList<int> order;
    if (!options.columns.isEmpty()) {
        order = ColumnOrder(kind, options.columns);
        if (order.isEmpty())
            throw common::DataError(FileText::tr("the columns must be %1").arg(Alternatives(kind)));
    }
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
        if (!order.isEmpty()) {
            if (row.size() != order.size())
                FailAt(record.line, FileText::tr("expected %1 fields, found %2").arg(order.size()).arg(row.size()));
            for (qsizetype i = 0; i < order.size(); ++i)
                row[order.at(i)] = record.fields.at(i);
        }
        if (const QString problem = rows::Problem(kind, row); !problem.isEmpty())
            FailAt(record.line, problem);
        rows << row;
    }
    return rows;
}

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
