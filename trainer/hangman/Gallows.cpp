// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Gallows.h"

#include "GallowsElement.h"

#include "common/widgets/Readable.h"

#include <QPainter>

namespace trainer::hangman {

namespace {

using Kind = GallowsShape::Kind;

// One entry per shape element; left, top, width and height are in twips and go unchanged to the
// GallowsShape constructor.
struct ShapeSpec {
    const char* name;
    Kind kind;
    int left, top, width, height;
};

// One entry per line element: end point 1 is (x1, y1) and end point 2 is (x2, y2), in twips.
struct LineSpec {
    const char* name;
    int x1, y1, x2, y2;
};

// Geometry in twips of the window's client area.
constexpr ShapeSpec kShapes[] = {
    {"Shape1", Kind::Rectangle, 120, 3480, 135, 975},   // left support of the stand
    {"Shape2", Kind::Rectangle, 2520, 3480, 135, 975},  // right support
    {"Shape3", Kind::Rectangle, 120, 3360, 2535, 135},  // base beam
    {"Shape4", Kind::Rectangle, 120, 120, 135, 3255},   // upright post
    {"Shape5", Kind::Rectangle, 240, 120, 1695, 135},   // top beam
    {"Shape6", Kind::Circle, 1320, 960, 735, 735},      // head
    {"Shape7", Kind::Oval, 1485, 1200, 135, 135},       // left eye
    {"Shape8", Kind::Circle, 1700, 1200, 255, 135},     // right eye
};

constexpr LineSpec kLines[] = {
    {"Line1", 1080, 240, 240, 840},     // brace
    {"Line2", 1200, 240, 240, 960},     // brace
    {"Line3", 1680, 240, 1680, 960},    // rope
    {"Line4", 1680, 1680, 1680, 2520},  // body
    {"Line5", 1680, 2520, 1920, 3120},  // right leg
    {"Line6", 1680, 2520, 1440, 3120},  // left leg
    {"Line7", 1680, 2040, 2160, 1680},  // right arm
    {"Line8", 1680, 2040, 1200, 1680},  // left arm
    {"Line9", 1680, 1180, 1680, 1380},  // nose
    // The mouth's halves share end point 2, its middle; their end points 1 are the corners.
    {"Line10", 1440, 1440, 1680, 1560},
    {"Line11", 1920, 1440, 1680, 1560},
};

}  // namespace

// The elements are parented to `owner`, which deletes them; elements_ only holds the pointers.
Gallows::Gallows(QObject* owner)
{
    // Shapes go in first and lines after, so Elements() and Paint follow Shape1 to Shape8, then
    // Line1 to Line11, each element starting hidden.
    for (const ShapeSpec& s : kShapes)
        elements_ << new GallowsShape(QLatin1String(s.name), s.kind, s.left, s.top, s.width, s.height, owner);
    for (const LineSpec& l : kLines)
        elements_ << new GallowsLine(QLatin1String(l.name), l.x1, l.y1, l.x2, l.y2, owner);
    // The casts hold because Line10 and Line11 come from kLines and so are GallowsLine objects; a
    // name absent from the tables would make Element return null here.
    mouthLeft_ = static_cast<GallowsLine*>(Element(QStringLiteral("Line10")));
    mouthRight_ = static_cast<GallowsLine*>(Element(QStringLiteral("Line11")));
}

// Stage numbers are the counter text a mistake finds: the first mistake finds "10" and puts up
// both supports, the tenth finds "1" and adds the legs; any other value, 0 or 11 included, gives
// an empty list.
QStringList Gallows::StageElements(int stage)
{
    switch (stage) {
    case 10:
        return {QStringLiteral("Shape1"), QStringLiteral("Shape2")};
    case 9:
        return {QStringLiteral("Shape3")};
    case 8:
        return {QStringLiteral("Shape4")};
    case 7:
        return {QStringLiteral("Shape5")};
    case 6:
        return {QStringLiteral("Line1"), QStringLiteral("Line2")};
    case 5:
        return {QStringLiteral("Line3")};
    case 4:
        // The whole face appears at once: head, both eyes, nose and both mouth halves.
        return {QStringLiteral("Shape6"), QStringLiteral("Shape7"), QStringLiteral("Shape8"),
                QStringLiteral("Line9"),  QStringLiteral("Line10"), QStringLiteral("Line11")};
    case 3:
        return {QStringLiteral("Line4")};
    case 2:
        return {QStringLiteral("Line7"), QStringLiteral("Line8")};
    case 1:
        return {QStringLiteral("Line6"), QStringLiteral("Line5")};
    default:
        return {};
    }
}

void Gallows::ShowStage(int stage)
{
    // A name with no element is skipped rather than dereferenced, and showing an element already
    // visible emits nothing, since SetVisible returns early.
    for (const QString& name : StageElements(stage)) {
        if (GallowsElement* element = Element(name))
            element->SetVisible(true);
    }
}

GallowsElement* Gallows::Element(const QString& name) const
{
    // A linear search by objectName in which the first match wins, so names must stay unique.
    for (GallowsElement* element : elements_) {
        if (element->objectName() == name)
            return element;
    }
    return nullptr;
}

QColor Gallows::LineColour(const QColor& background, const QColor& windowText)
{
    return common::ReadableOn(background, windowText);
}

void Gallows::Paint(QPainter& painter, const QColor& colour) const
{
    // save and restore keep this pen, brush and render hint from leaking into later painting with
    // the same painter.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);  // crisp one-pixel outlines
    painter.setPen(QPen(colour, 1));
    // No brush, so rectangles, ovals and circles are drawn as outlines only.
    painter.setBrush(Qt::NoBrush);
    for (const GallowsElement* element : elements_) {
        if (element->IsVisible())
            element->Paint(painter);
    }
    painter.restore();
}

}  // namespace trainer::hangman
