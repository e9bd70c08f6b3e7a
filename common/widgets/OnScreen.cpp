// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "OnScreen.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace common {

namespace {

// Watches one window: each time it is shown, waits for the platform window's first exposure, by which the
// window manager has framed it, and calls back once.
class FrameWatcher : public QObject {
public:
    FrameWatcher(QWidget* window, std::function<void()> framed)
        : QObject(window), window_(window), framed_(std::move(framed))
    {
        window_->installEventFilter(this);
        if (window_->isVisible())
            Watch();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A window restored from the task bar shows again spontaneously: it keeps where the user put it.
        if (watched == window_ && event->type() == QEvent::Show && !event->spontaneous())
            Watch();
        else if (watched == window_ && event->type() == QEvent::Hide && !event->spontaneous())
            waiting_ = false;
        else if (watched == handle_ && event->type() == QEvent::Expose && waiting_)
            CallWhenFramed();
        return false;
    }

private:
    void Watch()
    {
        waiting_ = true;
        QWindow* handle = window_->windowHandle();
        if (handle != handle_) {
            if (handle_)
                handle_->removeEventFilter(this);
            handle_ = handle;
            if (handle_)
                handle_->installEventFilter(this);
        }
        CallWhenFramed();
    }

    void CallWhenFramed()
    {
        if (!KnownFrame(window_))
            return;
        waiting_ = false;
        framed_();
    }

    QWidget* window_;
    QWindow* handle_ = nullptr;
    std::function<void()> framed_;
    bool waiting_ = false;
};

}  // namespace

QPoint PlaceInside(const QRect& outer, const QRect& area)
{
    // The right and bottom edges first, so that a window larger than the area ends at its top-left.
    const int left = std::max(std::min(outer.left(), area.right() - outer.width() + 1), area.left());
    const int top = std::max(std::min(outer.top(), area.bottom() - outer.height() + 1), area.top());
    return QPoint(left, top);
}

std::optional<QPoint> PlaceClearOf(const QRect& outer, const QRect& area, const QRect& keepClear)
{
    if (!outer.intersects(keepClear))
        return outer.topLeft();
    const QPoint candidates[] = {
        {outer.left(), keepClear.bottom() + 1},
        {outer.left(), keepClear.top() - outer.height()},
        {keepClear.right() + 1, outer.top()},
        {keepClear.left() - outer.width(), outer.top()},
    };
    std::optional<QPoint> nearest;
    for (const QPoint& candidate : candidates) {
        const QPoint inside = PlaceInside(QRect(candidate, outer.size()), area);
        const QRect placed(inside, outer.size());
        if (placed.intersects(keepClear) || !area.contains(placed))
            continue;
        if (!nearest || (inside - outer.topLeft()).manhattanLength() < (*nearest - outer.topLeft()).manhattanLength())
            nearest = inside;
    }
    return nearest;
}

std::optional<QMargins> KnownFrame(const QWidget* window)
{
    const QWindow* handle = window->windowHandle();
    if (!window->isVisible() || !handle || !handle->isExposed())
        return std::nullopt;
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                         outer.bottom() - inner.bottom());
    // While the window manager reparents the window, its frame may be read as smaller than the window.
    if (frame.left() < 0 || frame.top() < 0 || frame.right() < 0 || frame.bottom() < 0)
        return std::nullopt;
    return frame;
}

void WhenFramed(QWidget* window, std::function<void()> framed)
{
    new FrameWatcher(window, std::move(framed));
}

void MoveOnScreen(QWidget* window)
{
    const QScreen* screen = window->screen();
    if (!screen)
        return;
    // Before the frame is known, the window is placed as if it had none.
    const QMargins frame = KnownFrame(window).value_or(QMargins());
    const QRect outer = window->geometry().marginsAdded(frame);
    const QPoint inside = PlaceInside(outer, screen->availableGeometry());
    // The client area is placed, not the frame: window managers differ in where they put a frame.
    if (inside != outer.topLeft())
        window->setGeometry(QRect(inside + QPoint(frame.left(), frame.top()), window->size()));
}

void KeepOnScreen(QWidget* window)
{
    MoveOnScreen(window);
    WhenFramed(window, [window] { MoveOnScreen(window); });
}

}  // namespace common
