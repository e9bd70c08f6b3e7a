// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GallowsElement.h"

#include "common/widgets/Geometry.h"

#include <QPainter>

#include <algorithm>

namespace trainer::hangman {

using common::TwipsRect;
using common::TwipsToPixels;

GallowsElement::GallowsElement(const QString& name, QObject* owner) : QObject(owner)
{
    // The object name is the key Gallows::Element and StageElements look elements up by.
    setObjectName(name);
}

void GallowsElement::SetVisible(bool visible)
{
    // Setting the value it already has emits no Changed, so repeated ShowStage calls cause no
    // repaint.
    if (visible_ == visible)
        return;
    visible_ = visible;
    emit Changed();
}

GallowsLine::GallowsLine(const QString& name, int x1, int y1, int x2, int y2, QObject* owner)
    : GallowsElement(name, owner), x1_(x1), y1_(y1), x2_(x2), y2_(y2)
{}

void GallowsLine::Set(int& coordinate, int twips)
{
    // Shared by all four coordinate setters; writing an unchanged coordinate emits nothing, so a
    // tick that repeats a Y causes no repaint.
    if (coordinate == twips)
        return;
    coordinate = twips;
    emit Changed();
}

void GallowsLine::Paint(QPainter& painter) const
{
    painter.drawLine(QPoint(TwipsToPixels(x1_), TwipsToPixels(y1_)), QPoint(TwipsToPixels(x2_), TwipsToPixels(y2_)));
}

GallowsShape::GallowsShape(const QString& name, Kind kind, int left, int top, int width, int height, QObject* owner)
    : GallowsElement(name, owner), kind_(kind), left_(left), top_(top), width_(width), height_(height)
{}

void GallowsShape::Paint(QPainter& painter) const
{
    QRect box = TwipsRect(left_, top_, width_, height_);
    if (kind_ == Kind::Circle) {
        // Example: Shape8 is 255 by 135, so the diameter is 135 and the box moves right by (255 -
        // 135) / 2 = 60, to left 1760; an odd difference loses its half twip to integer division.
        const int diameter = std::min(width_, height_);
        box = TwipsRect(left_ + (width_ - diameter) / 2, top_ + (height_ - diameter) / 2, diameter, diameter);
    }
    // A one-pixel pen draws on the right and bottom edge as well, so the outline covers exactly the box.
    box.adjust(0, 0, -1, -1);
    if (kind_ == Kind::Rectangle)
        painter.drawRect(box);
    else
        painter.drawEllipse(box);
}

}  // namespace trainer::hangman
