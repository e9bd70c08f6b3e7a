// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PuzzleSheet.h"

#include "Letters.h"

#include "common/FileSystem.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>

#include <algorithm>

namespace solver {

namespace {

// Dots per inch of the PDF; with the A4 page and its margins this fixes how many device pixels the
// painter's viewport measures, and every size below is a share of that.
constexpr int kPdfResolution = 300;
// Parts of the page's height: the title, the grid, and what is below it.
constexpr qreal kTitleShare = 0.06;
// With cell = min(page width / columns, page height × 0.62 / rows), a 10×10 grid on a 2000×3000
// page gets cells of min(200, 186) = 186.
constexpr qreal kGridShare = 0.62;
// Divided among the lines of the word list, but a word line is never taller than half the title's
// height.
constexpr qreal kWordShare = 0.22;
constexpr int kWordColumns = 4;

// Listed families are tried in order; the rounded pixel size is kept at 1 or more so a tiny cell
// never asks for a zero size.
QFont SheetFont(qreal pixelSize, bool bold = false)
{
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    font.setPixelSize(std::max(1, qRound(pixelSize)));
    font.setBold(bold);
    return font;
}

// Puzzle words are stored in upper case, so only the lower-case sheet needs changing; the grid
// rows already come in the requested case.
QString InCase(const QString& text, bool upperCase)
{
    return upperCase ? text : text.toLower();
}

}  // namespace

// Draws one whole page; save() and restore() hand the painter back unchanged, so the same painter
// can draw the puzzle page and then the key.
void PaintSheet(QPainter& painter, const QRectF& page, const Puzzle& puzzle, bool answerKey)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal titleHeight = page.height() * kTitleShare;
    painter.setFont(SheetFont(titleHeight * 0.6, true));
    painter.setPen(Qt::black);
    painter.drawText(QRectF(page.left(), page.top(), page.width(), titleHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     answerKey ? QStringLiteral("Osemsmerovka – riešenie") : QStringLiteral("Osemsmerovka"));
    painter.setFont(SheetFont(titleHeight * 0.3));
    painter.drawText(QRectF(page.left(), page.top(), page.width(), titleHeight), Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("číslo %1").arg(puzzle.seed));

    // Square cells, as large as the grid's share of the page allows, the grid centred.
    const qreal cell = std::min(page.width() / puzzle.width, page.height() * kGridShare / puzzle.height);
    const QPointF origin(page.left() + (page.width() - cell * puzzle.width) / 2, page.top() + titleHeight * 1.2);
    const auto center = [&](int row, int col) {
        return QPointF(origin.x() + (col + 0.5) * cell, origin.y() + (row + 0.5) * cell);
    };

    // The bands are painted before the grid lines and letters so the letters stay on top of the
    // shading.
    if (answerKey) {
        // Each word as a shaded band with round ends under its letters.
        const qreal width = cell * 0.78;
        for (qsizetype w = 0; w < puzzle.placed.size(); ++w) {
            const PlacedWord& at = puzzle.placed[w];
            // Counted in code points, matching the one-letter-per-cell grid: a 5-letter word at
            // row 2, col 7 with steps (1, -1) ends at row 6, col 3.
            const int last = int(puzzle.words[w].toUcs4().size()) - 1;
            QPainterPath line;
            line.moveTo(center(at.row, at.col));
            line.lineTo(center(at.row + last * at.rowStep, at.col + last * at.colStep));
            QPainterPathStroker stroker;
            stroker.setWidth(width);
            stroker.setCapStyle(Qt::RoundCap);
            const QPainterPath band = stroker.createStroke(line);
            painter.fillPath(band, QColor(255, 200, 0, 110));
            painter.strokePath(band, QPen(QColor(160, 110, 0), cell * 0.04));
        }
    }

    // At least one device pixel wide, so lines stay visible when cells are small.
    painter.setPen(QPen(QColor(120, 120, 120), std::max<qreal>(1, cell * 0.015)));
    for (int row = 0; row <= puzzle.height; ++row)
        painter.drawLine(QPointF(origin.x(), origin.y() + row * cell),
                         QPointF(origin.x() + puzzle.width * cell, origin.y() + row * cell));
    for (int col = 0; col <= puzzle.width; ++col)
        painter.drawLine(QPointF(origin.x() + col * cell, origin.y()),
                         QPointF(origin.x() + col * cell, origin.y() + puzzle.height * cell));
    painter.setPen(Qt::black);
    painter.setFont(SheetFont(cell * 0.6));
    for (int row = 0; row < puzzle.height; ++row) {
        // Each row must hold at least `width` code points, one per cell, or the indexing below
        // runs past the list.
        const QList<uint> letters = puzzle.rows[row].toUcs4();
        for (int col = 0; col < puzzle.width; ++col)
            painter.drawText(QRectF(origin.x() + col * cell, origin.y() + row * cell, cell, cell), Qt::AlignCenter,
                             LetterText(static_cast<char32_t>(letters[col])));
    }

    // The words in columns below the grid, in the grid's letter case.
    const qreal wordsTop = origin.y() + puzzle.height * cell + titleHeight * 0.5;
    // Ceiling division: 5 words over 4 columns need 2 lines.
    const int rowsOfWords = int((puzzle.words.size() + kWordColumns - 1) / kWordColumns);
    // std::max keeps the division defined when there are no words.
    const qreal wordHeight = std::min(titleHeight * 0.5, page.height() * kWordShare / std::max(1, rowsOfWords));
    painter.setFont(SheetFont(wordHeight * 0.7));
    const qreal columnWidth = page.width() / kWordColumns;
    for (qsizetype w = 0; w < puzzle.words.size(); ++w) {
        const int column = int(w) / rowsOfWords;
        const int line = int(w) % rowsOfWords;
        painter.drawText(
            QRectF(page.left() + column * columnWidth, wordsTop + line * wordHeight, columnWidth, wordHeight),
            Qt::AlignLeft | Qt::AlignVCenter, InCase(puzzle.words[w], puzzle.upperCase));
    }

    // The message: a line to write it on, or written out in the key.
    const qreal messageTop = wordsTop + rowsOfWords * wordHeight + titleHeight * 0.4;
    painter.setFont(SheetFont(titleHeight * 0.35, true));
    const QString label = QStringLiteral("Tajnička: ");
    // Measured with the bold label font, so the writing line starts right after the label.
    const qreal labelWidth = QFontMetricsF(painter.font()).horizontalAdvance(label);
    const QRectF messageRect(page.left(), messageTop, page.width(), page.bottom() - messageTop);
    if (answerKey) {
        // The message has no spaces, so wrapping must be allowed anywhere or a long message would
        // run off the page.
        painter.drawText(messageRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextWrapAnywhere,
                         label + (puzzle.message.isEmpty() ? QStringLiteral("(žiadna)") : puzzle.message));
    } else {
        painter.drawText(messageRect, Qt::AlignLeft | Qt::AlignTop, label);
        // The writing line sits 0.4 of a title height below the label's top.
        const qreal baseline = messageTop + titleHeight * 0.4;
        painter.setPen(QPen(Qt::black, std::max<qreal>(1, cell * 0.02)));
        painter.drawLine(QPointF(page.left() + labelWidth, baseline), QPointF(page.right(), baseline));
    }
    painter.restore();
}

// Page one is the puzzle for pupils, page two the answer key, both in the same viewport rectangle;
// false if the painter cannot start, a page cannot be added, or ending fails.
bool PaintSheetPages(QPagedPaintDevice& device, const Puzzle& puzzle)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const QRectF page = painter.viewport();
    PaintSheet(painter, page, puzzle, false);
    if (!device.newPage())
        return false;
    PaintSheet(painter, page, puzzle, true);
    return painter.end();
}

// Paints into memory first and writes the file only after painting succeeded; `reason` must be
// non-null whenever false is returned.
bool WriteSheetPdf(const Puzzle& puzzle, const QString& path, QString* reason)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(kPdfResolution);
        // The margins are in millimetres, the layout's default unit.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15)));
        writer.setTitle(QStringLiteral("Osemsmerovka %1").arg(puzzle.seed));
        writer.setCreator(QStringLiteral("Vortana"));
        if (!PaintSheetPages(writer, puzzle)) {
            *reason = QStringLiteral("Hárok s osemsmerovkou sa nepodarilo vytvoriť.");
            return false;
        }
    }
    QString why;
    // The writer's scope has ended, so the finished PDF bytes are in the buffer before they are
    // written; the file write's own reason follows the file name.
    if (!common::WriteWholeFile(path, buffer.data(), &why)) {
        *reason = QStringLiteral("Súbor „%1“ sa nepodarilo zapísať: %2").arg(QFileInfo(path).fileName(), why);
        return false;
    }
    return true;
}

}  // namespace solver
