// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LessonSheet.h"

#include "files/WordFiles.h"

#include <QAbstractTextDocumentLayout>
#include <QBrush>
#include <QFileInfo>
#include <QFont>
#include <QPageLayout>
#include <QPageRanges>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRandomGenerator>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <algorithm>
#include <vector>

namespace trainer {

namespace {

// Sizes in points for the title, the subtitle line, the table's text and the page number below
// each page.
constexpr qreal kTitlePoints = 16;
constexpr qreal kSubtitlePoints = 12;
constexpr qreal kBodyPoints = 11;
constexpr qreal kFooterPoints = 9;
// The room below each page's text for its number.
constexpr qreal kFooterInches = 0.4;
// Lengths of the layout are in pixels at 96 per inch, scaled to the device.
constexpr qreal kWordPadding = 4;
constexpr qreal kAnswerPadding = 9;  // room to write an answer by hand
constexpr qreal kSpaceBelowHeading = 12;
// The number column takes 8 per cent and the two word columns split the rest: (100 - 8) / 2 = 46
// per cent each, so the three add up to the table's full width.
constexpr qreal kNumberShare = 8;  // per cent of the table's width
constexpr qreal kWordShare = (100 - kNumberShare) / 2;

// The texts printed on the sheet or returned as reasons; kNameAndScore's %1 takes the word count,
// kPageNumber's the page and the page count.
const QString kEnglish = QStringLiteral("Angličtina");
const QString kSlovak = QStringLiteral("Slovenčina");
const QString kWordList = QStringLiteral("Zoznam slov");
const QString kTest = QStringLiteral("Test");
const QString kFromEnglish = QStringLiteral("z angličtiny do slovenčiny");
const QString kFromSlovak = QStringLiteral("zo slovenčiny do angličtiny");
const QString kNameAndScore = QStringLiteral("Meno: ______________________________      Body: ______ / %1");
const QString kPageNumber = QStringLiteral("Strana %1 z %2");
const QString kNoChosenPage = QStringLiteral("zvolené strany nie sú v lekcii, tá má strán: %1.");
const QString kCannotBegin = QStringLiteral("tlačiareň alebo súbor sa nedá otvoriť.");
const QString kCannotAddPage = QStringLiteral("tlačiareň alebo súbor neprijal ďalšiu stranu.");
const QString kCannotFinish = QStringLiteral("tlačiareň alebo súbor neprijal poslednú stranu.");

// The families are tried in the order listed; where neither is installed, the font falls back to
// the system's default face.
QFont SheetFont(qreal points, bool bold = false)
{
    QFont font;
    // Faces with every Slovak letter, on any machine the suite's packages are on.
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QTextCharFormat TextFormat(qreal points, bool bold = false)
{
    QTextCharFormat format;
    format.setFont(SheetFont(points, bold));
    return format;
}

// The new block comes before the text, so each call starts a line under what the cursor wrote
// last; the bottom margin is the gap above the next block.
void InsertLine(QTextCursor& cursor, const QString& text, const QTextCharFormat& format, qreal spaceBelow)
{
    QTextBlockFormat block;
    block.setBottomMargin(spaceBelow);
    cursor.insertBlock(block, format);
    cursor.insertText(text, format);
}

// Each cell of a newly inserted table holds one empty block, and its first cursor position writes
// into it.
void WriteCell(QTextTable& table, int row, int column, const QString& text, const QTextCharFormat& format)
{
    QTextCursor cell = table.cellAt(row, column).firstCursorPosition();
    cell.insertText(text, format);
}

// Draws one page of the laid-out sheet, `page` counted from 1, with its number below.
void DrawPage(QPainter& painter, const QTextDocument& sheet, const QSizeF& body, qreal footer, int page, int pages)
{
    // The page's slice of the long laid-out sheet, shifted to the top of the paper.
    const QRectF slice(0, (page - 1) * body.height(), body.width(), body.height());
    // The translation and clip are undone before the footer, which is drawn in the page's own
    // coordinates below the body. For page 3 with a body 1000 px high, the slice runs from 2000 to
    // 3000 and is shifted up by 2000.
    painter.save();
    painter.translate(0, -slice.top());
    painter.setClipRect(slice);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = slice;
    // Black whatever palette the application runs with, so a colour theme never tints the paper.
    context.palette.setColor(QPalette::Text, Qt::black);
    sheet.documentLayout()->draw(&painter, context);
    painter.restore();

    painter.setFont(SheetFont(kFooterPoints));
    painter.setPen(Qt::black);
    painter.drawText(QRectF(0, body.height(), body.width(), footer), Qt::AlignCenter, kPageNumber.arg(page).arg(pages));
}

}  // namespace

LessonSheet::LessonSheet(QString title, QList<SheetWord> words) : title_(std::move(title)), words_(std::move(words)) {}

LessonSheet LessonSheet::FromFile(const QString& path)
{
    QList<SheetWord> words;
    // A row shorter than two cells gives an invalid QVariant, which prints as an empty side; cells
    // past the second are ignored.
    for (const QVariantList& row : files::ReadRows(path))
        words.append({row.value(0).toString(), row.value(1).toString()});  // Null prints as nothing
    return LessonSheet(QFileInfo(path).fileName(), std::move(words));
}

// Without shuffling, the stored order. With it, QRandomGenerator drives std::shuffle from the
// seed, so one seed over one list gives one order.
QList<SheetWord> LessonSheet::Order(const SheetOptions& options) const
{
    QList<SheetWord> order = words_;
    if (options.shuffled) {
        QRandomGenerator random(options.seed);
        std::shuffle(order.begin(), order.end(), random);
    }
    return order;
}

std::unique_ptr<QTextDocument> LessonSheet::Document(const SheetOptions& options) const
{
    // A test differs in three ways: the name-and-score line, wider cell padding and an empty
    // answer column.
    const bool test = options.kind == SheetKind::Test;
    auto document = std::make_unique<QTextDocument>();
    document->setDefaultFont(SheetFont(kBodyPoints));
    document->setDocumentMargin(0);  // the device's page margins are the sheet's

    QTextCursor cursor(document.get());
    // The title goes into the document's first block; every later line comes through InsertLine as
    // a block of its own.
    cursor.setCharFormat(TextFormat(kTitlePoints, true));
    cursor.insertText(title_);
    const QString direction = options.fromEnglish ? kFromEnglish : kFromSlovak;
    InsertLine(cursor, (test ? kTest : kWordList) + QStringLiteral(" – ") + direction, TextFormat(kSubtitlePoints),
               kSpaceBelowHeading);
    // Ordered once, so the score's total and the table's rows come from the same list.
    const QList<SheetWord> words = Order(options);
    if (test)
        InsertLine(cursor, kNameAndScore.arg(words.size()), TextFormat(kBodyPoints), kSpaceBelowHeading);

    QTextTableFormat format;
    format.setHeaderRowCount(1);  // repeated at the top of every page
    format.setBorderCollapse(true);
    format.setBorder(1);
    format.setBorderBrush(QBrush(Qt::black));
    format.setCellSpacing(0);
    format.setCellPadding(test ? kAnswerPadding : kWordPadding);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    format.setColumnWidthConstraints({QTextLength(QTextLength::PercentageLength, kNumberShare),
                                      QTextLength(QTextLength::PercentageLength, kWordShare),
                                      QTextLength(QTextLength::PercentageLength, kWordShare)});
    // One row per word plus the heading row; an empty lesson gives a table with headings only.
    QTextTable* table = cursor.insertTable(int(words.size()) + 1, 3, format);

    const QTextCharFormat heading = TextFormat(kBodyPoints, true);
    WriteCell(*table, 0, 0, QStringLiteral("č."), heading);
    // The asked language heads column 1 and the other one column 2, following the quiz's
    // direction.
    WriteCell(*table, 0, 1, options.fromEnglish ? kEnglish : kSlovak, heading);
    WriteCell(*table, 0, 2, options.fromEnglish ? kSlovak : kEnglish, heading);
    const QTextCharFormat body = TextFormat(kBodyPoints);
    for (int i = 0; i < words.size(); ++i) {
        const SheetWord& word = words[i];
        WriteCell(*table, i + 1, 0, QString::number(i + 1), body);
        WriteCell(*table, i + 1, 1, options.fromEnglish ? word.english : word.slovak, body);
        // In a test the answer cells stay empty for the pupil's hand.
        if (!test)
            WriteCell(*table, i + 1, 2, options.fromEnglish ? word.slovak : word.english, body);
    }
    return document;
}

bool LessonSheet::Print(QPagedPaintDevice& device, const SheetOptions& options, QString* reason, int copies) const
{
    // Laid out for the device, so that the points of the fonts are the device's points; each copy in an
    // order of its own when the words are shuffled.
    const QRect area = device.pageLayout().paintRectPixels(device.logicalDpiX());
    const qreal footer = device.logicalDpiY() * kFooterInches;
    const QSizeF body(area.width(), area.height() - footer);
    std::vector<std::unique_ptr<QTextDocument>> sheets;
    for (int copy = 0; copy < copies; ++copy) {
        SheetOptions copyOptions = options;
        // Seed 5 with three copies gives 5, 6 and 7; an unshuffled copy ignores the seed, so all
        // copies match.
        copyOptions.seed = options.seed + quint32(copy);
        sheets.push_back(Document(copyOptions));
        // The layout measures against the device before the page size is set, so pageCount counts
        // pages of the body's height, the slices DrawPage cuts.
        sheets.back()->documentLayout()->setPaintDevice(&device);
        sheets.back()->setPageSize(body);
    }
    // The pages chosen in the print dialog, counted in each copy; none chosen is all of them.
    const QPageRanges chosen = device.pageRanges();
    // Pages are numbered within each copy: a range of 2-3 prints pages 2 and 3 of every copy.
    const auto isChosen = [&chosen](int page) { return chosen.isEmpty() || chosen.contains(page); };
    const auto hasChosenPage = [&isChosen](const std::unique_ptr<QTextDocument>& sheet) {
        for (int page = 1; page <= sheet->pageCount(); ++page) {
            if (isChosen(page))
                return true;
        }
        return false;
    };
    // Refused before anything is printed: a printer would give out a blank sheet.
    if (std::none_of(sheets.begin(), sheets.end(), hasChosenPage)) {
        *reason = kNoChosenPage.arg(sheets.empty() ? 0 : sheets.front()->pageCount());
        // With no copies there are no sheets, none_of holds at once and the reason reports 0
        // pages.
        return false;
    }

    QPainter painter;
    // Beginning opens the first page, so a new page is asked for only between pages, which is what
    // `first` tracks.
    if (!painter.begin(&device)) {
        *reason = kCannotBegin;
        return false;
    }
    bool first = true;
    for (const std::unique_ptr<QTextDocument>& sheet : sheets) {
        const int count = sheet->pageCount();
        for (int page = 1; page <= count; ++page) {
            if (!isChosen(page))
                continue;
            if (!first && !device.newPage()) {
                // The painter is ended before returning, so the device is not left open on a
                // failed page.
                painter.end();
                *reason = kCannotAddPage;
                return false;
            }
            first = false;
            // The count is this copy's own: a shuffled order can wrap differently and change the
            // number of pages.
            DrawPage(painter, *sheet, body, footer, page, count);
        }
    }
    // Ending finishes the last page; a PDF that cannot be written reports its failure here.
    if (!painter.end()) {
        *reason = kCannotFinish;
        return false;
    }
    return true;
}

}  // namespace trainer
