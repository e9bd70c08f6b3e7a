// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QPixmap>

namespace solver {

// The title picture that stands where the grid will appear: the program's name and "Verzia 1.0".
QPixmap TitlePicture();
// The program's icon, 32 x 32 pixels.
QPixmap ProgramIcon();

// The grid box's fixed-pitch font, "Courier New" 8.25 points.
QFont GridFont();

}  // namespace solver
