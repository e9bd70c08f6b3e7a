// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Readable.h"

#include <QEvent>
#include <QWidget>

#include <cstdlib>

namespace common {

namespace {

// Lightness difference (0 to 255) below which text or lines would be lost on the background.
constexpr int kMinContrast = 96;
// Backgrounds darker than this take white, lighter ones black.
constexpr int kMidLightness = 128;

// Lives as long as its control and adjusts the text colour after every palette change.
class ReadableText : public QObject {
public:
    ReadableText(QWidget* control, QPalette::ColorRole background, QPalette::ColorRole text)
        : QObject(control),
          control_(control),
          background_(background),
          text_(text),
          given_(control->palette().color(text)),
          applied_(given_)
    {
        control->installEventFilter(this);
        Adjust();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == control_ && event->type() == QEvent::PaletteChange)
            Adjust();
        return false;
    }

private:
    void Adjust()
    {
        const QColor current = control_->palette().color(text_);
        // A colour set by anyone else (a theme's label text) is the one to keep where it can be read.
        if (current != applied_)
            given_ = current;
        applied_ = ReadableOn(control_->palette().color(background_), given_);
        if (applied_ == current)
            return;
        QPalette palette = control_->palette();
        palette.setColor(QPalette::Active, text_, applied_);
        palette.setColor(QPalette::Inactive, text_, applied_);
        control_->setPalette(palette);  // sends PaletteChange again, which then finds nothing to do
    }

    QWidget* control_;
    QPalette::ColorRole background_;
    QPalette::ColorRole text_;
    QColor given_;
    QColor applied_;
};

}  // namespace

QColor ReadableOn(const QColor& background, const QColor& text)
{
    if (std::abs(background.lightness() - text.lightness()) >= kMinContrast)
        return text;
    return background.lightness() < kMidLightness ? QColor(Qt::white) : QColor(Qt::black);
}

void KeepReadable(QWidget* control, QPalette::ColorRole background, QPalette::ColorRole text)
{
    new ReadableText(control, background, text);
}

}  // namespace common
