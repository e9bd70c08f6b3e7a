// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CellText.h"

namespace lookup {

QString ShownCell(QStringView text)
{
    if (text.size() <= kMaxShownCell)
        return text.toString();
    qsizetype kept = kMaxShownCell;
    // A high surrogate at the cut would leave half a character, so it is dropped as well: 4000
    // kept units become 3999.
    if (text.at(kept - 1).isHighSurrogate())
        --kept;
    return text.left(kept).toString()
        + QStringLiteral(" … [skrátené na zobrazenie: hodnota má %1 znakov]").arg(text.size());
}

}  // namespace lookup
