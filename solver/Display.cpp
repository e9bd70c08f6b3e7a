// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Display.h"

#include "Letters.h"
#include "Module1.h"

#include <QFont>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace solver {

// The whole document is cleared and rebuilt from the grid on each call, inside one edit block. The
// format named plain is bold; found is normal weight in kFoundColour.
void WriteGridText(QTextDocument& document, const Module1& state)
{
    document.clear();
    QTextCharFormat plain;
    plain.setFontWeight(QFont::Bold);
    QTextCharFormat found;
    found.setFontWeight(QFont::Normal);
    found.setForeground(kFoundColour);

    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (int row = 0; row < state.RowCount; ++row) {
        for (int col = 0; col < state.ColCount; ++col) {
            const GridCell& cell = state.Grid[row][col];
            // Shown replaces characters that cannot be printed, so each cell stays one character
            // wide; only cells whose Found differs from kNotFound take the found format.
            cursor.insertText(LetterText(Shown(cell.Letter)), cell.Found == kNotFound ? plain : found);
            cursor.insertText(QStringLiteral(" "), plain);
        }
        // Ends each row with a new block in plain, so the last row is also followed by an empty
        // line.
        cursor.insertBlock(QTextBlockFormat(), plain);
    }
    cursor.endEditBlock();
}

}  // namespace solver
