// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Appearance.h"

#include <QApplication>
#include <QFont>
#include <QPainter>
#include <QPixmap>

#include <iterator>

namespace trainer {

namespace {

constexpr int kSizes[] = {16, 32, 48, 64};
const QColor kCard(0xC0, 0xC0, 0xFF);  // the window's design colour
const QColor kEdge(0x40, 0x40, 0x80);
const QColor kFront(0x80, 0x00, 0x00);
const QColor kBack(0x00, 0x60, 0x00);

QPixmap Drawn(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal unit = size / 16.0;
    painter.setPen(QPen(kEdge, unit));
    painter.setBrush(kCard);
    painter.drawRoundedRect(QRectF(unit * 0.5, unit * 1.5, unit * 15, unit * 13), unit * 2, unit * 2);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setBold(true);
    font.setPixelSize(qRound(unit * 9));
    painter.setFont(font);
    painter.setPen(kFront);
    painter.drawText(QRectF(0, unit * 1.5, unit * 8.5, unit * 13), Qt::AlignCenter, QStringLiteral("A"));
    painter.setPen(kBack);
    painter.drawText(QRectF(unit * 7.5, unit * 1.5, unit * 8.5, unit * 13), Qt::AlignCenter, QStringLiteral("Á"));
    return pixmap;
}

}  // namespace

QIcon AppIcon()
{
    // Drawn once, at the largest size, and scaled down: drawn at each size, the letters would load the font at
    // each size, which costs the program's start more than the scaling.
    const QPixmap largest = Drawn(std::end(kSizes)[-1]);
    QIcon icon;
    for (const int size : kSizes)
        icon.addPixmap(largest.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return icon;
}

void UseClassicStyle()
{
    QApplication::setStyle(QStringLiteral("Windows"));
}

}  // namespace trainer
