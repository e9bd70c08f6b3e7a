// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Controls.h"

#include "Colors.h"

#include <QAction>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include <limits>

namespace common::controls {

namespace {

constexpr int kLinePixels = 1;

}  // namespace

QPushButton* Button(QWidget* parent, QAnyStringView name, const QString& caption, const Place& place)
{
    return Placed(new QPushButton(caption, parent), name, place);
}

QLabel* Label(QWidget* parent, QAnyStringView name, const QString& caption, const Place& place)
{
    return Placed(new QLabel(caption, parent), name, place);
}

QLineEdit* TextBox(QWidget* parent, QAnyStringView name, const Place& place)
{
    auto* box = new QLineEdit(parent);
    // A text box takes text of any length; QLineEdit's default limit would cut a long value short.
    box->setMaxLength(std::numeric_limits<int>::max());
    return Placed(box, name, place);
}

QGroupBox* Frame(QWidget* parent, QAnyStringView name, const QString& caption, const Place& place)
{
    return Placed(new QGroupBox(caption, parent), name, place);
}

QRadioButton* OptionButton(QWidget* parent, QAnyStringView name, const Place& place)
{
    return Placed(new QRadioButton(parent), name, place);
}

QFrame* HorizontalLine(QWidget* parent, int left, int top, int width)
{
    auto* line = new QFrame(parent);
    line->setFrameStyle(QFrame::HLine | QFrame::Plain);
    line->setLineWidth(kLinePixels);
    line->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), kLinePixels);
    return line;
}

QMenuBar* MenuBar(QWidget* window)
{
    auto* bar = new QMenuBar(window);
    bar->setNativeMenuBar(false);
    SetSystemColors(bar);
    bar->setAutoFillBackground(true);
    return bar;
}

QMenu* Menu(QMenuBar* bar, QAnyStringView name, const QString& caption)
{
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(name);
    return menu;
}

QAction* MenuItem(QMenu* menu, QAnyStringView name, const QString& caption)
{
    QAction* item = menu->addAction(caption);
    item->setObjectName(name);
    return item;
}

}  // namespace common::controls
