// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>

class QTextDocument;

namespace solver {

class Module1;

inline const QColor kFoundColour(255, 0, 0);

// Rewrites the grid box text from the puzzle: a line per row holding each cell's letter followed by a
// space. Letters of found words are red and not bold; everything else, spaces and line ends included,
// is bold in the box's own text colour.
void WriteGridText(QTextDocument& document, const Module1& state);

}  // namespace solver
