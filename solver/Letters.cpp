// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Letters.h"

#include <QChar>
#include <QList>

namespace solver {

namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

}  // namespace

char32_t UpperCased(char32_t c)
{
    return QChar::toUpper(c);
}

QString UpperCased(const QString& text)
{
    QString upper;
    upper.reserve(text.size());
    for (const uint c : text.toUcs4())
        upper += LetterText(UpperCased(static_cast<char32_t>(c)));
    return upper;
}

QString LetterText(char32_t c)
{
    // Not QString::fromUcs4, which drops a byte-order mark as the start of a text; here it is a cell.
    return QStringView(QChar::fromUcs4(c)).toString();
}

char32_t Shown(char32_t c)
{
    return QChar::isPrint(c) ? c : kReplacementCharacter;
}

}  // namespace solver
