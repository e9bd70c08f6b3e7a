// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace common {

// Makes `window` a window without border or title bar that the user can still reach and move: a normal
// window, not a tool window, which window managers keep above the window it belongs to (a click on
// that one could never bring it forward); moved by dragging its background, or any control inside
// that takes no clicks (a label, a frame, a picture), with the left mouse button. Being no tool window,
// it has a task-bar button, which is one more way to reach it.
void MakeBorderless(QWidget* window);

}  // namespace common
