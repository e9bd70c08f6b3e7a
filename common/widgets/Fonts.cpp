// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fonts.h"

namespace common {

// The substitution is registered once, on the first call, so every font built afterwards asks for
// the design family and Qt uses Liberation Sans wherever that family is missing.
QFont DesignFont(double pointSize, bool bold)
{
    static const QString family = [] {
        const QString design = QStringLiteral("MS Sans Serif");
        QFont::insertSubstitution(design, QStringLiteral("Liberation Sans"));
        return design;
    }();
    QFont font(family);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

}  // namespace common
