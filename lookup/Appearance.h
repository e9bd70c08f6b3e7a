#pragma once

#include <QObject>
#include <QPalette>

class QWidget;

namespace lookup {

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
