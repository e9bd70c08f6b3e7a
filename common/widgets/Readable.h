// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

// Text and lines that stay readable on whatever background a colour theme gives them.
namespace common {

// `text` itself, unless it is too close to `background` to be read; then white on a dark background
// and black on a light one.
QColor ReadableOn(const QColor& background, const QColor& text);

// Keeps a control's text (or its lines) readable from now on: whenever its palette changes, the text
// role takes ReadableOn(background, the text colour the control was given). For captions, labels and
// lines the roles are Window and WindowText; for a grid's cells Base and Text.
void KeepReadable(QWidget* control, QPalette::ColorRole background = QPalette::Window,
                  QPalette::ColorRole text = QPalette::WindowText);

}  // namespace common
