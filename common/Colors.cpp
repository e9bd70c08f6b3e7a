/*
 * Turns stored colours into QColor and paints widgets with them: FromBgr unpacks a BGR integer,
 * SystemColorValue reads named system colours from the application palette, and SetBackground and
 * SetForeground write one colour into several palette roles of a widget.
 */
#include "Colors.h"

#include <QApplication>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>

namespace common {

QColor FromBgr(quint32 bgr)
{
    // Red is the low byte and blue the third: 0x00FF8040 gives red 0x40, green 0x80, blue 0xFF;
    // the top byte is ignored.
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF), static_cast<int>((bgr >> 16) & 0xFF));
}

QColor SystemColorValue(SystemColor color)
{
    const QPalette palette = QApplication::palette();
    switch (color) {
    case SystemColor::WindowBackground: return palette.color(QPalette::Active, QPalette::Base);
    case SystemColor::WindowText: return palette.color(QPalette::Active, QPalette::WindowText);
    // Fixed white, whatever the palette holds.
    case SystemColor::TitleBarText: return QColor(Qt::white);
    case SystemColor::HighlightedText: return palette.color(QPalette::Active, QPalette::HighlightedText);
    case SystemColor::ButtonFace: return palette.color(QPalette::Active, QPalette::Button);
    case SystemColor::ButtonText: return palette.color(QPalette::Active, QPalette::ButtonText);
    }
    // Reached only for a value outside the enumerators; gives an invalid QColor.
    return {};
}

void SetBackground(QWidget* control, const QColor& color)
{
    QPalette palette = control->palette();
    // Text boxes and item views paint their inside with Base; everything else with Window.
    palette.setColor(QPalette::Base, color);
    palette.setColor(QPalette::Window, color);
    palette.setColor(QPalette::Button, color);
    control->setPalette(palette);
    // Without this a plain widget leaves its Window background unpainted.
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

}  // namespace common
