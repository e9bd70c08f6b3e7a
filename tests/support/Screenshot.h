// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPixmap>

class QWidget;

namespace testsupport {

// What a desktop user sees of a shown window: its area of the screen, frame and title bar included,
// once the window manager has framed it. A null picture when it was not framed in time.
QPixmap FramedShot(QWidget* window);

}  // namespace testsupport
