// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Colors.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QLineEdit>
#include <QPalette>
#include <QRadioButton>
#include <QWidget>

namespace common {

QColor FromBgr(quint32 bgr)
{
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

QColor SystemColorValue(SystemColor color)
{
    const QPalette palette = QApplication::palette();
    switch (color) {
    case SystemColor::WindowBackground:
        return palette.color(QPalette::Active, QPalette::Base);
    case SystemColor::WindowText:
        return palette.color(QPalette::Active, QPalette::WindowText);
    case SystemColor::TitleBarText:
        return QColor(Qt::white);
    case SystemColor::HighlightedText:
        return palette.color(QPalette::Active, QPalette::HighlightedText);
    case SystemColor::ButtonFace:
        return palette.color(QPalette::Active, QPalette::Button);
    case SystemColor::ButtonText:
        return palette.color(QPalette::Active, QPalette::ButtonText);
    }
    return {};
}

void SetBackground(QWidget* control, const QColor& color)
{
    QPalette palette = control->palette();
    // Text boxes and grids paint their inside with Base, everything else with Window. Only that one role
    // changes, so the buttons and boxes inside a window keep their own colours as the window's change.
    const bool textual = qobject_cast<QLineEdit*>(control) || qobject_cast<QAbstractScrollArea*>(control);
    palette.setColor(textual ? QPalette::Base : QPalette::Window, color);
    // An option button fills its background with the button face, not with Window: it takes the colour too,
    // or it would stay grey on every theme.
    if (qobject_cast<QRadioButton*>(control))
        palette.setColor(control->backgroundRole(), color);
    control->setPalette(palette);
    control->setAutoFillBackground(true);
}

void SetForeground(QWidget* control, const QColor& color)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    palette.setColor(QPalette::ButtonText, color);
    control->setPalette(palette);
}

void SetSystemColors(QWidget* control)
{
    const QPalette system = QApplication::palette(control);
    QPalette palette = control->palette();
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button, QPalette::WindowText,
                                           QPalette::Text, QPalette::ButtonText}) {
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            palette.setColor(group, role, system.color(group, role));
    }
    control->setPalette(palette);
}

}  // namespace common
