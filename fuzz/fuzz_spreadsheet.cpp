// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A teacher's word list: delimited text under every lesson rule, the XML of an .ods sheet and of an
// .xlsx sheet with its shared strings (the two parts of the input), and the bytes as a zip archive.
#include "FuzzInput.h"

#include "common/DataError.h"
#include "files/Lesson.h"
#include "files/SheetParts.h"

namespace {

const QByteArray kWorkbook = "<workbook xmlns:r=\"r\"><sheets><sheet name=\"a\" r:id=\"rId1\"/></sheets></workbook>";
const QByteArray kRelationships =
    "<Relationships><Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\"/>"
    "<Relationship Id=\"rId2\" Type=\"x/sharedStrings\" Target=\"sharedStrings.xml\"/>"
    "</Relationships>";

template <typename Read>
void Refused(Read read)
{
    try {
        read();
    } catch (const common::DataError&) {
        // A damaged sheet is refused: the expected answer to most inputs.
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input = fuzz::Bytes(data, size);
    Refused([&] {
        const files::Sheet sheet = files::ReadDelimitedSheet(input);
        for (const files::HeaderChoice header :
             {files::HeaderChoice::Detect, files::HeaderChoice::Present, files::HeaderChoice::Absent})
            files::MakeLesson(sheet, {header, header == files::HeaderChoice::Present});
    });
    const std::pair<QByteArray, QByteArray> parts = fuzz::SplitInTwo(input);
    const QByteArray& first = parts.first;
    const QByteArray& second = parts.second;
    Refused([&] {
        files::MakeLesson(files::sheetparts::ReadOds(
            [&](const QString& name, bool) { return name == u"content.xml" ? first : QByteArray(); }));
    });
    Refused([&] {
        files::MakeLesson(files::sheetparts::ReadXlsx([&](const QString& name, bool) {
            if (name == u"xl/workbook.xml")
                return kWorkbook;
            if (name == u"xl/_rels/workbook.xml.rels")
                return kRelationships;
            if (name == u"xl/worksheets/sheet1.xml")
                return first;
            return name == u"xl/sharedStrings.xml" ? second : QByteArray();
        }));
    });
    Refused([&] { files::ReadOdsSheet(input); });
    Refused([&] { files::ReadXlsxSheet(input); });
    return 0;
}
