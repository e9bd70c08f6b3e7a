// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Borderless.h"

#include <QMouseEvent>
#include <QWidget>

#include <optional>

namespace common {

namespace {

// Sees the clicks that nothing inside the window took: they reach the window itself.
class BackgroundDrag : public QObject {
public:
    explicit BackgroundDrag(QWidget* window) : QObject(window), window_(window) { window_->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != window_)
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton)
                return false;
            grip_ = mouse->globalPosition().toPoint() - window_->pos();
            return true;
        }
        case QEvent::MouseMove: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (!grip_ || !(mouse->buttons() & Qt::LeftButton))
                return false;
            window_->move(mouse->globalPosition().toPoint() - *grip_);
            return true;
        }
        case QEvent::MouseButtonRelease:
            if (!grip_ || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
                return false;
            grip_.reset();
            return true;
        default:
            return false;
        }
    }

private:
    QWidget* window_;
    std::optional<QPoint> grip_;  // where the pointer holds the window, from its top-left corner
};

}  // namespace

void MakeBorderless(QWidget* window)
{
    window->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    new BackgroundDrag(window);
}

}  // namespace common
