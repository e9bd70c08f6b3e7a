// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The main window's own texts, used by more than one of its handlers.
namespace trainer::texts {

inline const QString kTitle = QStringLiteral("Lexora");
inline const QString kNoVocabulary = QStringLiteral("Najprv otvorte súbor Lexora.");

}  // namespace trainer::texts
