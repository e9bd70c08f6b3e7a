/*
 * Converts window layouts between twips and Qt's logical pixels at 15 twips per pixel, rounding to
 * the nearest pixel, and places widgets by rectangles given in twips.
 */
#include "Units.h"

#include <QWidget>

#include <cmath>

namespace common {

int TwipsToPixels(int twips)
{
    // A whole number of twips divided by 15 never lands exactly on a half, so ties do not arise
    // here; 100 twips gives 6.67 and becomes 7 pixels.
    return RoundHalfEven(static_cast<double>(twips) / kTwipsPerPixel);
}

int PixelsToTwips(int pixels)
{
    return pixels * kTwipsPerPixel;
}

QRect TwipsRect(int left, int top, int width, int height)
{
    return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

void PlaceAt(QWidget* control, int left, int top, int width, int height)
{
    control->setGeometry(TwipsRect(left, top, width, height));
}

int RoundHalfEven(double value)
{
    return static_cast<int>(std::nearbyint(value));  // the default rounding mode is to nearest, ties to even
}

}  // namespace common
