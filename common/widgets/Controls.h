// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Geometry.h"

#include <QAnyStringView>
#include <QString>

class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QWidget;

// Builders for the windows' controls: each is created in its parent, named and placed at its twips place.
namespace common::controls {

// Names a control made by the caller and places it; for the kinds that have no builder of their own.
template <typename Control>
Control* Placed(Control* control, QAnyStringView name, const Place& place)
{
    control->setObjectName(name);
    PlaceAt(control, place);
    return control;
}

QPushButton* Button(QWidget* parent, QAnyStringView name, const QString& caption, const Place& place);
QLabel* Label(QWidget* parent, QAnyStringView name, const QString& caption, const Place& place);
QLineEdit* TextBox(QWidget* parent, QAnyStringView name, const Place& place);
QGroupBox* Frame(QWidget* parent, QAnyStringView name, const QString& caption, const Place& place);
QRadioButton* OptionButton(QWidget* parent, QAnyStringView name, const Place& place);
// Labels among `parent`'s controls whose text, in a font wider than the design's, would run into the
// control after it on its line: each is moved left until its text ends a little before that control,
// as far as the control before it allows, and ends where that control begins.
void KeepLabelsClear(QWidget* parent);
// A line one pixel high drawn across a frame, as a window's line control is.
QFrame* HorizontalLine(QWidget* parent, int left, int top, int width);

// A window's own menu bar: it stays inside the window, also on desktops with a global menu, and has the
// system colours across its whole width whatever background a theme gives the window, as on Windows.
QMenuBar* MenuBar(QWidget* window);
QMenu* Menu(QMenuBar* bar, QAnyStringView name, const QString& caption);
QAction* MenuItem(QMenu* menu, QAnyStringView name, const QString& caption);

}  // namespace common::controls
