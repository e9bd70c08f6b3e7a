#pragma once

#include <QObject>
#include <QPalette>

class QWidget;

namespace lookup {

// A background set on a window or a frame reaches every control inside it in Qt, but not on Windows:
// the controls given here keep the system's colours whatever their parents are coloured.
void KeepSystemColours(QWidget* control);

// Keeps a control's text readable on whatever background a colour theme gives it: white text on a
// dark background, the system's text colour on a light one. It lives as long as the control.
class ReadableText : public QObject {
    Q_OBJECT

public:
    ReadableText(QWidget* control, QPalette::ColorRole background, QPalette::ColorRole text);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Adjust();

    QWidget* control_;
    QPalette::ColorRole background_;
    QPalette::ColorRole text_;
};

}  // namespace lookup
