#pragma once

#include <QColor>
#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

// Builders for the trainer's controls, each named and placed at a twips rectangle of its parent.
namespace trainer::controls {

// The look of the windows as designed, before a colour theme replaces it.
inline constexpr quint32 kDesignBackground = 0x00C0C0FF;
inline constexpr quint32 kDesignBoxes = 0x00C0FFFF;

struct Twips {
    int left;
    int top;
    int width;
    int height;
};

// A push button that is never the default button for the Enter key.
QPushButton* Button(QWidget* parent, const char* name, const QString& caption, Twips place);
QLabel* Label(QWidget* parent, const char* name, const QString& caption, Twips place);
QLineEdit* Box(QWidget* parent, const char* name, Twips place);
QGroupBox* Frame(QWidget* parent, const char* name, const QString& caption, Twips place);
QRadioButton* Option(QWidget* parent, const char* name, Twips place);
QWidget* HorizontalLine(QWidget* parent, int left, int top, int width);

}  // namespace trainer::controls
