// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QList>
#include <QStringList>

class QObject;
class QPainter;

namespace trainer::hangman {

class GallowsElement;
class GallowsLine;

// The gallows picture: eight shapes and eleven lines, hidden at first, shown stage by stage.
class Gallows {
public:
    // Makes the nineteen elements as named children of `owner`, hidden, the mouth smiling.
    explicit Gallows(QObject* owner);

    // The element names a mistake shows, in order, for the counter value it found ("10" down to "1").
    static QStringList StageElements(int stage);
    // Shows every element of a stage; nothing is ever hidden again.
    void ShowStage(int stage);

    const QList<GallowsElement*>& Elements() const { return elements_; }
    GallowsElement* Element(const QString& name) const;
    // The two halves of the mouth, which the animation moves.
    GallowsLine* MouthLeft() const { return mouthLeft_; }
    GallowsLine* MouthRight() const { return mouthRight_; }

    // The outline colour: the window-text colour, unless it would vanish on the background (black
    // lines on the black theme), where white or black is taken, whichever stands out.
    static QColor LineColour(const QColor& background, const QColor& windowText);
    // Paints the visible elements as one-pixel outlines in `colour`.
    void Paint(QPainter& painter, const QColor& colour) const;

private:
    QList<GallowsElement*> elements_;  // owned by the owner
    GallowsLine* mouthLeft_ = nullptr;
    GallowsLine* mouthRight_ = nullptr;
};

}  // namespace trainer::hangman
