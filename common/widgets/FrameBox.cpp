// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FrameBox.h"

#include "Geometry.h"

#include <qdrawutil.h>
#include <QPainter>
#include <QStyle>

namespace common {

namespace {

// The caption starts where the first control inside usually does, in twips.
constexpr int kCaptionLeftTwips = 120;
// Background around the caption's text, in pixels, so that the line stops short of it.
constexpr int kCaptionPadding = 2;

}  // namespace

FrameBox::FrameBox(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {}

QRect FrameBox::CaptionRect() const
{
    if (title().isEmpty())
        return {};
    const QFontMetrics metrics = fontMetrics();
    // As drawn: an "&" underlines the next letter and takes no room.
    const int textWidth = metrics.size(Qt::TextShowMnemonic, title()).width();
    return {TwipsToPixels(kCaptionLeftTwips) - kCaptionPadding, 0, textWidth + 2 * kCaptionPadding, metrics.height()};
}

int FrameBox::TopLine() const
{
    return title().isEmpty() ? 0 : fontMetrics().height() / 2;
}

void FrameBox::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    // An etched line, sunk into the window, as the design's frames are drawn; a style's own frame may
    // keep a line of its own for the caption.
    qDrawShadeRect(&painter, rect().adjusted(0, TopLine(), 0, 0), palette(), true, 1, 0);

    const QRect caption = CaptionRect();
    if (caption.isEmpty())
        return;
    painter.fillRect(caption, palette().brush(backgroundRole()));
    style()->drawItemText(&painter, caption.adjusted(kCaptionPadding, 0, -kCaptionPadding, 0),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, palette(), isEnabled(), title(),
                          foregroundRole());
}

}  // namespace common
