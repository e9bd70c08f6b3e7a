// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Screenshot.h"

#include "common/widgets/OnScreen.h"

#include <QScreen>
#include <QTest>
#include <QWidget>

namespace testsupport {

namespace {

constexpr int kFrameWaitMs = 5000;
// The window manager draws the frame, and the window its contents, a moment after the frame is known.
constexpr int kSettleMs = 200;

}  // namespace

QPixmap FramedShot(QWidget* window)
{
    if (!QTest::qWaitFor([window] { return common::KnownFrame(window).has_value(); }, kFrameWaitMs))
        return {};
    window->raise();
    QTest::qWait(kSettleMs);
    const QRect outer = window->frameGeometry();
    return window->screen()->grabWindow(0, outer.x(), outer.y(), outer.width(), outer.height());
}

}  // namespace testsupport
