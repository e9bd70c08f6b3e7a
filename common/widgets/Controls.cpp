// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Controls.h"

#include "Colors.h"
#include "FrameBox.h"

#include <QAction>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <limits>

namespace common::controls {

namespace {

// The line's thickness, and also the height of the frame that draws it, in pixels.
constexpr int kLinePixels = 1;
// Room between a label's text and the control after it, in pixels.
constexpr int kLabelGap = 3;

// True when the two rectangles share at least one pixel row; QRect's bottom is inclusive, so a
// bottom of 29 and a top of 29 touch.
bool OnOneLine(const QRect& a, const QRect& b)
{
    return a.top() <= b.bottom() && b.top() <= a.bottom();
}

}  // namespace

// Each factory creates the control with `parent` as its owner and returns what Placed makes of it
// with the name and place.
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

// FrameBox is returned as a QGroupBox, so callers see only the group-box interface.
QGroupBox* Frame(QWidget* parent, QAnyStringView name, const QString& caption, const Place& place)
{
    return Placed(new FrameBox(caption, parent), name, place);
}

QRadioButton* OptionButton(QWidget* parent, QAnyStringView name, const Place& place)
{
    return Placed(new QRadioButton(parent), name, place);
}

// Widens a label leftwards when its text would run into the next visible control on its line. With
// left 100, size hint 80 (needed 83) and the next control at 150, it moves to 67 with width 83; if
// the control before ends at 120, it starts at 120 and gets only 30.
void KeepLabelsClear(QWidget* parent)
{
    const QList<QWidget*> controls = parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QLabel* label : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        const QRect place = label->geometry();
        int next = std::numeric_limits<int>::max();  // where the control after the label begins
        int previous = 0;                            // where the control before it ends
        for (const QWidget* control : controls) {
            const QRect other = control->geometry();
            if (control == label || control->isHidden() || !OnOneLine(place, other))
                continue;
            // Any control starting right of the label's left edge counts as "next", even one
            // overlapping it.
            if (other.left() > place.left())
                next = std::min(next, other.left());
            else if (other.right() < place.left())
                previous = std::max(previous, other.right() + 1 + kLabelGap);
        }
        const int needed = label->sizeHint().width() + kLabelGap;
        // A label with nothing after it, or one that already fits, is left as it is.
        if (next == std::numeric_limits<int>::max() || place.left() + needed <= next)
            continue;
        const int left = std::max(previous, next - needed);
        label->setGeometry(left, place.top(), next - left, place.height());
    }
}

QFrame* HorizontalLine(QWidget* parent, int left, int top, int width)
{
    auto* line = new QFrame(parent);
    line->setFrameStyle(QFrame::HLine | QFrame::Plain);
    line->setLineWidth(kLinePixels);
    // Position and width are given in twips; the height stays kLinePixels screen pixels.
    line->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), kLinePixels);
    return line;
}

QMenuBar* MenuBar(QWidget* window)
{
    auto* bar = new QMenuBar(window);
    // Keeps the bar inside the window instead of handing it to a platform-wide menu bar.
    bar->setNativeMenuBar(false);
    // The bar keeps the system colours whatever colour the window gets, and fills its background
    // so they show.
    SetSystemColors(bar);
    bar->setAutoFillBackground(true);
    return bar;
}

QMenu* Menu(QMenuBar* bar, QAnyStringView name, const QString& caption)
{
    // The object name lets callers find the menu again with findChild.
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
