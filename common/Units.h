#pragma once

#include <QRect>

class QWidget;

namespace common {

// Window layouts are given in twips; Qt scales logical pixels for high-DPI screens itself.
inline constexpr int kTwipsPerPixel = 15;

int TwipsToPixels(int twips);
int PixelsToTwips(int pixels);
QRect TwipsRect(int left, int top, int width, int height);

// Places a control at a rectangle given in twips, relative to its parent's client area.
void PlaceAt(QWidget* control, int left, int top, int width, int height);

// Rounds to the nearest whole number, halves to the even neighbour (12.5 -> 12, 37.5 -> 38).
int RoundHalfEven(double value);

}  // namespace common
