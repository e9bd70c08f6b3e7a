// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading a long word list as a teacher saves it, into a lesson: delimited text, an .ods sheet's XML
// and an .xlsx sheet's XML with its shared strings:  bench_wordlists [ROWS]   (default 100,000)
#include "files/Lesson.h"
#include "files/SheetParts.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Runs `read` 11 times and returns the middle of the sorted times, index 11 / 2 = 5. The first run
// that gives another pair count ends the process with status 1, so a wrong reader never gets a
// time printed.
double MedianMilliseconds(const std::function<qsizetype()>& read, qsizetype expected)
{
    std::vector<double> runs;
    for (int run = 0; run < 11; ++run) {
        QElapsedTimer timer;
        timer.start();
        const qsizetype pairs = read();
        runs.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        if (pairs != expected) {
            std::fprintf(stderr, "read %lld pairs, not %lld\n", static_cast<long long>(pairs),
                         static_cast<long long>(expected));
            std::exit(1);
        }
    }
    std::sort(runs.begin(), runs.end());
    return runs[runs.size() / 2];
}

// ru_maxrss covers the whole process, so the figure includes the generated texts as well as the
// readers' work.
long PeakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // Without an argument, 100,000 rows; an argument that is not a number gives 0 rows.
    const qsizetype rows = argc > 1 ? QString::fromLocal8Bit(argv[1]).toLongLong() : 100'000;
    const QString english = QStringLiteral(" word %1");
    const QString slovak = QStringLiteral("slovo číslo %1, ďateľ ľad");

    QByteArray csv = "Angličtina;Slovenčina\n";
    QByteArray ods =
        "<office:document-content xmlns:office=\"o\" xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
        "xmlns:text=\"t\"><table:table>";
    QByteArray sheet = "<worksheet><sheetData>";
    QByteArray strings = "<sst>";
    // Each row adds one pair to all four texts, for example row 7 gives "word 7" and "slovo číslo
    // 7, ďateľ ľad".
    for (qsizetype row = 0; row < rows; ++row) {
        const QByteArray en = english.arg(row).toUtf8();
        const QByteArray sk = slovak.arg(row).toUtf8();
        // The Slovak cell is written in double quotes, so the delimited reader must handle quoted
        // fields.
        csv += en + ";\"" + sk + "\"\n";
        // Every row ends with an empty cell repeated 1000 times, which the .ods reader meets once
        // per row.
        ods += "<table:table-row><table:table-cell><text:p>" + en + "</text:p></table:table-cell><table:table-cell>"
               "<text:p>" + sk + "</text:p></table:table-cell><table:table-cell table:number-columns-repeated=\"1000\"/>"
               "</table:table-row>";
        sheet += "<row><c t=\"s\"><v>" + QByteArray::number(2 * row) + "</v></c><c t=\"s\"><v>"
            + QByteArray::number(2 * row + 1) + "</v></c></row>";
        strings += "<si><t>" + en + "</t></si><si><t>" + sk + "</t></si>";
    }
    ods += "</table:table></office:document-content>";
    sheet += "</sheetData></worksheet>";
    strings += "</sst>";

    // The readers ask for parts by name; the bool is ignored here and an unknown name gets an
    // empty array.
    const auto odsPart = [&](const QString& name, bool) { return name == u"content.xml" ? ods : QByteArray(); };
    const auto xlsxPart = [&](const QString& name, bool) {
        if (name == u"xl/workbook.xml")
            return QByteArray("<workbook/>");
        if (name == u"xl/worksheets/sheet1.xml")
            return sheet;
        return name == u"xl/sharedStrings.xml" ? strings : QByteArray();
    };
    const double csvMs =
        MedianMilliseconds([&] { return files::MakeLesson(files::ReadDelimitedSheet(csv)).pairs.size(); }, rows);
    const double odsMs = MedianMilliseconds(
        [&] {
            // The delimited text starts with a heading line and uses MakeLesson's default; the
            // sheets have no heading row and pass HeaderChoice::Absent, so each read must give
            // exactly `rows` pairs.
            return files::MakeLesson(files::sheetparts::ReadOds(odsPart), {files::HeaderChoice::Absent}).pairs.size();
        },
        rows);
    const double xlsxMs = MedianMilliseconds(
        [&] {
            return files::MakeLesson(files::sheetparts::ReadXlsx(xlsxPart), {files::HeaderChoice::Absent}).pairs.size();
        },
        rows);
    std::printf("%lld pairs, median of 11 runs\n", static_cast<long long>(rows));
    std::printf("  delimited text (%.1f MB): %.1f ms\n", static_cast<double>(csv.size()) / 1e6, csvMs);
    std::printf("  .ods content   (%.1f MB): %.1f ms\n", static_cast<double>(ods.size()) / 1e6, odsMs);
    // The .xlsx size counts the sheet and its shared strings together.
    std::printf("  .xlsx sheet    (%.1f MB): %.1f ms\n", static_cast<double>(sheet.size() + strings.size()) / 1e6,
                xlsxMs);
    std::printf("  peak memory: %ld MB\n", PeakKilobytes() / 1024);
    return 0;
}
