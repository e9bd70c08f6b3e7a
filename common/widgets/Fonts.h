// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>

namespace common {

// The point size of the windows' own font.
inline constexpr double kDesignPointSize = 8.25;

// The windows were designed in "MS Sans Serif"; where it is missing (everywhere but Windows) Liberation
// Sans stands in, whose metrics are Arial's and close to it.
QFont DesignFont(double pointSize = kDesignPointSize, bool bold = false);

}  // namespace common
