// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringView>

namespace lookup {

// The most characters the grid keeps of one cell of a saved query's row. Such a row is only shown,
// never written back, and a query can make values of any size out of a small file: without a bound a
// few rows would take all of the machine's memory.
inline constexpr qsizetype kMaxShownCell = 4000;

// The text of a cell that is only shown: whole up to kMaxShownCell characters, else its beginning
// and a note in Slovak that it was cut and how long it is. A character is never cut in half.
QString ShownCell(QStringView text);

}  // namespace lookup
