// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>

class QWidget;

// Where windows and controls stand. Window layouts are given in twips; Qt scales logical pixels for
// high-DPI screens itself.
namespace common {

inline constexpr int kTwipsPerPixel = 15;

// A control's place in twips: relative to its parent's client area, or to the frame that holds it.
struct Place {
    int left;
    int top;
    int width;
    int height;
};

int TwipsToPixels(int twips);
int PixelsToTwips(int pixels);
QRect TwipsRect(int left, int top, int width, int height);

// Places a control at its place in twips.
void PlaceAt(QWidget* control, const Place& place);

// Rounds to the nearest whole number, halves to the even neighbour (12.5 -> 12, 37.5 -> 38).
int RoundHalfEven(double value);

// One edge of a window centred on the screen, in twips: the difference rounded to a whole number of
// twips, halves to even, then halved with the division truncating toward zero.
int CentredEdge(double screenTwips, double windowTwips);

}  // namespace common
