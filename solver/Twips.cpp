#include "Twips.h"

#include <QWidget>

#include <cmath>

namespace solver {

int TwipsToPixels(int twips)
{
    // The default rounding mode is to nearest, ties to even, as the platform rounds twips.
    return static_cast<int>(std::nearbyint(static_cast<double>(twips) / kTwipsPerPixel));
}

int PixelsToTwips(int pixels)
{
    return pixels * kTwipsPerPixel;
}

void PlaceAt(QWidget* control, int left, int top, int width, int height)
{
    control->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

}  // namespace solver
