/*
 * Builds the trainer's controls: each builder makes a widget owned by the given parent, gives it
 * an object name and places it through Place at a rectangle in twips. HorizontalLine instead
 * converts only position and width and keeps a one-pixel height.
 */
#include "Controls.h"

#include "common/Units.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>

namespace trainer::controls {

namespace {

constexpr int kLinePixels = 1;

// Returns the same typed pointer it gets, so each builder hands back its concrete control.
template <typename Control>
Control* Place(Control* control, const char* name, Twips place)
{
    control->setObjectName(QLatin1String(name));
    common::PlaceAt(control, place.left, place.top, place.width, place.height);
    return control;
}

}  // namespace

QPushButton* Button(QWidget* parent, const char* name, const QString& caption, Twips place)
{
    auto* button = Place(new QPushButton(caption, parent), name, place);
    // Neither default on focus nor default outright, so Enter never presses this button.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

QLabel* Label(QWidget* parent, const char* name, const QString& caption, Twips place)
{
    return Place(new QLabel(caption, parent), name, place);
}

QLineEdit* Box(QWidget* parent, const char* name, Twips place)
{
    return Place(new QLineEdit(parent), name, place);
}

QGroupBox* Frame(QWidget* parent, const char* name, const QString& caption, Twips place)
{
    return Place(new QGroupBox(caption, parent), name, place);
}

QRadioButton* Option(QWidget* parent, const char* name, Twips place)
{
    return Place(new QRadioButton(parent), name, place);
}

QWidget* HorizontalLine(QWidget* parent, int left, int top, int width)
{
    auto* line = new QFrame(parent);
    line->setFrameStyle(QFrame::HLine | QFrame::Plain);
    line->setLineWidth(kLinePixels);
    // The height stays kLinePixels, not twips, so the line is exactly as thick as its line width.
    line->setGeometry(common::TwipsToPixels(left), common::TwipsToPixels(top), common::TwipsToPixels(width), kLinePixels);
    return line;
}

}  // namespace trainer::controls
