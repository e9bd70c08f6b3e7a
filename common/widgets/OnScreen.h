// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>

#include <functional>
#include <optional>

class QWidget;

// Keeping windows on the screen under a window manager, which frames a window only after it is shown.
namespace common {

// Where a window's outer rectangle goes inside `area`: where it stands if it fits; else moved in, and a
// window larger than the area keeps its top-left corner, and so its title bar, inside.
QPoint PlaceInside(const QRect& outer, const QRect& area);

// Where a window's outer rectangle goes inside `area` so that it covers nothing of `keepClear`: where
// it stands if it covers nothing of it; else the nearest of the places just below, above, right of and
// left of `keepClear`, moved inside the area; none when none of these is clear.
std::optional<QPoint> PlaceClearOf(const QRect& outer, const QRect& area, const QRect& keepClear);

// The frame the window system has put around a shown window; none while the window is not yet on the
// screen or the window manager is still reporting its frame.
std::optional<QMargins> KnownFrame(const QWidget* window);

// Calls `framed` each time the window has been shown (by the program, not restored by the user) and
// its frame is known.
void WhenFramed(QWidget* window, std::function<void()> framed);

// Moves a top-level window inside its screen's available area, counting its frame where it is known.
void MoveOnScreen(QWidget* window);

// Keeps a top-level window on the screen: moved inside before it is shown, and again once it is framed.
void KeepOnScreen(QWidget* window);

}  // namespace common
