// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Geometry.h"

#include <QWidget>

#include <cmath>

namespace common {

int TwipsToPixels(int twips)
{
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

void PlaceAt(QWidget* control, const Place& place)
{
    control->setGeometry(TwipsRect(place.left, place.top, place.width, place.height));
}

int RoundHalfEven(double value)
{
    return static_cast<int>(std::nearbyint(value));  // the default rounding mode is to nearest, ties to even
}

int CentredEdge(double screenTwips, double windowTwips)
{
    return RoundHalfEven(screenTwips - windowTwips) / 2;
}

}  // namespace common
