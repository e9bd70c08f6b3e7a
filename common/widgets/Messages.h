// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

namespace common {

// The width below which a message box would cut its caption in a window manager's title bar.
int MessageMinimumWidth(const QWidget& box, const QString& caption);

// A modal message box with an OK button only, as every window of the suite shows them.
void ShowMessage(QWidget* parent, const QString& caption, const QString& text,
                 QMessageBox::Icon icon = QMessageBox::NoIcon);

// A modal input box with OK and Cancel; Cancel returns empty text.
QString AskText(QWidget* parent, const QString& caption, const QString& prompt);

}  // namespace common
