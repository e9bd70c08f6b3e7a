// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FileText.h"
#include "SheetParts.h"

#include "common/DataError.h"
#include "common/LoadedLibrary.h"

#include <QHash>
#include <QLibrary>
#include <QXmlStreamReader>

#include <zip.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>

// The .ods and .xlsx readers: the zip archive is read in memory through libzip, each member's XML
// through QXmlStreamReader. Nothing is unpacked to disk, and every size that the file declares is
// checked before it can cost memory.
namespace files {

namespace {

// A spreadsheet holds a few dozen members; thousands mean a file made to hurt.
constexpr zip_int64_t kMaxArchiveEntries = 10000;
constexpr qint64 kReadChunk = 64 * 1024;
// Past the widest sheet either program makes (16384 columns, 1048576 rows), a cell address is nonsense.
constexpr qint64 kMaxColumn = 1 << 14;
constexpr qint64 kMaxRow = 1 << 20;
// Ten texts a row of the longest word list.
constexpr qsizetype kMaxSharedStrings = 10 * kMaxSheetRows;

[[noreturn]] void Fail(const QString& problem)
{
    throw common::DataError(problem);
}

[[noreturn]] void FailDamaged()
{
    Fail(FileText::tr("the spreadsheet is damaged or not a spreadsheet (its zip archive cannot be read)"));
}

// libzip is loaded when the first spreadsheet is read, not linked: with the cryptography library it brings
// along, loading it cost every start of Lexora and of the database tool a few milliseconds.
struct ZipFunctions {
    decltype(&zip_discard) discard = nullptr;
    decltype(&zip_error_fini) errorFini = nullptr;
    decltype(&zip_error_init) errorInit = nullptr;
    decltype(&zip_fclose) fileClose = nullptr;
    decltype(&zip_fopen_index) fileOpenIndex = nullptr;
    decltype(&zip_fread) fileRead = nullptr;
    decltype(&zip_get_num_entries) getNumEntries = nullptr;
    decltype(&zip_open_from_source) openFromSource = nullptr;
    decltype(&zip_source_buffer_create) sourceBufferCreate = nullptr;
    decltype(&zip_source_free) sourceFree = nullptr;
    decltype(&zip_stat) statName = nullptr;
    decltype(&zip_stat_init) statInit = nullptr;
};

std::optional<ZipFunctions> LoadZip()
{
    QLibrary library(QStringLiteral(LEXORA_LIBZIP_SONAME));
    ZipFunctions zip;
    if (library.load() && common::ResolveFunction(library, "zip_discard", zip.discard)
        && common::ResolveFunction(library, "zip_error_fini", zip.errorFini)
        && common::ResolveFunction(library, "zip_error_init", zip.errorInit)
        && common::ResolveFunction(library, "zip_fclose", zip.fileClose)
        && common::ResolveFunction(library, "zip_fopen_index", zip.fileOpenIndex)
        && common::ResolveFunction(library, "zip_fread", zip.fileRead)
        && common::ResolveFunction(library, "zip_get_num_entries", zip.getNumEntries)
        && common::ResolveFunction(library, "zip_open_from_source", zip.openFromSource)
        && common::ResolveFunction(library, "zip_source_buffer_create", zip.sourceBufferCreate)
        && common::ResolveFunction(library, "zip_source_free", zip.sourceFree)
        && common::ResolveFunction(library, "zip_stat", zip.statName)
        && common::ResolveFunction(library, "zip_stat_init", zip.statInit))
        return zip;
    return std::nullopt;
}

const ZipFunctions& Zip()
{
    static const std::optional<ZipFunctions> zip = LoadZip();
    if (!zip) {
        Fail(FileText::tr("spreadsheets cannot be read: the zip library %1 is missing")
                 .arg(QStringLiteral(LEXORA_LIBZIP_SONAME)));
    }
    return *zip;
}

struct ArchiveCloser {
    void operator()(zip_t* archive) const { Zip().discard(archive); }
};
struct MemberCloser {
    void operator()(zip_file_t* member) const { Zip().fileClose(member); }
};

class Archive {
public:
    explicit Archive(const QByteArray& bytes) : bytes_(bytes)
    {
        zip_error_t error;
        zip_.errorInit(&error);
        zip_source_t* source =
            zip_.sourceBufferCreate(bytes_.constData(), static_cast<zip_uint64_t>(bytes_.size()), 0, &error);
        if (source == nullptr) {
            zip_.errorFini(&error);
            FailDamaged();
        }
        archive_.reset(zip_.openFromSource(source, ZIP_RDONLY, &error));
        zip_.errorFini(&error);
        if (!archive_) {
            zip_.sourceFree(source);
            FailDamaged();
        }
        const zip_int64_t entries = zip_.getNumEntries(archive_.get(), 0);
        if (entries < 0 || entries > kMaxArchiveEntries)
            Fail(FileText::tr("the spreadsheet holds too many files to be a word list"));
    }

    // The member's bytes, read in chunks and refused as soon as they pass the bound, whatever size
    // the archive declares; an empty array for a missing member when `optional`.
    QByteArray Read(const QString& name, bool optional = false) const
    {
        const QByteArray utf8 = name.toUtf8();
        zip_stat_t stat;
        zip_.statInit(&stat);
        if (zip_.statName(archive_.get(), utf8.constData(), 0, &stat) != 0) {
            if (optional)
                return {};
            Fail(FileText::tr("the spreadsheet lacks its part \"%1\"").arg(name));
        }
        if ((stat.valid & ZIP_STAT_SIZE) != 0 && stat.size > static_cast<zip_uint64_t>(kMaxSheetBytes))
            FailTooLarge(name);
        std::unique_ptr<zip_file_t, MemberCloser> member(zip_.fileOpenIndex(archive_.get(), stat.index, 0));
        if (!member)
            FailDamaged();
        QByteArray content;
        std::array<char, kReadChunk> chunk{};
        for (;;) {
            const zip_int64_t read = zip_.fileRead(member.get(), chunk.data(), chunk.size());
            if (read < 0)
                FailDamaged();
            if (read == 0)
                break;
            if (content.size() + read > kMaxSheetBytes)
                FailTooLarge(name);
            content.append(chunk.data(), static_cast<qsizetype>(read));
        }
        return content;
    }

private:
    [[noreturn]] static void FailTooLarge(const QString& name)
    {
        Fail(FileText::tr("the spreadsheet's part \"%1\" unpacks to more than %2 MB, too large for a word list")
                 .arg(name)
                 .arg(kMaxSheetBytes / (1024 * 1024)));
    }

    const ZipFunctions& zip_ = Zip();
    const QByteArray& bytes_;
    std::unique_ptr<zip_t, ArchiveCloser> archive_;
};

// Rows as they are met, each with the cells of its first two non-empty columns: no other column can be
// one of the sheet's first two non-empty columns (see Finish).
class SheetBuilder {
public:
    void AddCell(qint64 row, qint64 column, const QString& text)
    {
        if (text.isEmpty())
            return;
        if (rows_.isEmpty() || rows_.last().row != row) {
            if (rows_.size() >= kMaxSheetRows)
                Fail(FileText::tr("the sheet has more than %1 rows, too many for a word list").arg(kMaxSheetRows));
            rows_ << Row{row, {}};
        }
        Row& last = rows_.last();
        if (last.cells.size() < 2)
            last.cells << Cell{column, text};
    }

    qsizetype RowsSoFar() const { return rows_.size(); }

    // The last row again, at `row`: what a repeated row of the sheet shows.
    void RepeatLast(qint64 row)
    {
        if (rows_.size() >= kMaxSheetRows)
            Fail(FileText::tr("the sheet has more than %1 rows, too many for a word list").arg(kMaxSheetRows));
        Row copy = rows_.last();
        copy.row = row;
        rows_ << copy;
    }

    Sheet Finish() const
    {
        // The two smallest columns met, in one pass: a sheet may scatter its cells over thousands.
        QList<qint64> columns;
        for (const Row& row : rows_) {
            for (const Cell& cell : row.cells) {
                if (columns.contains(cell.column))
                    continue;
                columns.insert(std::lower_bound(columns.begin(), columns.end(), cell.column) - columns.begin(),
                               cell.column);
                if (columns.size() > 2)
                    columns.removeLast();
            }
        }
        Sheet sheet;
        for (const Row& row : rows_) {
            SheetRow sheetRow{static_cast<int>(row.row + 1), QStringList(columns.size())};
            bool any = false;
            for (const Cell& cell : row.cells) {
                const auto index = columns.indexOf(cell.column);
                if (index >= 0) {
                    sheetRow.cells[index] = cell.text;
                    any = true;
                }
            }
            if (any)
                sheet.rows << sheetRow;
        }
        return sheet;
    }

private:
    struct Cell {
        qint64 column = 0;
        QString text;
    };
    struct Row {
        qint64 row = 0;  // from 0
        QList<Cell> cells;
    };
    QList<Row> rows_;
};

void CheckXml(const QXmlStreamReader& xml, const QString& part)
{
    if (xml.hasError())
        Fail(FileText::tr("the spreadsheet's part \"%1\" is damaged: %2").arg(part, xml.errorString()));
}

// A repeat count of LibreOffice: 1 when absent or nonsense.
qint64 RepeatCount(const QXmlStreamReader& xml, QLatin1StringView attribute)
{
    bool ok = false;
    const qint64 count = xml.attributes().value(QLatin1StringView("table:") + attribute).toLongLong(&ok);
    return ok && count > 0 ? count : 1;
}

// The text of an .ods paragraph, with its spaces, tabs and line breaks; spans and links give their text.
void ReadOdsParagraph(QXmlStreamReader& xml, QString& text)
{
    while (xml.readNext() != QXmlStreamReader::EndElement || xml.name() != u"p") {
        if (xml.atEnd())
            return;
        if (xml.isCharacters()) {
            text += xml.text();
        } else if (xml.isStartElement()) {
            if (xml.name() == u"s") {
                bool ok = false;
                const int spaces = xml.attributes().value(QLatin1StringView("text:c")).toInt(&ok);
                // A paragraph cannot hold more spaces than the content has bytes; bound it anyway.
                text += QString(ok ? std::clamp(spaces, 1, 1000) : 1, u' ');
            } else if (xml.name() == u"tab") {
                text += u'\t';
            } else if (xml.name() == u"line-break") {
                text += u'\n';
            } else if (xml.name() == u"note" || xml.name() == u"annotation") {
                xml.skipCurrentElement();
            }
        }
    }
}

QString ReadOdsCell(QXmlStreamReader& xml)
{
    QStringList paragraphs;
    while (xml.readNextStartElement()) {
        if (xml.name() == u"p") {
            QString text;
            ReadOdsParagraph(xml, text);
            paragraphs << text;
        } else {
            xml.skipCurrentElement();  // annotations and drawings are not the cell's text
        }
    }
    return paragraphs.join(u'\n');
}

void ReadOdsRow(QXmlStreamReader& xml, qint64 row, SheetBuilder& builder)
{
    qint64 column = 0;
    while (xml.readNextStartElement()) {
        if (xml.name() != u"table-cell" && xml.name() != u"covered-table-cell") {
            xml.skipCurrentElement();
            continue;
        }
        const qint64 repeat = RepeatCount(xml, QLatin1StringView("number-columns-repeated"));
        const QString text = ReadOdsCell(xml);
        // A repeated text fills its columns, but only the row's first two non-empty ones are kept.
        for (qint64 i = 0; i < std::min<qint64>(repeat, 2) && column + i < kMaxColumn; ++i)
            builder.AddCell(row, column + i, text);
        column += std::min(repeat, kMaxColumn);
    }
}

// Reads the rows of the first table, with table:table-header-rows and row groups around them.
void ReadOdsTable(QXmlStreamReader& xml, SheetBuilder& builder)
{
    qint64 row = 0;
    int depth = 0;
    while (!xml.atEnd() && row < kMaxRow) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            if (depth-- == 0)
                return;
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"table-row") {
            const qint64 repeat = RepeatCount(xml, QLatin1StringView("number-rows-repeated"));
            const qint64 first = builder.RowsSoFar();
            ReadOdsRow(xml, row, builder);
            // A repeated row with text is the same row again: added as often as the bound allows.
            const bool hasText = builder.RowsSoFar() > first;
            for (qint64 i = 1; hasText && i < repeat && row + i < kMaxRow; ++i)
                builder.RepeatLast(row + i);
            row += std::min(repeat, kMaxRow);
        } else if (xml.name() == u"table-header-rows" || xml.name() == u"table-rows"
                   || xml.name() == u"table-row-group") {
            ++depth;
        } else {
            xml.skipCurrentElement();
        }
    }
}

// The text of a string item (<si> or <is>): its <t>, or the <t> of each rich-text run; phonetic
// guides (<rPh>) are not part of the text.
QString ReadXlsxString(QXmlStreamReader& xml)
{
    QString text;
    while (xml.readNextStartElement()) {
        if (xml.name() == u"t") {
            text += xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (xml.name() == u"r") {
            while (xml.readNextStartElement()) {
                if (xml.name() == u"t")
                    text += xml.readElementText(QXmlStreamReader::IncludeChildElements);
                else
                    xml.skipCurrentElement();
            }
        } else {
            xml.skipCurrentElement();
        }
    }
    return text;
}

QStringList ReadSharedStrings(const QByteArray& bytes, const QString& part)
{
    QStringList strings;
    if (bytes.isEmpty())
        return strings;
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"si")
            continue;
        // Empty items cost a few bytes each in the file but far more in memory.
        if (strings.size() >= kMaxSharedStrings)
            Fail(FileText::tr("the spreadsheet holds more than %1 texts, too many for a word list")
                     .arg(kMaxSharedStrings));
        strings << ReadXlsxString(xml);
    }
    CheckXml(xml, part);
    return strings;
}

// The member a relationship points to, from the folder of the part that holds the relationship.
QString ResolveTarget(const QString& folder, const QString& target)
{
    if (target.startsWith(u'/'))
        return target.mid(1);
    QStringList parts = folder.isEmpty() ? QStringList() : folder.split(u'/');
    for (const QString& step : target.split(u'/')) {
        if (step == u"..") {
            if (!parts.isEmpty())
                parts.removeLast();
        } else if (step != u"." && !step.isEmpty()) {
            parts << step;
        }
    }
    return parts.join(u'/');
}

// The relationships of a part: id to target member, and the shared strings' member if any.
struct Relationships {
    QHash<QString, QString> targets;
    QString sharedStrings;
};

Relationships ReadRelationships(const sheetparts::Parts& parts, const QString& part, const QString& folder)
{
    Relationships relationships;
    const QByteArray bytes = parts(part, true);
    if (bytes.isEmpty())
        return relationships;
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"Relationship")
            continue;
        const QString target = ResolveTarget(folder, xml.attributes().value(QLatin1StringView("Target")).toString());
        relationships.targets.insert(xml.attributes().value(QLatin1StringView("Id")).toString(), target);
        if (xml.attributes().value(QLatin1StringView("Type")).endsWith(u"/sharedStrings"))
            relationships.sharedStrings = target;
    }
    CheckXml(xml, part);
    return relationships;
}

// The member of the workbook's first sheet.
QString FirstSheetPart(const sheetparts::Parts& parts, const Relationships& relationships)
{
    const QString part = QStringLiteral("xl/workbook.xml");
    QXmlStreamReader xml(parts(part, false));
    QString id;
    while (!xml.atEnd() && id.isEmpty()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"sheet") {
            for (const QXmlStreamAttribute& attribute : xml.attributes()) {
                if (attribute.name() == u"id")
                    id = attribute.value().toString();
            }
        }
    }
    CheckXml(xml, part);
    const QString target = relationships.targets.value(id);
    if (!target.isEmpty())
        return target;
    // A workbook without relationships names its first sheet by custom.
    return QStringLiteral("xl/worksheets/sheet1.xml");
}

// The column (from 0) of a cell reference such as "AB12"; -1 when it names none.
qint64 ColumnOf(QStringView reference)
{
    qint64 column = 0;
    qsizetype letters = 0;
    for (const QChar c : reference) {
        const QChar upper = c.toUpper();
        if (upper < u'A' || upper > u'Z')
            break;
        column = column * 26 + (upper.unicode() - u'A' + 1);
        if (++letters > 3)
            return -1;
    }
    return letters == 0 ? -1 : column - 1;
}

// A number as Excel shows it in a General cell: whole numbers without ".0", others as stored.
QString ShownNumber(const QString& value)
{
    bool ok = false;
    const double number = value.toDouble(&ok);
    constexpr double kExactIntegers = 1e15;
    if (ok && number == static_cast<double>(static_cast<qint64>(number)) && std::abs(number) < kExactIntegers)
        return QString::number(static_cast<qint64>(number));
    return value;
}

QString ReadXlsxCell(QXmlStreamReader& xml, const QStringList& sharedStrings)
{
    const QString type = xml.attributes().value(QLatin1StringView("t")).toString();
    QString value;
    bool hasValue = false;
    QString inlineText;
    while (xml.readNextStartElement()) {
        if (xml.name() == u"v") {
            value = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            hasValue = true;
        } else if (xml.name() == u"is") {
            inlineText = ReadXlsxString(xml);
        } else {
            xml.skipCurrentElement();
        }
    }
    if (type == u"inlineStr")
        return inlineText;
    if (!hasValue)
        return {};
    if (type == u"s") {
        bool ok = false;
        const qsizetype index = value.trimmed().toLongLong(&ok);
        if (!ok || index < 0 || index >= sharedStrings.size())
            Fail(FileText::tr("the spreadsheet is damaged: a cell names a text it does not hold"));
        return sharedStrings.at(index);
    }
    if (type == u"b")
        return value.trimmed() == u"1" ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    if (type == u"str" || type == u"e" || type == u"d")
        return value;
    return ShownNumber(value.trimmed());
}

void ReadXlsxRows(QXmlStreamReader& xml, const QStringList& sharedStrings, SheetBuilder& builder)
{
    qint64 row = -1;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"row")
            continue;
        bool ok = false;
        const qint64 number = xml.attributes().value(QLatin1StringView("r")).toLongLong(&ok);
        row = ok && number > row && number <= kMaxRow ? number - 1 : row + 1;
        if (row >= kMaxRow)
            Fail(FileText::tr("the sheet has more than %1 rows, too many for a word list").arg(kMaxSheetRows));
        qint64 column = -1;
        while (xml.readNextStartElement()) {
            if (xml.name() != u"c") {
                xml.skipCurrentElement();
                continue;
            }
            const qint64 named = ColumnOf(xml.attributes().value(QLatin1StringView("r")));
            column = named > column && named < kMaxColumn ? named : column + 1;
            builder.AddCell(row, column, ReadXlsxCell(xml, sharedStrings));
        }
    }
}

}  // namespace

namespace sheetparts {

Sheet ReadXlsx(const Parts& parts)
{
    const Relationships relationships =
        ReadRelationships(parts, QStringLiteral("xl/_rels/workbook.xml.rels"), QStringLiteral("xl"));
    QString stringsPart = relationships.sharedStrings;
    if (stringsPart.isEmpty())
        stringsPart = QStringLiteral("xl/sharedStrings.xml");
    const QStringList sharedStrings = ReadSharedStrings(parts(stringsPart, true), stringsPart);
    const QString part = FirstSheetPart(parts, relationships);
    QXmlStreamReader xml(parts(part, false));
    SheetBuilder builder;
    ReadXlsxRows(xml, sharedStrings, builder);
    CheckXml(xml, part);
    return builder.Finish();
}

Sheet ReadOds(const Parts& parts)
{
    const QString part = QStringLiteral("content.xml");
    QXmlStreamReader xml(parts(part, false));
    SheetBuilder builder;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"table"
            && xml.namespaceUri().endsWith(u":table:1.0")) {
            ReadOdsTable(xml, builder);
            break;
        }
    }
    CheckXml(xml, part);
    return builder.Finish();
}

}  // namespace sheetparts

Sheet ReadXlsxSheet(const QByteArray& bytes)
{
    const Archive archive(bytes);
    return sheetparts::ReadXlsx([&](const QString& name, bool optional) { return archive.Read(name, optional); });
}

Sheet ReadOdsSheet(const QByteArray& bytes)
{
    const Archive archive(bytes);
    return sheetparts::ReadOds([&](const QString& name, bool optional) { return archive.Read(name, optional); });
}

}  // namespace files
