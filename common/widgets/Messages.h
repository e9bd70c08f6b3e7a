// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>

class QWidget;

namespace common {

// A modal message box with an OK button only, as every window of the suite shows them.
void ShowMessage(QWidget* parent, const QString& caption, const QString& text,
                 QMessageBox::Icon icon = QMessageBox::NoIcon);

// A modal question with the buttons "Áno" and "Nie", "Nie" the default; true for "Áno".
bool AskYesNo(QWidget* parent, const QString& caption, const QString& text);

// A modal question with a button for each of `choices`; returns the index of the one clicked, and
// `escapeChoice` for Escape, the close box, or the asking window gone meanwhile.
int AskChoice(QWidget* parent, const QString& caption, const QString& text, const QStringList& choices,
              int defaultChoice, int escapeChoice, QMessageBox::Icon icon = QMessageBox::Question);

// A modal input box with OK and Cancel; Cancel returns empty text.
QString AskText(QWidget* parent, const QString& caption, const QString& prompt);

// AskText for a secret: the typed text is shown as dots, so that it can be typed in front of a class.
QString AskPassword(QWidget* parent, const QString& caption, const QString& prompt);

}  // namespace common
