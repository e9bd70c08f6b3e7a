// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace solver {

// The program's title, also the caption of message boxes that have none of their own.
inline constexpr char kProgramTitle[] = "Vortana";
inline constexpr char kErrorCaption[] = "CHYBA!";
inline constexpr char kFileErrorText[] = "Chyba pri otváraní súboru!";

// "Chyba pri otváraní súboru!" under the caption "CHYBA!", with the critical icon.
void ShowFileError(QWidget* parent);

}  // namespace solver
