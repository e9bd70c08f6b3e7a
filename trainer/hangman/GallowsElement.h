// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class QPainter;

namespace trainer::hangman {

// One line or shape of the gallows drawing, named as the window's element and placed in twips.
// Elements are plain objects the window paints, so a test reads their state by property name.
class GallowsElement : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool visible READ IsVisible WRITE SetVisible NOTIFY Changed)

public:
    GallowsElement(const QString& name, QObject* owner);

    bool IsVisible() const { return visible_; }
    void SetVisible(bool visible);

    // Draws the outline with the painter's pen; the painter works in pixels.
    virtual void Paint(QPainter& painter) const = 0;

signals:
    void Changed();

private:
    bool visible_ = false;
};

class GallowsLine : public GallowsElement {
    Q_OBJECT
    Q_PROPERTY(int X1 READ X1 WRITE SetX1 NOTIFY Changed)
    Q_PROPERTY(int Y1 READ Y1 WRITE SetY1 NOTIFY Changed)
    Q_PROPERTY(int X2 READ X2 WRITE SetX2 NOTIFY Changed)
    Q_PROPERTY(int Y2 READ Y2 WRITE SetY2 NOTIFY Changed)

public:
    GallowsLine(const QString& name, int x1, int y1, int x2, int y2, QObject* owner);

    int X1() const { return x1_; }
    int Y1() const { return y1_; }
    int X2() const { return x2_; }
    int Y2() const { return y2_; }
    void SetX1(int twips) { Set(x1_, twips); }
    void SetY1(int twips) { Set(y1_, twips); }
    void SetX2(int twips) { Set(x2_, twips); }
    void SetY2(int twips) { Set(y2_, twips); }

    void Paint(QPainter& painter) const override;

private:
    void Set(int& coordinate, int twips);

    int x1_, y1_, x2_, y2_;
};

class GallowsShape : public GallowsElement {
    Q_OBJECT
    Q_PROPERTY(int Left READ Left CONSTANT)
    Q_PROPERTY(int Top READ Top CONSTANT)
    Q_PROPERTY(int Width READ Width CONSTANT)
    Q_PROPERTY(int Height READ Height CONSTANT)

public:
    // A rectangle is its box; an oval fills its box; a circle's diameter is the box's shorter side,
    // centred in the box.
    enum class Kind { Rectangle, Oval, Circle };

    GallowsShape(const QString& name, Kind kind, int left, int top, int width, int height, QObject* owner);

    Kind ShapeKind() const { return kind_; }
    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

    void Paint(QPainter& painter) const override;

private:
    Kind kind_;
    int left_, top_, width_, height_;
};

}  // namespace trainer::hangman
