#pragma once

class QWidget;

namespace solver {

// Window layouts are given in twips; Qt scales logical pixels for high-DPI screens itself.
inline constexpr int kTwipsPerPixel = 15;

int TwipsToPixels(int twips);
int PixelsToTwips(int pixels);

// Places a control at a rectangle given in twips, relative to its parent's client area.
void PlaceAt(QWidget* control, int left, int top, int width, int height);

}  // namespace solver
