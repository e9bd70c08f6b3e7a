// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace solver {

// Upper-cases one character on its own (Unicode simple case mapping), so that one character of a
// file stays one cell: "á" -> "Á", "č" -> "Č", "ľ" -> "Ľ".
char32_t UpperCased(char32_t c);
// The same conversion applied to each character of a text.
QString UpperCased(const QString& text);

// The text of one character.
QString LetterText(char32_t c);

// What the grid box shows for a character: control characters and line or paragraph separators would
// break its columns and lines, so they show as the replacement character.
char32_t Shown(char32_t c);

}  // namespace solver
