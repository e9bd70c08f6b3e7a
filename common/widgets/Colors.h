// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QtGlobal>

class QWidget;

namespace common {

// Converts a colour written 0x00BBGGRR into a QColor.
QColor FromBgr(quint32 bgr);

// The Windows system colours that the windows name, by their index in the system colour table.
enum class SystemColor {
    WindowBackground = 5,
    WindowText = 8,
    TitleBarText = 9,
    HighlightedText = 14,
    ButtonFace = 15,
    ButtonText = 18,
};

// Maps a system colour onto the application palette; the title-bar text has no role there and is white.
QColor SystemColorValue(SystemColor color);

// Gives a control a background of its own, the way a Windows control's BackColor does.
void SetBackground(QWidget* control, const QColor& color);
// Gives a control a text colour of its own (ForeColor).
void SetForeground(QWidget* control, const QColor& color);

// Gives a control the system's background and text colours as its own. In Qt a colour set on a window or
// a frame reaches every control inside it, on Windows it does not: a control given its system colours
// keeps them, in every state, whatever its parents are coloured later.
void SetSystemColors(QWidget* control);

}  // namespace common
