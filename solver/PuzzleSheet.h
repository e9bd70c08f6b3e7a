// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PuzzleMaker.h"

#include <QRectF>
#include <QString>

class QPagedPaintDevice;
class QPainter;

namespace solver {

// Draws the pupil's sheet (the grid, the words to find and a line for the message) or the answer key
// (each word's cells shaded, the message written out) into `page`.
void PaintSheet(QPainter& painter, const QRectF& page, const Puzzle& puzzle, bool answerKey);

// The sheet on the first page and the answer key on the second, on any paged device: a PDF or a printer.
bool PaintSheetPages(QPagedPaintDevice& device, const Puzzle& puzzle);

// Writes the two pages as a PDF, whole or not at all; false with a Slovak reason.
bool WriteSheetPdf(const Puzzle& puzzle, const QString& path, QString* reason);

}  // namespace solver
