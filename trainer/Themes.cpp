// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Themes.h"

namespace trainer {

// A plain number goes through the BGR conversion; the other alternative is a system colour, looked
// up at each call rather than when the table is built.
QColor Resolve(const ThemeColor& color)
{
    if (const auto* bgr = std::get_if<quint32>(&color))
        return common::FromBgr(*bgr);
    return common::SystemColorValue(std::get<common::SystemColor>(color));
}

// Compares with "0" to "9" one at a time, so only one exact digit matches; "03", " 3" or "10" give
// -1.
int ThemeDigit(QStringView text)
{
    for (int digit = 0; digit < kThemeCount; ++digit) {
        if (text == QString::number(digit))
            return digit;
    }
    return -1;
}

}  // namespace trainer
