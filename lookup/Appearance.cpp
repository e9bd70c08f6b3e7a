/*
 * ReadableText works as an event filter on one control, parented to it so both go away together.
 * The constructor colours the text at once, and every later PaletteChange of that control runs the
 * same check again. Only the text role's Active and Inactive colours are ever changed.
 */
#include "Appearance.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace lookup {

namespace {

// Below this lightness (0 to 255) a background counts as dark.
constexpr int kDarkLightness = 128;

}  // namespace

ReadableText::ReadableText(QWidget* control, QPalette::ColorRole background, QPalette::ColorRole text)
    : QObject(control), control_(control), background_(background), text_(text)
{
    control->installEventFilter(this);
    Adjust();
}

bool ReadableText::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == control_ && event->type() == QEvent::PaletteChange)
        Adjust();
    // Returning false leaves the event to the control, which still handles its own palette change.
    return false;
}

void ReadableText::Adjust()
{
    const QPalette system = QApplication::palette(control_);
    // Example: a background of lightness 127 counts as dark and gets white text; one of 128 keeps
    // the system's text colour.
    const bool dark = control_->palette().color(background_).lightness() < kDarkLightness;
    const QColor wanted = dark ? QColor(Qt::white) : system.color(text_);
    if (control_->palette().color(text_) == wanted)
        return;
    QPalette palette = control_->palette();
    // The Disabled group is left as it was, so disabled text keeps the theme's colour.
    palette.setColor(QPalette::Active, text_, wanted);
    palette.setColor(QPalette::Inactive, text_, wanted);
    control_->setPalette(palette);  // sends PaletteChange again, which then finds nothing to do
}

}  // namespace lookup
